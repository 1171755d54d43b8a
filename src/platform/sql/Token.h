#pragma once

#include <QString>

namespace r01::sql {

// One lexical unit of an Oracle-dialect statement, with its place in the source.
struct Token {
    enum class Kind {
        Identifier,  // text: upper-cased unless quoted
        Number,      // text as written
        String,      // text: the value, '' escapes resolved
        Bind,        // text: the name, upper-cased, without the colon
        Symbol,      // text: the operator or punctuation, e.g. "<=", "(", "||"
        OuterJoin,   // the (+) marker
        Invalid,     // what the lexer cannot read (only when asked to go on), at offset for
                     // length, text empty: a character it does not know, or an unterminated
                     // string, name or comment (or one holding a NUL) to the end
        End,
    };
    Kind kind = Kind::End;
    QString text;
    bool quoted = false;  // Identifier written in double quotes
    int offset = 0;       // in the source text
    int length = 0;
    int line = 1;         // 1-based
    int column = 1;       // 1-based, in characters

    bool isWord(const char* upper) const
    {
        return kind == Kind::Identifier && !quoted && text == QLatin1String(upper);
    }
    bool isSymbol(const char* symbol) const
    {
        return kind == Kind::Symbol && text == QLatin1String(symbol);
    }
};

} // namespace r01::sql

// A token moves in memory as its bytes (QString does), so a long statement's list grows
// by reallocation instead of copying every token.
Q_DECLARE_TYPEINFO(r01::sql::Token, Q_RELOCATABLE_TYPE);
