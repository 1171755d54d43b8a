#include "platform/sql/builtins/NumberFunctions.h"

#include "platform/sql/builtins/Decimal.h"
#include "platform/sql/builtins/FunctionArgs.h"

#include <algorithm>
#include <limits>

namespace r01::sql::builtins {

// ROUND(x[, k]): NULL if x or k is NULL. Half away from zero at k decimal places
// (k < 0 rounds to tens, hundreds, ...); an INTEGER when k <= 0 and it fits.
void oraRound(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0]) || (argc == 2 && isNull(argv[1])))
        return sqlite3_result_null(context);
    // Beyond the range of a double every k gives the same answer.
    const qint64 k = argc == 2 ? integerPart(context, argv[1]) : 0;
    const int places = int(std::clamp<qint64>(k, -400, 400));
    const bool integer = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
    if (integer && places >= 0)
        return sqlite3_result_value(context, argv[0]);
    const Decimal value = integer ? Decimal::fromInteger(sqlite3_value_int64(argv[0]))
                                  : Decimal::fromDouble(number(context, argv[0]));
    const Decimal result = value.rounded(places);
    qint64 whole = 0;
    if (places <= 0 && result.toInteger(whole))
        sqlite3_result_int64(context, whole);
    else
        sqlite3_result_double(context, result.toDouble());
}

// DIV(a, b): NULL if either is NULL; a / b as REAL, or as INTEGER when both are
// integers and b divides a exactly (10/4 is 2.5, 10/5 is 2).
void oraDiv(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(context);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER
        && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const qint64 a = sqlite3_value_int64(argv[0]);
        const qint64 b = sqlite3_value_int64(argv[1]);
        if (b == 0)
            raiseOracleError(1476, "divisor is equal to zero");
        const bool overflows = a == std::numeric_limits<qint64>::min() && b == -1;
        if (!overflows && a % b == 0)
            return sqlite3_result_int64(context, a / b);
    }
    const double b = number(context, argv[1]);
    if (b == 0)
        raiseOracleError(1476, "divisor is equal to zero");
    sqlite3_result_double(context, number(context, argv[0]) / b);
}

} // namespace r01::sql::builtins
