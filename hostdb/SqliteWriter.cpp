#include "hostdb/SqliteWriter.h"

#include "platform/core/Error.h"
#include "platform/data/SqliteError.h"
#include "platform/data/SqliteValue.h"

#include <sqlite3.h>

namespace r01::hostdb {

SqliteWriter::SqliteWriter(const QString& mainFile)
{
    const int rc = sqlite3_open_v2(mainFile.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    if (rc != SQLITE_OK)
        fail(rc, mainFile);
}

SqliteWriter::~SqliteWriter()
{
    for (sqlite3_stmt* statement : std::as_const(m_inserts))
        sqlite3_finalize(statement);
    // Written, the files go over to write-ahead logging, which the sessions use; closing
    // the last connection folds the log back in, so no -wal file is left to move along.
    // A session sets the mode itself where this could not.
    for (const QString& schema : std::as_const(m_schemas))
        sqlite3_exec(m_db, QStringLiteral("PRAGMA \"%1\".journal_mode = WAL").arg(schema).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    sqlite3_close(m_db);
}

void SqliteWriter::fail(int resultCode, const QString& context) const
{
    throw data::sqlite::error(m_db, resultCode, context);
}

void SqliteWriter::attach(const QString& file, const QString& schema)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "ATTACH DATABASE ? AS ?", -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, file);
    data::sqlite::bind(statement, 1, file);
    data::sqlite::bind(statement, 2, schema);
    rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        fail(rc, file);
    m_schemas.append(schema);
}

void SqliteWriter::exec(const QString& sql)
{
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
}

void SqliteWriter::insert(const QString& table, const QVariantList& values)
{
    sqlite3_stmt*& statement = m_inserts[table];
    if (!statement) {
        QString sql = QStringLiteral("INSERT INTO %1 VALUES (?").arg(table);
        sql += QStringLiteral(", ?").repeated(values.size() - 1) + u')';
        const int rc = sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                          nullptr);
        if (rc != SQLITE_OK)
            fail(rc, sql);
    }
    for (int i = 0; i < values.size(); ++i) {
        const int rc = data::sqlite::bind(statement, i + 1, values[i]);
        if (rc != SQLITE_OK)
            fail(rc, table);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE)
        fail(rc, table);
}

} // namespace r01::hostdb
