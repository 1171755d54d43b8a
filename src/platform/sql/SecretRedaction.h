#pragma once

#include <QString>

namespace r01::sql {

// The one rule for statement text that may reach an error message or a log: a
// password is hidden. Decided on the tokens this translator's own lexer reads, so
// comments, any blank (Unicode spaces, tabs, line breaks), quoted names and text the
// lexer cannot finish separate words exactly as they do for the parser:
//   SET ROLE r IDENTIFIED BY p  -> the text up to the role name, "IDENTIFIED BY", ***
//   ... IDENTIFIED BY p ...     -> the text up to IDENTIFIED BY, ***
// Text with neither comes back unchanged.
class SecretRedaction {
public:
    static QString redacted(const QString& statement);
};

} // namespace r01::sql
