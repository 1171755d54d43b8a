#include "platform/sql/SecretRedaction.h"

#include "platform/sql/Lexer.h"

namespace r01::sql {

namespace {

int endOf(const Token& t) { return t.offset + t.length; }

} // namespace

QString SecretRedaction::redacted(const QString& statement)
{
    // The words as the parser would see them. A character the lexer does not know
    // separates words like a blank, so it cannot hide a SET ROLE from this rule.
    QList<Token> tokens;
    for (const Token& t : Lexer::tokenizeAll(statement)) {
        if (t.kind != Token::Kind::Invalid || t.length > 1)
            tokens.append(t);
    }
    // An unterminated string, name or comment (an Invalid token of more than one
    // character) stays in the list: it ends the words and is hidden when it follows.
    auto word = [&tokens](qsizetype i, const char* upper) { return i < tokens.size() && tokens[i].isWord(upper); };

    // Where the kept source text ends, and the index of the first token after it.
    int keptEnd = -1;
    qsizetype next = 0;
    for (qsizetype i = 0; i < tokens.size() && keptEnd < 0; ++i) {
        if (tokens[i].kind == Token::Kind::Invalid)
            continue;
        if (word(i, "SET") && word(i + 1, "ROLE")) {
            next = i + 2;
            keptEnd = endOf(tokens[i + 1]);
            if (tokens[next].kind == Token::Kind::Identifier)
                keptEnd = endOf(tokens[next++]);
        } else if (word(i, "IDENTIFIED")) {
            next = i;
            keptEnd = i > 0 ? endOf(tokens[i - 1]) : 0;
        }
    }
    if (keptEnd < 0)
        return statement;

    // The words IDENTIFIED BY themselves are no secret; what follows them is.
    QString kept = statement.left(keptEnd);
    if (word(next, "IDENTIFIED")) {
        kept += kept.isEmpty() ? QStringLiteral("IDENTIFIED") : QStringLiteral(" IDENTIFIED");
        ++next;
        if (word(next, "BY")) {
            kept += QStringLiteral(" BY");
            ++next;
        }
    }
    const int readTo = next > 0 ? endOf(tokens[next - 1]) : 0;
    if (statement.mid(readTo).trimmed().isEmpty())
        return kept;
    return kept + QStringLiteral(" ***");
}

} // namespace r01::sql
