#include "platform/data/SqliteError.h"

#include <sqlite3.h>

namespace r01::data::sqlite {

namespace {

DatabaseError::Category categoryOf(int resultCode, const QString& message)
{
    using Category = DatabaseError::Category;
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

} // namespace

DatabaseError error(sqlite3* db, int resultCode, const QString& statement)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    return DatabaseError::engine(categoryOf(resultCode, message), resultCode, message, statement);
}

} // namespace r01::data::sqlite
