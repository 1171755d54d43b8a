#include "platform/sql/OracleBuiltins.h"

#include "platform/sql/FunctionTable.h"

#include <sqlite3.h>

namespace r01::sql {

int registerOracleBuiltins(sqlite3* db, SessionContext* context)
{
    for (const FunctionEntry& entry : FunctionTable::entries()) {
        if (!entry.function)
            continue;
        // One registration per argument count, so a wrong count fails at prepare.
        const int first = entry.maxArguments < 0 ? -1 : entry.minArguments;
        const int last = entry.maxArguments < 0 ? -1 : entry.maxArguments;
        for (int arity = first; arity <= last; ++arity) {
            const int rc = sqlite3_create_function_v2(db, entry.sqliteName, arity, entry.flags, context,
                                                      entry.function, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
    }
    return SQLITE_OK;
}

} // namespace r01::sql
