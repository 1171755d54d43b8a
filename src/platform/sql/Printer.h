#pragma once

#include "platform/sql/Ast.h"

#include <QString>

namespace r01::sql {

// Prints a rewritten statement as SQLite text on one line. Adds the parentheses that
// SQLite's operator precedence needs, quotes names that are not plain upper-case words
// or that SQLite reserves, and gives every select item AS "<Oracle name>".
class Printer {
public:
    static QString print(const ast::Statement& statement);
    static QString identifier(const QString& name);
};

} // namespace r01::sql
