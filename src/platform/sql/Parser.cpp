/*
 * Parses one SQL statement in Oracle's dialect into the ast tree: a query with set operators,
 * INSERT, UPDATE, DELETE, a BEGIN block of procedure calls, or SET ROLE. The whole text is
 * tokenized up front, and recursive descent then moves a single cursor (m_index) over the token
 * list. Expressions go down through OR, AND, NOT, comparison, additive, multiplicative, unary and
 * primary. A shared counter, raised by Depth guards, caps nesting. Any error raises
 * TranslationFault with a code and the offending token's line and column, so a caller never gets a
 * partial tree.
 */
#include "platform/sql/Parser.h"

#include "platform/sql/Lexer.h"
#include "platform/sql/TranslationFault.h"

#include <QSet>
#include <algorithm>

namespace r01::sql {

using namespace ast;

namespace {

// Upper bound on the length of a generated column heading; expressionName stops appending once the
// name reaches this many characters.
constexpr qsizetype kLongestName = 128;

// Words that end an expression or a name list, so they can never be taken as an alias.
bool isReserved(const Token& t)
{
    // Built once on first use; a quoted identifier never counts as reserved, so "FROM" in double
    // quotes can still name something.
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("GROUP"),
        QStringLiteral("BY"), QStringLiteral("HAVING"), QStringLiteral("ORDER"), QStringLiteral("UNION"),
        QStringLiteral("ALL"), QStringLiteral("MINUS"), QStringLiteral("INTERSECT"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IN"), QStringLiteral("IS"),
        QStringLiteral("NULL"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("EXISTS"),
        QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"),
        QStringLiteral("END"), QStringLiteral("AS"), QStringLiteral("ON"), QStringLiteral("JOIN"),
        QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("FULL"), QStringLiteral("INNER"),
        QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("DISTINCT"), QStringLiteral("UNIQUE"),
        QStringLiteral("INTO"), QStringLiteral("VALUES"), QStringLiteral("SET"), QStringLiteral("ASC"),
        QStringLiteral("DESC"), QStringLiteral("CONNECT"), QStringLiteral("START"), QStringLiteral("PRIOR"),
        QStringLiteral("ESCAPE"), QStringLiteral("WITH"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
        QStringLiteral("DELETE"), QStringLiteral("USING"), QStringLiteral("NATURAL"), QStringLiteral("FOR"),
    };
    return t.kind == Token::Kind::Identifier && !t.quoted && words.contains(t.text);
}

// Lives for one parse() call only: it borrows the caller's text by reference and owns the token
// list and cursor.
class ParserImpl {
public:
    explicit ParserImpl(const QString& text) : m_text(text), m_tokens(Lexer::tokenize(text)) {}

    Statement parseStatement()
    {
        // sourceLength is the length of the raw text, not a token count.
        Statement s;
        s.sourceLength = m_text.size();
        QSet<QString> seen;
        // Bind names are recorded once each, in order of first appearance: ":b, :a, :b" gives [b,
        // a].
        for (const Token& t : m_tokens) {
            if (t.kind == Token::Kind::Bind && !seen.contains(t.text)) {
                seen.insert(t.text);
                s.bindNames.append(t.text);
            }
        }
        // The first token alone chooses the statement kind; a leading "(" is taken as a
        // parenthesized query.
        const Token& t = peek();
        if (t.isWord("SELECT") || t.isSymbol("(")) {
            s.kind = Statement::Kind::Select;
            s.query = parseQuery();
        } else if (t.isWord("INSERT")) {
            parseInsert(s);
        } else if (t.isWord("UPDATE")) {
            parseUpdate(s);
        } else if (t.isWord("DELETE")) {
            parseDelete(s);
        } else if (t.isWord("BEGIN")) {
            parseCallBlock(s);
        } else if (t.isWord("SET")) {
            parseSetRole(s);
        } else {
            fail(900, t);
        }
        // After a full statement only the end token may remain; a trailing semicolon gets its own
        // code, separate from any other leftover text.
        if (peek().isSymbol(";"))
            fail(911, peek());
        if (peek().kind != Token::Kind::End)
            fail(933, peek());
        return s;
    }

private:
    // ---- token helpers -------------------------------------------------------------
    const Token& peek(int ahead = 0) const
    {
        // Reads past the end are clamped to the last token, so lookahead never leaves the list;
        // e.g. peek(5) with two tokens left returns the final one.
        const int i = std::min<int>(m_index + ahead, int(m_tokens.size()) - 1);
        return m_tokens.at(i);
    }
    const Token& next()
    {
        const Token& t = peek();
        // The cursor never moves past the last token, so repeated next() at the end keeps
        // returning it.
        if (m_index < m_tokens.size() - 1)
            ++m_index;
        return t;
    }
    bool acceptWord(const char* word)
    {
        if (!peek().isWord(word))
            return false;
        next();
        return true;
    }
    bool acceptSymbol(const char* symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        next();
        return true;
    }
    void expectWord(const char* word, int code)
    {
        if (!acceptWord(word))
            fail(code, peek());
    }
    void expectSymbol(const char* symbol, int code)
    {
        if (!acceptSymbol(symbol))
            fail(code, peek());
    }
    void expectClose() { expectSymbol(")", 907); }
    void expectBy() { expectWord("BY", 924); }

    // Never returns, which lets callers such as parsePrimary end without a return statement.
    [[noreturn]] static void fail(int code, const Token& at) { TranslationFault::raise(code, at.line, at.column); }

    // Every level of nesting (a parenthesis, a subquery, a function call, a CASE, an IN
    // list, a prefix operator, an operator chain or a change of operator inside one, a
    // division) counts towards one limit, so that no pass over the tree (this parser, the
    // rewriter, the printer, the tree's destruction) can run out of stack, whatever the
    // statement. A chain of one operator is one node however long it is.
    class Depth {
    public:
        // This form adds no level until deeper() is called, so parseChain and parseNot count only
        // operators they actually meet.
        explicit Depth(ParserImpl& parser) : m_parser(parser) {}
        Depth(ParserImpl& parser, const Token& at) : m_parser(parser) { deeper(at); }
        // Takes back exactly the levels this guard added, also when a fault unwinds the stack, so
        // m_depth is correct again for the enclosing level.
        ~Depth() { m_parser.m_depth -= m_added; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        void deeper(const Token& at)
        {
            ++m_added;
            // The fault carries the limit as its argument; the level is counted before the check,
            // so reaching exactly maxDepth still passes.
            if (++m_parser.m_depth > Parser::maxDepth)
                TranslationFault::raise(36, at.line, at.column, QString::number(Parser::maxDepth));
        }

    private:
        ParserImpl& m_parser;
        int m_added = 0;
    };
    static Position positionOf(const Token& t) { return {t.line, t.column}; }
    int consumedEnd() const
    {
        // End offset in the source of the last token consumed; with nothing consumed it falls back
        // to the first token.
        const Token& last = m_tokens.at(std::max<int>(m_index - 1, 0));
        return last.offset + last.length;
    }
    // A query, possibly in parentheses, starts here.
    bool atQueryStart() const
    {
        // Skips any run of opening parentheses, so "((SELECT" counts as a query start while "(a"
        // does not.
        int i = 0;
        while (peek(i).isSymbol("("))
            ++i;
        return peek(i).isWord("SELECT");
    }
    bool atName() const
    {
        // Only a name's first part is checked against reserved words; parseDottedName accepts any
        // identifier after a dot.
        return peek().kind == Token::Kind::Identifier && !isReserved(peek());
    }
    QString parseName(int code)
    {
        if (!atName())
            fail(code, peek());
        return next().text;
    }
    QStringList parseDottedName(int code)
    {
        QStringList parts{parseName(code)};
        // A dot not followed by an identifier is left in place, which lets parseSelectItem and the
        // callers see "t.*" or a stray dot.
        while (peek().isSymbol(".") && peek(1).kind == Token::Kind::Identifier) {
            next();
            parts.append(next().text);
        }
        return parts;
    }
    // Oracle's heading for an unaliased item: its text upper-cased without blanks, quoted
    // parts ('text', "Name") as written, cut at the longest name Oracle gives.
    QString expressionName(int from, int to) const
    {
        QString name;
        QChar quote;
        // Example: the text  sal + 'a b'  gives SAL+'a b'; blanks inside quotes survive, others
        // vanish, and a doubled quote closes and reopens the quote, so it is copied as written.
        for (int i = from; i < to && name.size() < kLongestName; ++i) {
            const QChar c = m_text.at(i);
            if (!quote.isNull()) {
                name.append(c);
                if (c == quote)
                    quote = QChar();
            } else if (c == u'\'' || c == u'"') {
                name.append(c);
                quote = c;
            } else if (!c.isSpace()) {
                name.append(c.toUpper());
            }
        }
        return name;
    }

    QString parseOptionalAlias()
    {
        // A quoted identifier is taken as an alias even if its text is a reserved word; an
        // unquoted reserved word ends the item instead.
        if (peek().kind == Token::Kind::Identifier && (peek().quoted || !isReserved(peek())))
            return next().text;
        return {};
    }

    // ---- queries -------------------------------------------------------------------
    QueryPtr parseQuery()
    {
        // Each query, nested or not, counts one level of nesting.
        Depth depth(*this, peek());
        QueryPtr q = parseSetOperand();
        for (;;) {
            QString op;
            if (acceptWord("UNION"))
                op = acceptWord("ALL") ? QStringLiteral("UNION ALL") : QStringLiteral("UNION");
            else if (acceptWord("MINUS"))
                op = QStringLiteral("EXCEPT");
            else if (acceptWord("INTERSECT"))
                op = QStringLiteral("INTERSECT");
            else
                break;
            // A plain block or a parenthesized query is wrapped in a new compound; an
            // unparenthesized compound is extended. "A UNION B MINUS C" is one node [A, B, C] with
            // ops [UNION, EXCEPT], but "(A UNION B) MINUS C" keeps the group as its first member.
            if (q->members.empty() || q->parenthesized) {
                auto compound = std::make_shared<Query>();
                compound->members.push_back(q);
                q = compound;
            }
            q->setOps.append(op);
            q->members.push_back(parseSetOperand());
        }
        if (peek().isWord("ORDER")) {
            // A parenthesized query with its own ORDER BY and no set operator after it is returned
            // as is, so a second ORDER BY here is refused.
            if (!q->orderBy.empty())
                fail(933, peek());
            next();
            expectBy();
            q->orderBy = parseOrderItems();
        }
        return q;
    }

    QueryPtr parseSetOperand()
    {
        if (acceptSymbol("(")) {
            QueryPtr q = parseQuery();
            expectClose();
            // The flag lets parseQuery keep the parentheses as a grouping instead of merging this
            // query's operands into an outer compound.
            q->parenthesized = true;
            return q;
        }
        expectWord("SELECT", 928);
        auto q = std::make_shared<Query>();
        q->block = parseBlock();
        return q;
    }

    QueryBlockPtr parseBlock()
    {
        auto b = std::make_shared<QueryBlock>();
        // UNIQUE is a synonym for DISTINCT; ALL is accepted and leaves the default.
        if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
            b->distinct = true;
        else
            acceptWord("ALL");
        // Clauses are taken in the fixed order WHERE, GROUP BY, HAVING; anything else stops the
        // block and is left to the caller.
        do {
            b->items.push_back(parseSelectItem());
        } while (acceptSymbol(","));
        expectWord("FROM", 923);
        parseFrom(*b);
        if (acceptWord("WHERE"))
            b->where = parseExpr();
        if (acceptWord("GROUP")) {
            expectBy();
            do {
                b->groupBy.push_back(parseExpr());
            } while (acceptSymbol(","));
        }
        if (acceptWord("HAVING"))
            b->having = parseExpr();
        return b;
    }

    SelectItem parseSelectItem()
    {
        SelectItem item;
        const Token& start = peek();
        item.pos = positionOf(start);
        if (acceptSymbol("*")) {
            item.star = true;
            return item;
        }
        // Looks ahead without consuming to spot "a.b.*"; if no star follows, nothing has moved and
        // the item is parsed as an expression.
        if (peek().kind == Token::Kind::Identifier) {
            int i = 0;
            QStringList qualifier;
            while (peek(i).kind == Token::Kind::Identifier && peek(i + 1).isSymbol(".")) {
                qualifier.append(peek(i).text);
                i += 2;
            }
            if (!qualifier.isEmpty() && peek(i).isSymbol("*")) {
                // Consumes the i name and dot tokens plus the star: for "t.*", i is 2 and three
                // tokens go.
                for (int k = 0; k <= i; ++k)
                    next();
                item.star = true;
                item.starQualifier = qualifier;
                return item;
            }
        }
        item.expr = parseExpr();
        // The heading comes from the source text of the expression alone, taken before any alias
        // is read.
        item.sourceName = expressionName(start.offset, consumedEnd());
        if (acceptWord("AS")) {
            // After AS any identifier is allowed, reserved or not; without AS, parseOptionalAlias
            // refuses unquoted reserved words.
            if (peek().kind != Token::Kind::Identifier)
                fail(923, peek());
            item.alias = next().text;
        } else {
            item.alias = parseOptionalAlias();
        }
        return item;
    }

    void parseFrom(QueryBlock& b)
    {
        FromEntry first;
        first.table = parseTableRef();
        b.from.push_back(first);
        for (;;) {
            FromEntry entry;
            // Comma and CROSS entries take no ON clause; every other join requires one. Any other
            // token ends the FROM list.
            if (acceptSymbol(",")) {
                entry.join = FromEntry::Join::Comma;
            } else if (acceptWord("JOIN")) {
                entry.join = FromEntry::Join::Inner;
            } else if (acceptWord("INNER")) {
                expectWord("JOIN", 905);
                entry.join = FromEntry::Join::Inner;
            } else if (peek().isWord("LEFT") || peek().isWord("RIGHT") || peek().isWord("FULL")) {
                const QString side = next().text;
                acceptWord("OUTER");
                expectWord("JOIN", 905);
                entry.join = side == u"LEFT" ? FromEntry::Join::Left
                           : side == u"RIGHT" ? FromEntry::Join::Right
                                              : FromEntry::Join::Full;
            } else if (acceptWord("CROSS")) {
                expectWord("JOIN", 905);
                entry.join = FromEntry::Join::Cross;
            } else {
                return;
            }
            entry.table = parseTableRef();
            if (entry.join != FromEntry::Join::Comma && entry.join != FromEntry::Join::Cross) {
                expectWord("ON", 905);
                entry.on = parseExpr();
            }
            b.from.push_back(entry);
        }
    }

    // [schema.]table: SQLite cannot read a third part, and Oracle names no such table.
    QStringList parseTableName()
    {
        QStringList name = parseDottedName(903);
        // A three-part name such as a.b.c is refused.
        if (name.size() > 2)
            fail(933, peek());
        return name;
    }

    TableRefPtr parseTableRef()
    {
        auto t = std::make_shared<TableRef>();
        if (acceptSymbol("(")) {
            t->kind = TableRef::Kind::Derived;
            t->query = parseQuery();
            expectClose();
        } else {
            t->name = parseTableName();
        }
        // Oracle takes no AS before a table alias.
        if (peek().isWord("AS"))
            fail(933, peek());
        t->alias = parseOptionalAlias();
        return t;
    }

    // Direction and NULLS placement keep their defaults when not written; NULLS must be followed
    // by FIRST or LAST.
    std::vector<OrderItem> parseOrderItems()
    {
        std::vector<OrderItem> items;
        do {
            OrderItem item;
            item.expr = parseExpr();
            if (acceptWord("ASC"))
                item.direction = OrderItem::Direction::Asc;
            else if (acceptWord("DESC"))
                item.direction = OrderItem::Direction::Desc;
            if (acceptWord("NULLS")) {
                if (acceptWord("FIRST"))
                    item.nulls = OrderItem::Nulls::First;
                else if (acceptWord("LAST"))
                    item.nulls = OrderItem::Nulls::Last;
                else
                    fail(905, peek());
            }
            items.push_back(item);
        } while (acceptSymbol(","));
        return items;
    }

    // ---- expressions ---------------------------------------------------------------
    static ExprPtr make(Expr::Kind kind, const Token& at) { return makeExpr(kind, positionOf(at)); }
    static ExprPtr binary(const QString& op, ExprPtr left, ExprPtr right, const Token& at)
    {
        return makeOperator(Expr::Kind::Binary, op, {std::move(left), std::move(right)}, positionOf(at));
    }

    ExprPtr parseExpr() { return parseOr(); }

    // Operators of one precedence level, loosest first; '/' is no chain: the rewriter
    // turns each division into a call of its own.
    ExprPtr parseOr() { return parseChain({"OR"}, &ParserImpl::parseAnd); }
    ExprPtr parseAnd() { return parseChain({"AND"}, &ParserImpl::parseNot); }

    // One node per run of the same operator: "a + b + c" is one node of three operands.
    // Where the operator changes, the run so far becomes the first operand of a new node
    // one level deeper ("a + b - c" is -(+(a, b), c)), as it is for every division.
    ExprPtr parseChain(std::initializer_list<const char*> operators, ExprPtr (ParserImpl::*operand)())
    {
        // No level is added up front; only a change of operator or a division calls deeper, so a
        // long chain of one operator costs one level.
        Depth depth(*this);
        ExprPtr left = (this->*operand)();
        for (;;) {
            const Token& op = peek();
            const bool isOperator = std::any_of(operators.begin(), operators.end(), [&op](const char* o) {
                return op.isWord(o) || op.isSymbol(o);
            });
            if (!isOperator)
                return left;
            next();
            // Extending a node of the same operator keeps the order of evaluation, even
            // one written in parentheses: "(a - b) - c" is -(a, b, c).
            const bool extends = left->kind == Expr::Kind::Binary && left->text == op.text && op.text != u"/";
            if (extends) {
                left->args.push_back((this->*operand)());
                continue;
            }
            // Counted before the right operand is parsed, so deep mixed chains hit the limit as
            // they grow.
            depth.deeper(op);
            left = binary(op.text, left, (this->*operand)(), op);
        }
    }

    ExprPtr parseNot()
    {
        Depth depth(*this);
        std::vector<const Token*> nots;
        // Every leading NOT is a level; they are applied from the last one read outward, so "NOT
        // NOT a" is NOT(NOT(a)) with the first NOT outermost.
        while (peek().isWord("NOT")) {
            nots.push_back(&next());
            depth.deeper(*nots.back());
        }
        ExprPtr e = parseComparison();
        for (auto op = nots.rbegin(); op != nots.rend(); ++op)
            e = makeOperator(Expr::Kind::Unary, QStringLiteral("NOT"), {e}, positionOf(**op));
        return e;
    }

    ExprPtr parseComparison()
    {
        if (peek().isWord("EXISTS")) {
            ExprPtr e = make(Expr::Kind::Exists, next());
            expectSymbol("(", 936);
            e->query = parseQuery();
            expectClose();
            return e;
        }
        ExprPtr left = parseAdditive();
        const Token& t = peek();
        static const QStringList comparisons = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("!="),
                                                QStringLiteral("^="), QStringLiteral("<"), QStringLiteral(">"),
                                                QStringLiteral("<="), QStringLiteral(">=")};
        // At most one comparison is parsed here, so in "a = b = c" the second "=" is left to the
        // caller; != and ^= are stored as <>.
        if (t.kind == Token::Kind::Symbol && comparisons.contains(t.text)) {
            next();
            const QString op = (t.text == u"!=" || t.text == u"^=") ? QStringLiteral("<>") : t.text;
            return binary(op, left, parseAdditive(), t);
        }
        if (t.isWord("IS")) {
            next();
            ExprPtr e = make(Expr::Kind::IsNull, t);
            e->negated = acceptWord("NOT");
            expectWord("NULL", 908);
            e->args = {left};
            return e;
        }
        bool negated = false;
        // NOT is taken here only when LIKE, IN or BETWEEN follows; otherwise it is left in place.
        if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("IN") || peek(1).isWord("BETWEEN"))) {
            next();
            negated = true;
        }
        const Token& op = peek();
        if (acceptWord("LIKE")) {
            ExprPtr e = make(Expr::Kind::Like, op);
            e->negated = negated;
            // Operands are additive expressions, so an AND or OR after the pattern belongs to the
            // enclosing condition; ESCAPE adds a third argument.
            e->args = {left, parseAdditive()};
            if (acceptWord("ESCAPE"))
                e->args.push_back(parseAdditive());
            return e;
        }
        if (acceptWord("IN")) {
            Depth depth(*this, op);
            expectSymbol("(", 906);
            ExprPtr e;
            // "x IN ((SELECT ...))" is still a subquery, since atQueryStart skips the extra
            // parentheses and parseQuery reads them; a list stores the tested value as args[0] and
            // the items after it.
            if (atQueryStart()) {
                e = make(Expr::Kind::InQuery, op);
                e->query = parseQuery();
                e->args = {left};
            } else {
                e = make(Expr::Kind::InList, op);
                e->args = {left};
                do {
                    e->args.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
            expectClose();
            e->negated = negated;
            return e;
        }
        if (acceptWord("BETWEEN")) {
            ExprPtr e = make(Expr::Kind::Between, op);
            e->negated = negated;
            // Bounds are additive expressions, which keeps the AND between them from being read as
            // a logical AND.
            ExprPtr low = parseAdditive();
            expectWord("AND", 905);
            e->args = {left, low, parseAdditive()};
            return e;
        }
        return left;
    }

    ExprPtr parseAdditive() { return parseChain({"+", "-", "||"}, &ParserImpl::parseMultiplicative); }
    ExprPtr parseMultiplicative() { return parseChain({"*", "/"}, &ParserImpl::parseUnary); }

    ExprPtr parseUnary()
    {
        Depth depth(*this);
        std::vector<const Token*> signs;
        while (peek().isSymbol("-") || peek().isSymbol("+")) {
            signs.push_back(&next());
            depth.deeper(*signs.back());
        }
        ExprPtr e = parsePrimary();
        for (auto op = signs.rbegin(); op != signs.rend(); ++op)
            e = makeOperator(Expr::Kind::Unary, (*op)->text, {e}, positionOf(**op));
        return e;
    }

    ExprPtr parsePrimary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Token::Kind::Number: {
            // t is a reference into m_tokens, which is never changed while parsing, so it stays
            // valid after next().
            ExprPtr e = make(Expr::Kind::Number, next());
            e->text = t.text;
            return e;
        }
        case Token::Kind::String: {
            ExprPtr e = make(Expr::Kind::String, next());
            e->text = t.text;
            return e;
        }
        case Token::Kind::Bind: {
            ExprPtr e = make(Expr::Kind::Bind, next());
            e->text = t.text;
            return e;
        }
        case Token::Kind::Symbol:
            if (t.isSymbol("(")) {
                next();
                // "((SELECT ...) + 1)" is an expression whose first operand is a subquery.
                if (peek().isWord("SELECT")) {
                    ExprPtr e = make(Expr::Kind::Subquery, t);
                    e->query = parseQuery();
                    expectClose();
                    return e;
                }
                // Plain parentheses count one level, while a subquery's level is counted by
                // parseQuery.
                Depth depth(*this, t);
                ExprPtr e = parseExpr();
                expectClose();
                return e;
            }
            break;
        case Token::Kind::Identifier:
            if (t.isWord("NULL"))
                return make(Expr::Kind::Null, next());
            if (t.isWord("CASE"))
                return parseCase();
            if (!isReserved(t))
                return parseNameOrCall();
            break;
        case Token::Kind::OuterJoin:
        case Token::Kind::Invalid:
        case Token::Kind::End:
            break;
        }
        // Reserved words, an outer join marker in this position, invalid tokens and the end token
        // all fail here.
        fail(936, t);
    }

    ExprPtr parseNameOrCall()
    {
        const Token& start = peek();
        // The first part was already checked as non-reserved by parsePrimary; later parts may be
        // any identifier.
        QStringList parts{next().text};
        while (peek().isSymbol(".") && peek(1).kind == Token::Kind::Identifier) {
            next();
            parts.append(next().text);
        }
        if (peek().isSymbol("("))
            return parseCall(parts, start);
        ExprPtr e = make(Expr::Kind::Column, start);
        e->parts = parts;
        // Only a column reference can carry (+); its position is kept so the outer join pass can
        // report it.
        if (peek().kind == Token::Kind::OuterJoin) {
            e->outerJoin = true;
            e->outerJoinPos = positionOf(next());
        }
        return e;
    }

    ExprPtr parseCall(const QStringList& name, const Token& start)
    {
        const Token& open = next();
        Depth depth(*this, open);
        ExprPtr e = make(Expr::Kind::Function, start);
        e->parts = name;
        // The star form is only recognized for a single-part name COUNT; empty parentheses leave
        // args empty.
        if (name.size() == 1 && name.first() == u"COUNT" && peek().isSymbol("*")) {
            next();
            e->star = true;
        } else if (!peek().isSymbol(")")) {
            if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
                e->distinct = true;
            else
                acceptWord("ALL");
            do {
                e->args.push_back(parseExpr());
            } while (acceptSymbol(","));
        }
        expectClose();
        // OVER takes only PARTITION BY and ORDER BY, in that order; "OVER ()" gives an empty
        // window.
        if (acceptWord("OVER")) {
            expectSymbol("(", 906);
            e->window = std::make_shared<Window>();
            if (acceptWord("PARTITION")) {
                expectBy();
                do {
                    e->window->partitionBy.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
            if (acceptWord("ORDER")) {
                expectBy();
                e->window->orderBy = parseOrderItems();
            }
            expectClose();
        }
        return e;
    }

    ExprPtr parseCase()
    {
        Depth depth(*this, peek());
        ExprPtr e = make(Expr::Kind::Case, next());
        // With no WHEN right after CASE an operand is read (the simple form); at least one WHEN is
        // required either way.
        if (!peek().isWord("WHEN"))
            e->operand = parseExpr();
        if (!peek().isWord("WHEN"))
            fail(905, peek());
        while (acceptWord("WHEN")) {
            e->whens.push_back(parseExpr());
            expectWord("THEN", 905);
            e->thens.push_back(parseExpr());
        }
        if (acceptWord("ELSE"))
            e->elseExpr = parseExpr();
        expectWord("END", 905);
        return e;
    }

    // ---- other statements ----------------------------------------------------------
    // The table an INSERT, UPDATE or DELETE changes.
    TableRefPtr parseTarget(bool withAlias)
    {
        auto t = std::make_shared<TableRef>();
        t->name = parseTableName();
        // INSERT passes false, so its table takes no alias; UPDATE and DELETE may have one.
        if (withAlias)
            t->alias = parseOptionalAlias();
        return t;
    }

    // ---- statements ----------------------------------------------------------
    void parseInsert(Statement& s)
    {
        s.kind = Statement::Kind::Insert;
        next();
        expectWord("INTO", 925);
        s.target = parseTarget(false);
        if (acceptSymbol("(")) {
            do {
                s.columns.append(parseDottedName(904));
            } while (acceptSymbol(","));
            expectClose();
        }
        // VALUES takes a single row; otherwise a query, possibly parenthesized, must follow.
        if (acceptWord("VALUES")) {
            expectSymbol("(", 906);
            do {
                s.values.push_back(parseExpr());
            } while (acceptSymbol(","));
            expectClose();
        } else if (atQueryStart()) {
            s.query = parseQuery();
        } else {
            fail(926, peek());
        }
    }

    void parseUpdate(Statement& s)
    {
        s.kind = Statement::Kind::Update;
        next();
        s.target = parseTarget(true);
        expectWord("SET", 971);
        do {
            Assignment a;
            a.column = parseDottedName(904);
            expectSymbol("=", 927);
            a.value = parseExpr();
            s.sets.push_back(a);
        } while (acceptSymbol(","));
        if (acceptWord("WHERE"))
            s.where = parseExpr();
    }

    void parseDelete(Statement& s)
    {
        s.kind = Statement::Kind::Delete;
        next();
        // FROM after DELETE is optional.
        acceptWord("FROM");
        s.target = parseTarget(true);
        if (acceptWord("WHERE"))
            s.where = parseExpr();
    }

    // BEGIN name[(arg, ...)]; ... END;  -- arguments are binds or literals.
    void parseCallBlock(Statement& s)
    {
        s.kind = Statement::Kind::Call;
        next();
        // At least one call is required: "BEGIN END;" fails, because END is reserved and parseName
        // rejects it.
        do {
            ProcedureCall call;
            call.name = parseDottedName(900).join(u'.');
            if (acceptSymbol("(")) {
                do {
                    call.arguments.append(parseCallArgument());
                } while (acceptSymbol(","));
                expectClose();
            }
            expectSymbol(";", 933);
            s.calls.append(call);
        } while (!peek().isWord("END"));
        // END and its semicolon are consumed, and nothing may follow; parseStatement then finds
        // the end token and accepts.
        next();
        expectSymbol(";", 933);
        if (peek().kind != Token::Kind::End)
            fail(933, peek());
    }

    CallArgument parseCallArgument()
    {
        CallArgument argument;
        const Token& t = peek();
        // A leading minus is only valid before a number; "-:x" or "-'a'" fails.
        const bool minus = t.isSymbol("-");
        if (minus)
            next();
        const Token& v = next();
        if (v.kind == Token::Kind::Bind && !minus) {
            argument.kind = CallArgument::Kind::Bind;
            argument.bindName = v.text;
        } else if (v.kind == Token::Kind::Number) {
            bool whole = false;
            // Whole numbers that fit become 64-bit integers, anything else a double: "42" gives
            // 42, "-2.5" gives -2.5, and a whole number too large for qlonglong falls back to a
            // double.
            const qlonglong n = v.text.toLongLong(&whole);
            const QVariant value = whole ? QVariant(minus ? -n : n) : QVariant(minus ? -v.text.toDouble() : v.text.toDouble());
            argument.value = value;
        } else if (v.kind == Token::Kind::String && !minus) {
            argument.value = v.text.isEmpty() ? QVariant() : QVariant(v.text);
        } else if (v.isWord("NULL") && !minus) {
            argument.value = QVariant();
        } else {
            fail(936, v);
        }
        return argument;
    }

    void parseSetRole(Statement& s)
    {
        s.kind = Statement::Kind::SetRole;
        next();
        expectWord("ROLE", 922);
        // Any identifier can name the role, quoted or reserved.
        if (peek().kind != Token::Kind::Identifier)
            fail(1919, peek());
        s.role = next().text;
        if (acceptWord("IDENTIFIED")) {
            expectBy();
            const Token& p = peek();
            if (p.kind != Token::Kind::Identifier)
                fail(988, p);
            next();
            // Passwords are case-sensitive: keep the text exactly as written.
            s.password = p.quoted ? p.text : m_text.mid(p.offset, p.length);
        }
    }

    // Borrowed: the caller's string must outlive this object, which parse() ensures by using it
    // only within the call.
    const QString& m_text;
    QList<Token> m_tokens;
    int m_index = 0;
    // Current nesting level shared by every Depth guard; it returns to its earlier value as each
    // guard is destroyed.
    int m_depth = 0;
};

} // namespace

Statement Parser::parse(const QString& text)
{
    // A fresh parser per call, so no cursor or depth state carries over between statements.
    return ParserImpl(text).parseStatement();
}

} // namespace r01::sql
