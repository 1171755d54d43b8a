#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace r01::sql {

// Raised inside the translator where a statement is refused; the translator turns it
// into a TranslationError carrying the statement text (redacted when it holds a secret).
struct TranslationFault {
    int code;
    QString description;
    int line;
    int column;
    DatabaseError::Category category = DatabaseError::Category::Syntax;
};

} // namespace r01::sql
