#pragma once

#include "platform/sql/Token.h"

#include <QList>

namespace r01::sql {

// Splits statement text into tokens, skipping blanks and comments (marker comments
// included). Raises TranslationFault for unterminated strings, quoted names, comments
// and characters the dialect does not know. The list always ends with an End token.
class Lexer {
public:
    static QList<Token> tokenize(const QString& text);
    // The same tokens, never raising: what cannot be read becomes an Invalid token (an
    // unknown character alone, an unterminated string, name or comment with the rest).
    static QList<Token> tokenizeAll(const QString& text);
};

} // namespace r01::sql
