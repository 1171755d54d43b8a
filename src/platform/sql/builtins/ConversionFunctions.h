#pragma once

#include <sqlite3.h>

// TO_CHAR and TO_DATE, and the DATE a Julian day number gives (date arithmetic). A DATE is TEXT 'YYYY-MM-DD HH:MM:SS'; TO_CHAR with a format
// treats a text argument of exactly that shape as a date.
namespace r01::sql::builtins {

void oraToChar(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraToDate(sqlite3_context* context, int argc, sqlite3_value** argv);
void oraDateFromDays(sqlite3_context* context, int argc, sqlite3_value** argv);

} // namespace r01::sql::builtins
