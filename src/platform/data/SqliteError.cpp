#include "platform/data/SqliteError.h"

#include <sqlite3.h>

namespace r01::data::sqlite {

namespace {

using Category = DatabaseError::Category;

DatabaseError::Category categoryOf(int resultCode, const QString& message)
{
    switch (resultCode & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
        return Category::Connection;
    case SQLITE_AUTH:
        return Category::Authentication;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
        return Category::Data;
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such")))
            return Category::UnknownObject;
        if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input"))
            || message.startsWith(QLatin1String("wrong number of arguments")))
            return Category::Syntax;
        return Category::Internal;
    default:
        return Category::Internal;
    }
}

// SQLite's failures that Oracle reports with a number of its own: a statement that
// reaches the engine fails as it would on the server. A null message start matches
// any message of the result code.
struct OracleEquivalent {
    int resultCode;
    const char* messageStart;
    int number;
    const char* description;
};

const OracleEquivalent kOracleEquivalents[] = {
    {SQLITE_ERROR, "no such table", 942, "table or view does not exist"},
    {SQLITE_ERROR, "no such column", 904, "invalid identifier"},
    {SQLITE_ERROR, "no such function", 904, "invalid identifier"},
    {SQLITE_ERROR, "wrong number of arguments", 909, "invalid number of arguments"},
    {SQLITE_ERROR, "too many arguments on function", 939, "too many arguments for function"},
    {SQLITE_ERROR, "too many columns", 1792, "maximum number of columns in a table or view is 1000"},
    // The engine's own limits on a statement's shape, below Oracle's.
    {SQLITE_ERROR, "parser stack overflow", 36, "maximum number of nested levels exceeded"},
    {SQLITE_ERROR, "Expression tree is too large", 36, "maximum number of nested levels exceeded"},
    {SQLITE_ERROR, "too many terms in compound SELECT", 3001, "unimplemented feature"},
    // Another session held the lock for longer than the busy timeout.
    {SQLITE_BUSY, nullptr, 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
    {SQLITE_LOCKED, nullptr, 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
    {SQLITE_AUTH, nullptr, 1031, "insufficient privileges"},
};

} // namespace

DatabaseError error(sqlite3* db, int resultCode, const QString& statement)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    const Category category = categoryOf(resultCode, message);
    for (const OracleEquivalent& e : kOracleEquivalents) {
        if (e.resultCode == (resultCode & 0xff)
            && (!e.messageStart || message.startsWith(QLatin1String(e.messageStart))))
            return DatabaseError::oracle(category, e.number,
                                         QStringLiteral("%1 (%2)").arg(QLatin1String(e.description), message), statement);
    }
    return DatabaseError::engine(category, resultCode, message, statement);
}

} // namespace r01::data::sqlite
