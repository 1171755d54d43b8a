#pragma once

#include "platform/core/Error.h"

struct sqlite3;

namespace r01::data::sqlite {

// The DatabaseError for a failed SQLite call: the portable category, SQLite's
// result code and message, and the statement as context.
DatabaseError error(sqlite3* db, int resultCode, const QString& statement);

} // namespace r01::data::sqlite
