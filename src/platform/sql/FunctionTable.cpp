#include "platform/sql/FunctionTable.h"

#include "platform/core/Error.h"
#include "platform/sql/builtins/ConversionFunctions.h"
#include "platform/sql/builtins/NullFunctions.h"
#include "platform/sql/builtins/NumberFunctions.h"
#include "platform/sql/builtins/SessionFunctions.h"
#include "platform/sql/builtins/StringFunctions.h"

#include <QLatin1String>
#include <new>
#include <sqlite3.h>

namespace r01::sql {

namespace {

// SQLite is C: no exception may cross it. A function's error becomes the
// statement's error with the ORA-NNNNN text.
template <SqlFunction function>
void guarded(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    try {
        function(context, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const Error& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

// Same arguments, same result. The session's decimal character counts as fixed
// for the length of a statement, which is all SQLite relies on here.
constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
// Reads the session's clock (TO_DATE fills a missing year and month from it),
// so two statements may differ.
constexpr int kClock = SQLITE_UTF8 | SQLITE_INNOCUOUS;
// Reveals who is logged in: not for schema-defined code of unknown origin.
constexpr int kSession = SQLITE_UTF8;
// A function SQLite has itself.
constexpr int kNative = 0;

using VT = ValueType;
using R = Rewrite;
using namespace builtins;

// DECODE has no single SQLite counterpart: a rewrite pass turns it into CASE.
const FunctionEntry kFunctions[] = {
    {"DECODE", R::None, nullptr, 3, -1, VT::Unknown, true, false, kNative, nullptr},
    {nullptr, R::DecodeEquals, "ORA_DECODE_EQ", 2, 2, VT::Unknown, false, false, kPure, guarded<oraDecodeEq>},
    {"NVL", R::None, "ORA_NVL", 2, 2, VT::Unknown, true, false, kPure, guarded<oraNvl>},
    {"SUBSTR", R::None, "ORA_SUBSTR", 2, 3, VT::Text, false, false, kPure, guarded<oraSubstr>},
    {"CONCAT", R::None, "ORA_CONCAT", 2, 2, VT::Text, false, false, kPure, guarded<oraConcat>},
    {nullptr, R::Concat, "ORA_CONCAT", 2, -1, VT::Text, false, false, kPure, guarded<oraConcat>},
    {"TRIM", R::None, "ORA_TRIM", 1, 1, VT::Text, false, false, kPure, guarded<oraTrim>},
    {"TO_CHAR", R::None, "ORA_TO_CHAR", 1, 2, VT::Text, false, false, kPure, guarded<oraToChar>},
    {"TO_DATE", R::None, "ORA_TO_DATE", 1, 2, VT::Date, false, false, kClock, guarded<oraToDate>},
    {"ROUND", R::None, "ORA_ROUND", 1, 2, VT::Number, false, false, kPure, guarded<oraRound>},
    {"UPPER", R::None, "ORA_UPPER", 1, 1, VT::Text, false, false, kPure, guarded<oraUpper>},
    {"LOWER", R::None, "ORA_LOWER", 1, 1, VT::Text, false, false, kPure, guarded<oraLower>},
    {nullptr, R::Like, "ORA_LIKE", 2, 3, VT::Unknown, false, false, kPure, guarded<oraLike>},
    {nullptr, R::Divide, "ORA_DIV", 2, 2, VT::Number, false, false, kPure, guarded<oraDiv>},
    {"SYSDATE", R::None, "ORA_SYSDATE", 0, 0, VT::Date, false, true, kClock, guarded<oraSysdate>},
    {"USER", R::None, "ORA_USER", 0, 0, VT::Text, false, true, kSession, guarded<oraUser>},
    {"COUNT", R::None, "COUNT", 1, 1, VT::Number, false, false, kNative, nullptr},
    {"SUM", R::None, "SUM", 1, 1, VT::Number, false, false, kNative, nullptr},
    {"AVG", R::None, "AVG", 1, 1, VT::Number, false, false, kNative, nullptr},
    {"MAX", R::None, "MAX", 1, 1, VT::Unknown, true, false, kNative, nullptr},
    {"MIN", R::None, "MIN", 1, 1, VT::Unknown, true, false, kNative, nullptr},
    {"ROW_NUMBER", R::None, "ROW_NUMBER", 0, 0, VT::Number, false, false, kNative, nullptr},
    {"RANK", R::None, "RANK", 0, 0, VT::Number, false, false, kNative, nullptr},
    {"DENSE_RANK", R::None, "DENSE_RANK", 0, 0, VT::Number, false, false, kNative, nullptr},
    {"ABS", R::None, "ABS", 1, 1, VT::Number, false, false, kNative, nullptr},
    {"COALESCE", R::None, "COALESCE", 2, -1, VT::Unknown, true, false, kNative, nullptr},
    {nullptr, R::JulianDay, "JULIANDAY", 1, 1, VT::Number, false, false, kNative, nullptr},
    {nullptr, R::DateTime, "ORA_DATE_FROM_DAYS", 1, 1, VT::Date, false, false, kPure, guarded<oraDateFromDays>},
};

} // namespace

const FunctionEntry* FunctionTable::find(const QString& oracleName)
{
    for (const FunctionEntry& entry : kFunctions) {
        if (entry.oracleName && oracleName == QLatin1String(entry.oracleName))
            return &entry;
    }
    return nullptr;
}

const FunctionEntry& FunctionTable::forRewrite(Rewrite rewrite)
{
    for (const FunctionEntry& entry : kFunctions) {
        if (entry.rewrite == rewrite && rewrite != Rewrite::None)
            return entry;
    }
    throw Error(QStringLiteral("No function for a rewrite"));
}

std::span<const FunctionEntry> FunctionTable::entries()
{
    return kFunctions;
}

} // namespace r01::sql
