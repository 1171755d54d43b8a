/*
 * Wraps an in-memory SQLite connection for tests of the SQL translator. The constructor runs a
 * set-up script, and run() translates one Oracle statement, binds named values, steps through
 * every row and returns each row as cells joined by '|'. Column names from the latest run are kept
 * for columns(). Failures in the script, in preparing the statement or in stepping surface as
 * std::runtime_error carrying SQLite's message.
 */
#pragma once

#include "platform/sql/Translator.h"

#include <QStringList>
#include <QVariantMap>
#include <sqlite3.h>
#include <stdexcept>

// A plain in-memory SQLite for translated statements that need no ORA_* built-in:
// runs a set-up script, then one translation with named binds; rows come back as text
// ("NULL" for NULL) so a test compares them as lists.
class SqliteFixture {
public:
    explicit SqliteFixture(const char* script)
    {
        sqlite3_open(":memory:", &m_db);
        // Turns off double-quoted string literals, so "x" always names an identifier, as in
        // Oracle, and a misspelt name fails instead of silently becoming a string.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        char* error = nullptr;
        if (sqlite3_exec(m_db, script, nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before sqlite3_free releases the buffer.
            const std::string message = error;
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }
    ~SqliteFixture() { sqlite3_close(m_db); }
    SqliteFixture(const SqliteFixture&) = delete;
    SqliteFixture& operator=(const SqliteFixture&) = delete;

    // Translates and runs one Oracle statement; returns "a|b" per row.
    QStringList run(const QString& oracle, const QVariantMap& binds = {})
    {
        const auto t = r01::sql::Translator::translate(oracle);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = t->sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + sql.toStdString());
        for (auto it = binds.begin(); it != binds.end(); ++it) {
            // A key with no matching :name parameter gets index 0, which SQLite rejects, so extra
            // binds have no effect.
            const int index = sqlite3_bind_parameter_index(stmt, (u':' + it.key()).toUtf8().constData());
            const QVariant& v = it.value();
            const QByteArray text = v.toString().toUtf8();
            // Null is checked first, then integers, doubles and anything else as its text form;
            // text is bound with SQLITE_TRANSIENT because the QByteArray is destroyed at the end
            // of the loop body.
            if (v.isNull())
                sqlite3_bind_null(stmt, index);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(stmt, index, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(stmt, index, v.toDouble());
            else
                sqlite3_bind_text(stmt, index, text.constData(), -1, SQLITE_TRANSIENT);
        }
        QStringList rows;
        // Names are read before stepping, so a query with no rows still reports its columns; a
        // prepare failure throws before this point and leaves the previous run's names in place.
        m_columns.clear();
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            m_columns.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                // A SQL NULL reads back as a null pointer and is shown as NULL, so a row (1, NULL)
                // becomes "1|NULL".
                cells.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            rows.append(cells.join(u'|'));
        }
        // The message is taken before finalize, which may reset it.
        const std::string error = sqlite3_errmsg(m_db);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(error);
        return rows;
    }

    // The column names SQLite reported for the last run.
    QStringList columns() const { return m_columns; }

private:
    sqlite3* m_db = nullptr;
    QStringList m_columns;
};
