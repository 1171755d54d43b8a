#include "platform/sql/builtins/SessionFunctions.h"

#include "platform/sql/SessionContext.h"
#include "platform/sql/builtins/FunctionArgs.h"

namespace r01::sql::builtins {

// SYSDATE(): never NULL; the statement's time as DATE text 'YYYY-MM-DD HH:MM:SS'.
void oraSysdate(sqlite3_context* context, int, sqlite3_value**)
{
    SessionContext& session = sessionOf(context);
    // A connection used before its driver started a statement still gets a time.
    if (!session.now().isValid())
        session.beginStatement();
    resultText(context, session.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// USER(): the session's user name; NULL before anyone logged in.
void oraUser(sqlite3_context* context, int, sqlite3_value**)
{
    resultText(context, sessionOf(context).user);
}

} // namespace r01::sql::builtins
