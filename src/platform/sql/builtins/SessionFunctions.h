#pragma once

#include <sqlite3.h>

// Values of the database session: its clock and its user.
namespace r01::sql::builtins {

void oraSysdate(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraUser(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace r01::sql::builtins
