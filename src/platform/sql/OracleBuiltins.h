#pragma once

struct sqlite3;

namespace r01::sql {

class SessionContext;

// Registers every ORA_* function on a SQLite connection. context must outlive db.
// Returns SQLITE_OK or the first SQLite error code.
int registerOracleBuiltins(sqlite3* db, SessionContext* context);

} // namespace r01::sql
