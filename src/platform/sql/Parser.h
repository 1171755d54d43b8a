#pragma once

#include "platform/sql/Ast.h"

#include <QString>

namespace r01::sql {

// Recursive-descent parser for the Oracle dialect the module sends: SELECT (with set
// operations, joins, windows), INSERT, UPDATE, DELETE, BEGIN ... END; call blocks and
// SET ROLE. Raises TranslationFault with the place of the first token it cannot take,
// and ORA-00036 for a statement nested deeper than maxDepth levels.
class Parser {
public:
    static constexpr int maxDepth = 255;
    static ast::Statement parse(const QString& text);
};

} // namespace r01::sql
