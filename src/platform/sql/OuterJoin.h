#pragma once

#include "platform/sql/Ast.h"

namespace r01::sql {

// Oracle's (+) outer joins in a comma-joined FROM list -> LEFT JOINs. The table whose
// columns carry (+) is the optional one; each of its (+) conditions, constant ones
// included, goes into its single ON clause; preserved tables come first in their
// original order. Refuses what Oracle refuses (ORA-01468, 01416, 01719, 01799,
// 25156, 30563) by raising TranslationFault.
class OuterJoin {
public:
    static void apply(ast::QueryBlock& block, const std::vector<ast::OrderItem>& orderBy);
};

} // namespace r01::sql
