#pragma once

#include <sqlite3.h>

// Arithmetic that SQLite does differently: decimal rounding and true division.
namespace r01::sql::builtins {

void oraRound(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraDiv(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace r01::sql::builtins
