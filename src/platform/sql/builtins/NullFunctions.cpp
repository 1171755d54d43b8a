#include "platform/sql/builtins/NullFunctions.h"

#include "platform/sql/SessionContext.h"
#include "platform/sql/builtins/FunctionArgs.h"

namespace r01::sql::builtins {

namespace {

bool numbersEqual(sqlite3_context* context, sqlite3_value* a, sqlite3_value* b)
{
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER)
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    if (isNumber(b))
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    // A text that is no number cannot equal one; Oracle would raise ORA-01722 here,
    // but a DECODE arm that cannot match is the answer a report wants.
    double other = 0;
    return parseNumber(text(context, b), sessionOf(context).decimalSeparator, other)
        && sqlite3_value_double(a) == other;
}

} // namespace

// NVL(a, b): b when a is NULL (or empty text), else a with its type kept.
void oraNvl(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* chosen = isNull(argv[0]) ? argv[1] : argv[0];
    if (isNull(chosen))
        sqlite3_result_null(context);
    else
        sqlite3_result_value(context, chosen);
}

// DECODE_EQ(a, b): 1 when both are NULL, 0 when only one is; otherwise b is
// converted to a's kind (number or text) and compared.
void oraDecodeEq(sqlite3_context* context, int, sqlite3_value** argv)
{
    const bool aNull = isNull(argv[0]);
    const bool bNull = isNull(argv[1]);
    if (aNull || bNull) {
        sqlite3_result_int(context, aNull && bNull);
        return;
    }
    const bool equal = isNumber(argv[0]) ? numbersEqual(context, argv[0], argv[1])
                                         : textUtf8(context, argv[0]) == textUtf8(context, argv[1]);
    sqlite3_result_int(context, equal);
}

} // namespace r01::sql::builtins
