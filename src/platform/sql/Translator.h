#pragma once

#include "platform/sql/Translation.h"

#include <memory>

namespace r01::sql {

// Oracle-dialect statement text -> SQLite text (or a procedure call / role statement).
// Translations are cached by the original text (a bounded cache) and shared; SET ROLE
// is never cached.
// Failures raise TranslationError.
class Translator {
public:
    static std::shared_ptr<const Translation> translate(const QString& oracleText);
};

} // namespace r01::sql
