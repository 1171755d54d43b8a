#pragma once

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace r01::sql {
class SessionContext;
}

// Argument and result helpers shared by the ORA_* functions. Oracle has no empty
// string, so an empty text argument reads as NULL and an empty text result is NULL.
// Conversion failures throw r01::DatabaseError carrying the ORA-NNNNN text; the
// registration wrapper turns it into sqlite3_result_error.
namespace r01::sql::builtins {

SessionContext& sessionOf(sqlite3_context* context);

bool isNull(sqlite3_value* value);
bool isNumber(sqlite3_value* value);

// The value as Oracle's implicit conversion to text gives it (numbers as TO_CHAR).
QByteArray textUtf8(sqlite3_context* context, sqlite3_value* value);
QString text(sqlite3_context* context, sqlite3_value* value);

// The value as a number; text must be a number literal (blanks around it allowed),
// written with '.' or the session's decimal character, else ORA-01722.
double number(sqlite3_context* context, sqlite3_value* value);
// Oracle truncates a non-integral position or length towards zero.
qint64 integerPart(sqlite3_context* context, sqlite3_value* value);
// Parses a number literal; false when the text is not one.
bool parseNumber(const QString& text, QChar decimalSeparator, double& result);

void resultText(sqlite3_context* context, const QByteArray& utf8);
void resultText(sqlite3_context* context, const QString& text);

[[noreturn]] void raiseOracleError(int oraCode, const char* message);

} // namespace r01::sql::builtins
