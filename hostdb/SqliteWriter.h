#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace r01::hostdb {

// The generator's direct access to a new stand-in database: the main file plus the
// schema files attached to it, written in one transaction with prepared inserts, and
// left in write-ahead-log mode when the writer closes.
// Values bind and failures raise as in the data layer's embedded driver.
class SqliteWriter {
public:
    explicit SqliteWriter(const QString& mainFile);
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    void attach(const QString& file, const QString& schema);
    void exec(const QString& sql);
    // Inserts one row into "schema.table" (or a main-file table); values bind in column
    // order as the embedded driver binds them: '' as NULL, dates as text, byte arrays as BLOB.
    void insert(const QString& table, const QVariantList& values);

private:
    [[noreturn]] void fail(int resultCode, const QString& context) const;

    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_inserts;
    QStringList m_schemas{QStringLiteral("main")};
};

} // namespace r01::hostdb
