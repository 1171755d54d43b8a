#pragma once

#include <sqlite3.h>

// Character functions. They count characters (code points), not UTF-8 bytes,
// and take numbers as their TO_CHAR text.
namespace r01::sql::builtins {

void oraSubstr(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraConcat(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraTrim(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraUpper(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraLower(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraLike(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace r01::sql::builtins
