#include "platform/sql/Lexer.h"

#include "platform/sql/TranslationFault.h"

namespace r01::sql {

namespace {

// Only ASCII digits make a number: SQLite reads no other script's digits as one.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

class Scanner {
public:
    explicit Scanner(const QString& text) : m_text(text) {}

    // Reading stops at the first failure unless goOn: then what cannot be read becomes an
    // Invalid token and reading goes on. No exception is thrown on the way, so text full
    // of unknown characters costs no more than any other.
    QList<Token> run(bool goOn)
    {
        QList<Token> tokens;
        tokens.reserve(m_text.size() / 8 + 1);
        for (;;) {
            Token token;
            if (skipBlanksAndComments()) {
                token.offset = m_pos;
                token.line = m_line;
                token.column = column();
                if (m_pos >= m_text.size()) {
                    tokens.append(token);
                    return tokens;
                }
                scan(token);
            }
            if (m_failure.code != 0) {
                if (!goOn)
                    TranslationFault::raise(m_failure.code, m_failure.line, m_failure.column);
                // An unknown character (or "") is one Invalid token; an unterminated
                // string, name or comment, or one holding a NUL, takes the rest.
                advance(m_failure.takesRest ? int(m_text.size()) - m_pos : std::max(0, m_failure.offset + 1 - m_pos));
                token = Token{Token::Kind::Invalid, QString(), false, m_failure.from, 0, m_failure.line,
                              m_failure.column};
                m_failure = {};
            }
            token.length = m_pos - token.offset;
            tokens.append(token);
        }
    }

private:
    struct Failure {
        int code = 0;  // 0: none
        int offset = 0;
        int line = 1;
        int column = 1;
        bool takesRest = false;
        int from = 0;  // where the Invalid token starts when reading goes on
    };

    QChar at(int ahead = 0) const
    {
        const int i = m_pos + ahead;
        return i < m_text.size() ? m_text.at(i) : QChar();
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    int column() const { return m_pos - m_lineStart + 1; }

    void advance(int count = 1)
    {
        for (int i = 0; i < count && m_pos < m_text.size(); ++i) {
            if (m_text.at(m_pos) == u'\n') {
                ++m_line;
                m_lineStart = m_pos + 1;
            }
            ++m_pos;
        }
    }

    // offset, line and column: where the part that cannot be read starts. Returns false
    // so that a scanning step can end with "return fail(...)".
    bool fail(int code, int offset, int line, int column, bool takesRest)
    {
        m_failure = Failure{code, offset, line, column, takesRest, offset};
        return false;
    }
    bool fail(int code, const Token& token, bool takesRest) { return fail(code, token.offset, token.line, token.column, takesRest); }
    bool failHere(int code, bool takesRest) { return fail(code, m_pos, m_line, column(), takesRest); }

    // False when a comment is not terminated.
    bool skipBlanksAndComments()
    {
        for (;;) {
            if (at().isSpace()) {
                advance();
            } else if (at() == u'-' && at(1) == u'-') {
                while (!atEnd() && at() != u'\n')
                    advance();
            } else if (at() == u'/' && at(1) == u'*') {
                const int start = m_pos;
                const int line = m_line;
                const int col = column();
                advance(2);
                while (!(at() == u'*' && at(1) == u'/')) {
                    if (atEnd())
                        return fail(1742, start, line, col, true);
                    advance();
                }
                advance(2);
            } else {
                return true;
            }
        }
    }

    void scan(Token& token)
    {
        const QChar c = at();
        if (isIdentifierStart(c)) {
            while (isIdentifierPart(at()))
                advance();
            token.kind = Token::Kind::Identifier;
            token.text = m_text.mid(token.offset, m_pos - token.offset).toUpper();
        } else if (c == u'"') {
            if (!scanQuoted(token, u'"'))
                return;
            if (token.text.isEmpty()) {
                fail(1741, token, false);
                return;
            }
            token.kind = Token::Kind::Identifier;
            token.quoted = true;
        } else if (c == u'\'') {
            if (scanQuoted(token, u'\''))
                token.kind = Token::Kind::String;
        } else if (isDigit(c) || (c == u'.' && isDigit(at(1)))) {
            scanNumber(token);
        } else if (c == u':') {
            advance();
            const int start = m_pos;
            // SQLite takes no '#' in a parameter name.
            while (isIdentifierPart(at()) && at() != u'#')
                advance();
            if (m_pos == start) {
                fail(911, token, false);
                return;
            }
            token.kind = Token::Kind::Bind;
            token.text = m_text.mid(start, m_pos - start).toUpper();
        } else if (c == u'(' && outerJoinMarkerLength() > 0) {
            advance(outerJoinMarkerLength());
            token.kind = Token::Kind::OuterJoin;
            token.text = QStringLiteral("(+)");
        } else {
            scanSymbol(token);
        }
    }

    // "(+)" with optional blanks inside; 0 when the text here is not the marker.
    int outerJoinMarkerLength() const
    {
        int i = 1;
        while (at(i).isSpace())
            ++i;
        if (at(i) != u'+')
            return 0;
        ++i;
        while (at(i).isSpace())
            ++i;
        return at(i) == u')' ? i + 1 : 0;
    }

    // A NUL inside a string or quoted name is refused: SQLite would read the printed
    // text only up to it.
    bool scanQuoted(Token& token, QChar quote)
    {
        advance();
        QString value;
        for (;;) {
            if (atEnd())
                return fail(quote == u'\'' ? 1756 : 1740, token, true);
            if (at() == quote) {
                if (quote == u'\'' && at(1) == quote) {
                    value.append(quote);
                    advance(2);
                    continue;
                }
                advance();
                break;
            }
            if (at().isNull()) {
                failHere(911, true);
                m_failure.from = token.offset;
                return false;
            }
            value.append(at());
            advance();
        }
        token.text = value;
        return true;
    }

    void scanNumber(Token& token)
    {
        while (isDigit(at()))
            advance();
        if (at() == u'.' && at(1) != u'.') {
            advance();
            while (isDigit(at()))
                advance();
        }
        if ((at() == u'e' || at() == u'E')
            && (isDigit(at(1)) || ((at(1) == u'+' || at(1) == u'-') && isDigit(at(2))))) {
            advance(2);
            while (isDigit(at()))
                advance();
        }
        token.kind = Token::Kind::Number;
        token.text = m_text.mid(token.offset, m_pos - token.offset);
    }

    void scanSymbol(Token& token)
    {
        static const char* const twoCharacter[] = {"||", "<>", "!=", "^=", "<=", ">="};
        for (const char* symbol : twoCharacter) {
            if (at() == QLatin1Char(symbol[0]) && at(1) == QLatin1Char(symbol[1])) {
                token.kind = Token::Kind::Symbol;
                token.text = QLatin1String(symbol);
                advance(2);
                return;
            }
        }
        static const QString single = QStringLiteral("()+-*/,.=<>;");
        if (!single.contains(at())) {
            fail(911, token, false);
            return;
        }
        token.kind = Token::Kind::Symbol;
        token.text = at();
        advance();
    }

    const QString& m_text;
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0;
    Failure m_failure;
};

} // namespace

QList<Token> Lexer::tokenize(const QString& text)
{
    return Scanner(text).run(false);
}

QList<Token> Lexer::tokenizeAll(const QString& text)
{
    return Scanner(text).run(true);
}

} // namespace r01::sql
