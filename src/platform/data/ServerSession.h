#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace r01::sql {
class SessionContext;
}

namespace r01::data {

// The view a server object (function, procedure, login or role check) has of the
// embedded database session it runs in. Statements given here are already in
// SQLite's own dialect and are not translated.
class ServerSession {
public:
    virtual ~ServerSession() = default;

    // The user the session logged in as (upper case) and the directory of the database.
    virtual QString userName() const = 0;
    virtual QString databaseDirectory() const = 0;

    // Per-session state that server packages keep (current company, enabled role, ...).
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;

    // NLS decimal character, statement time: what the Oracle built-ins read.
    virtual sql::SessionContext& context() = 0;

    // Runs SQLite SQL on this session's connection with positional ? arguments.
    // QString binds as TEXT ('' as NULL), numbers as numbers, QByteArray as BLOB.
    // Prepared statements are cached by text. Errors raise DatabaseError.
    virtual QList<QVariantList> select(const QString& sqliteSql, const QVariantList& args = {}) = 0;
    virtual void exec(const QString& sqliteSql, const QVariantList& args = {}) = 0;
};

} // namespace r01::data
