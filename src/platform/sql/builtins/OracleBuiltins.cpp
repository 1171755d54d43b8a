#include "platform/sql/OracleBuiltins.h"

#include "platform/core/Error.h"
#include "platform/sql/builtins/ConversionFunctions.h"
#include "platform/sql/builtins/NullFunctions.h"
#include "platform/sql/builtins/NumberFunctions.h"
#include "platform/sql/builtins/SessionFunctions.h"
#include "platform/sql/builtins/StringFunctions.h"

#include <new>
#include <sqlite3.h>

namespace r01::sql {

namespace {

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

// SQLite is C: no exception may cross it. A function's error becomes the
// statement's error with the ORA-NNNNN text.
template <Function function>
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

struct Builtin {
    const char* name;
    int arity;  // -1: any number
    int flags;
    Function function;
};

using namespace builtins;

constexpr Builtin kBuiltins[] = {
    {"ORA_DECODE_EQ", 2, kPure, guarded<oraDecodeEq>},
    {"ORA_NVL", 2, kPure, guarded<oraNvl>},
    {"ORA_SUBSTR", 2, kPure, guarded<oraSubstr>},
    {"ORA_SUBSTR", 3, kPure, guarded<oraSubstr>},
    {"ORA_CONCAT", -1, kPure, guarded<oraConcat>},
    {"ORA_TRIM", 1, kPure, guarded<oraTrim>},
    {"ORA_UPPER", 1, kPure, guarded<oraUpper>},
    {"ORA_LOWER", 1, kPure, guarded<oraLower>},
    {"ORA_LIKE", 2, kPure, guarded<oraLike>},
    {"ORA_LIKE", 3, kPure, guarded<oraLike>},
    {"ORA_TO_CHAR", 1, kPure, guarded<oraToChar>},
    {"ORA_TO_CHAR", 2, kPure, guarded<oraToChar>},
    {"ORA_TO_DATE", 1, kClock, guarded<oraToDate>},
    {"ORA_TO_DATE", 2, kClock, guarded<oraToDate>},
    {"ORA_ROUND", 1, kPure, guarded<oraRound>},
    {"ORA_ROUND", 2, kPure, guarded<oraRound>},
    {"ORA_DIV", 2, kPure, guarded<oraDiv>},
    {"ORA_SYSDATE", 0, kClock, guarded<oraSysdate>},
    {"ORA_USER", 0, kSession, guarded<oraUser>},
};

} // namespace

int registerOracleBuiltins(sqlite3* db, SessionContext* context)
{
    for (const Builtin& builtin : kBuiltins) {
        const int rc = sqlite3_create_function_v2(db, builtin.name, builtin.arity, builtin.flags,
                                                  context, builtin.function, nullptr, nullptr,
                                                  nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace r01::sql
