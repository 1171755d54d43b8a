#pragma once

#include "platform/core/Error.h"

struct sqlite3;

namespace r01::data::sqlite {

// The DatabaseError for a failed SQLite call: the portable category, SQLite's
// result code and message, and the statement as context. A failure Oracle has a
// number for (an unknown table, column or function, a lock held past the busy
// timeout, a refused privilege, a statement past the engine's limits) is that ORA
// error, SQLite's message kept in parentheses.
DatabaseError error(sqlite3* db, int resultCode, const QString& statement);

} // namespace r01::data::sqlite
