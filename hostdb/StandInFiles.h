#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace r01::hostdb {

class SqliteWriter;

// Starts a new, empty stand-in database in an existing directory: server.db with the
// version marker, every schema file attached under its name, every table created, all
// inside one open transaction that the caller ends with exec("COMMIT").
std::unique_ptr<SqliteWriter> createStandInFiles(const QString& directory);

// A user who may log in and see the given companies, and a role SET ROLE can enable;
// both passwords are stored as salted hashes.
void addUser(SqliteWriter& writer, const QString& name, const QString& password, const QList<int>& companies);
void addRole(SqliteWriter& writer, const QString& name, const QString& password);

} // namespace r01::hostdb
