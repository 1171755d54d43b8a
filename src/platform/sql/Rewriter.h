#pragma once

#include "platform/sql/Ast.h"

namespace r01::sql {

// Turns a parsed Oracle statement into one SQLite runs with Oracle's results, in place:
// (+) joins become LEFT JOINs, DECODE becomes CASE, || chains ORA_CONCAT, '' NULL,
// / ORA_DIV, LIKE ORA_LIKE, ORDER BY gets Oracle's NULL placement, function names go
// through the allow-list, dotted names outside the FROM scope become package calls,
// SYSDATE/USER/ROWID become their stand-ins. Also names every select item as Oracle
// would and infers the result columns' types. Raises TranslationFault.
class Rewriter {
public:
    static void rewrite(ast::Statement& statement);
};

} // namespace r01::sql
