#include "platform/sql/Lexer.h"

#include "platform/sql/TranslationFault.h"

namespace r01::sql {

namespace {

bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

class Scanner {
public:
    explicit Scanner(const QString& text) : m_text(text) {}

    QList<Token> run(bool goOn)
    {
        QList<Token> tokens;
        for (;;) {
            Token token;
            try {
                skipBlanksAndComments();
                token.offset = m_pos;
                token.line = m_line;
                token.column = column();
                if (m_pos >= m_text.size()) {
                    tokens.append(token);
                    return tokens;
                }
                scan(token);
            } catch (const TranslationFault& fault) {
                if (!goOn)
                    throw;
                // A character the dialect does not know (or "") is one Invalid token and
                // reading goes on; an unterminated string, name or comment takes the rest.
                const bool rest = fault.code != 911 && fault.code != 1741;
                if (rest)
                    advance(int(m_text.size()) - m_pos);
                else
                    advance(std::max(0, m_failedAt + 1 - m_pos));
                token = Token{Token::Kind::Invalid, m_text.mid(m_failedAt, m_pos - m_failedAt), false, m_failedAt,
                              0, m_failedLine, m_failedColumn};
            }
            token.length = m_pos - token.offset;
            tokens.append(token);
        }
    }

private:
    QChar at(int ahead = 0) const
    {
        const int i = m_pos + ahead;
        return i < m_text.size() ? m_text.at(i) : QChar();
    }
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

    // offset, line and column: where the part that cannot be read starts.
    [[noreturn]] void fail(int code, int offset, int line, int column)
    {
        m_failedAt = offset;
        m_failedLine = line;
        m_failedColumn = column;
        TranslationFault::raise(code, line, column);
    }
    [[noreturn]] void fail(int code, const Token& token) { fail(code, token.offset, token.line, token.column); }

    void skipBlanksAndComments()
    {
        for (;;) {
            if (at().isSpace()) {
                advance();
            } else if (at() == u'-' && at(1) == u'-') {
                while (m_pos < m_text.size() && at() != u'\n')
                    advance();
            } else if (at() == u'/' && at(1) == u'*') {
                const int start = m_pos;
                const int line = m_line;
                const int col = column();
                advance(2);
                while (!(at() == u'*' && at(1) == u'/')) {
                    if (m_pos >= m_text.size())
                        fail(1742, start, line, col);
                    advance();
                }
                advance(2);
            } else {
                return;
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
            scanQuoted(token, u'"');
            if (token.text.isEmpty())
                fail(1741, token);
            token.kind = Token::Kind::Identifier;
            token.quoted = true;
        } else if (c == u'\'') {
            scanQuoted(token, u'\'');
            token.kind = Token::Kind::String;
        } else if (c.isDigit() || (c == u'.' && at(1).isDigit())) {
            scanNumber(token);
        } else if (c == u':') {
            advance();
            const int start = m_pos;
            // SQLite takes no '#' in a parameter name.
            while (isIdentifierPart(at()) && at() != u'#')
                advance();
            if (m_pos == start)
                fail(911, token);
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

    void scanQuoted(Token& token, QChar quote)
    {
        advance();
        QString value;
        for (;;) {
            if (m_pos >= m_text.size()) {
                fail(quote == u'\'' ? 1756 : 1740, token);
            }
            if (at() == quote) {
                if (quote == u'\'' && at(1) == quote) {
                    value.append(quote);
                    advance(2);
                    continue;
                }
                advance();
                break;
            }
            value.append(at());
            advance();
        }
        token.text = value;
    }

    void scanNumber(Token& token)
    {
        while (at().isDigit())
            advance();
        if (at() == u'.' && at(1) != u'.') {
            advance();
            while (at().isDigit())
                advance();
        }
        if ((at() == u'e' || at() == u'E')
            && (at(1).isDigit() || ((at(1) == u'+' || at(1) == u'-') && at(2).isDigit()))) {
            advance(2);
            while (at().isDigit())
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
        if (!single.contains(at()))
            fail(911, token);
        token.kind = Token::Kind::Symbol;
        token.text = at();
        advance();
    }

    const QString& m_text;
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0;
    int m_failedAt = 0;
    int m_failedLine = 1;
    int m_failedColumn = 1;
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
