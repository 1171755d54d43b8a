#pragma once

#include <sqlite3.h>

// NVL and the equality test behind DECODE: the functions where NULL is a value.
namespace r01::sql::builtins {

void oraNvl(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraDecodeEq(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace r01::sql::builtins
