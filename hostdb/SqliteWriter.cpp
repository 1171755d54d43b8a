#include "hostdb/SqliteWriter.h"

#include "platform/core/Error.h"

#include <sqlite3.h>

namespace r01::hostdb {

SqliteWriter::SqliteWriter(const QString& mainFile)
{
    if (sqlite3_open_v2(mainFile.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK)
        fail(mainFile);
}

SqliteWriter::~SqliteWriter()
{
    for (sqlite3_stmt* statement : std::as_const(m_inserts))
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqliteWriter::fail(const QString& context) const
{
    const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_NOMEM;
    const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
    throw DatabaseError(DatabaseError::Category::Internal, code, message, context);
}

void SqliteWriter::attach(const QString& file, const QString& schema)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "ATTACH DATABASE ? AS ?", -1, &statement, nullptr) != SQLITE_OK)
        fail(file);
    const QByteArray fileUtf8 = file.toUtf8(), schemaUtf8 = schema.toUtf8();
    sqlite3_bind_text(statement, 1, fileUtf8.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, schemaUtf8.constData(), -1, SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        fail(file);
}

void SqliteWriter::exec(const QString& sql)
{
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sql);
}

void SqliteWriter::insert(const QString& table, const QVariantList& values)
{
    sqlite3_stmt*& statement = m_inserts[table];
    if (!statement) {
        QString sql = QStringLiteral("INSERT INTO %1 VALUES (?").arg(table);
        sql += QStringLiteral(", ?").repeated(values.size() - 1) + u')';
        if (sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr)
            != SQLITE_OK)
            fail(sql);
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int index = i + 1;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            sqlite3_bind_null(statement, index);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE)
        fail(table);
}

} // namespace r01::hostdb
