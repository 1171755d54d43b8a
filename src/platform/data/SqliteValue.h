#pragma once

#include <QVariant>

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// Conversions between SQLite values and the raw QVariants the drivers hand on:
// INTEGER -> qlonglong, REAL -> double, TEXT -> QString, BLOB -> QByteArray, NULL -> null.
// Going in, '' is NULL (as Oracle has it) and dates travel as 'YYYY-MM-DD HH:MM:SS'.
namespace r01::data::sqlite {

QVariant columnValue(sqlite3_stmt* statement, int column);
QVariant argumentValue(sqlite3_value* value);
// Returns SQLite's result code of the bind.
int bind(sqlite3_stmt* statement, int index, const QVariant& value);
void setResult(sqlite3_context* context, const QVariant& value);

} // namespace r01::data::sqlite
