#include "platform/sql/Rewriter.h"

#include "platform/sql/FunctionTable.h"
#include "platform/sql/OuterJoin.h"
#include "platform/sql/Printer.h"
#include "platform/sql/TranslationFault.h"

namespace r01::sql {

using namespace ast;

namespace {

struct ScopeTable {
    QString qualifier;   // alias, else the table's own name
    QStringList name;    // [schema.]table; empty for a derived table
    const Query* derived = nullptr;
};
using Scope = std::vector<ScopeTable>;

ExprPtr makeFunction(const QString& sqliteName, std::vector<ExprPtr> args, const Position& pos)
{
    auto e = std::make_shared<Expr>();
    e->kind = Expr::Kind::Function;
    e->pos = pos;
    e->text = sqliteName;
    e->resolved = true;
    e->args = std::move(args);
    return e;
}

bool isConcatChain(const Expr& e)
{
    return e.kind == Expr::Kind::Function && e.resolved && e.parts.isEmpty() && e.text == u"ORA_CONCAT";
}

ValueType firstKnown(const std::vector<ExprPtr>& exprs)
{
    for (const ExprPtr& e : exprs) {
        if (e && e->type != ValueType::Unknown)
            return e->type;
    }
    return ValueType::Unknown;
}

// Oracle's heading for an unaliased expression: its text upper-cased without blanks;
// quoted parts ('text', "Name") are kept as written.
QString expressionName(const QString& source)
{
    QString name;
    QChar quote;
    for (const QChar c : source) {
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

class RewriterImpl {
public:
    void statement(Statement& s)
    {
        switch (s.kind) {
        case Statement::Kind::Select:
            query(*s.query);
            break;
        case Statement::Kind::Insert:
            m_scopes.push_back({ScopeTable{s.table.last(), s.table, nullptr}});
            for (ExprPtr& v : s.values)
                expr(v);
            m_scopes.pop_back();
            if (s.query)
                query(*s.query);
            break;
        case Statement::Kind::Update:
        case Statement::Kind::Delete:
            m_scopes.push_back({ScopeTable{s.alias.isEmpty() ? s.table.last() : s.alias, s.table, nullptr}});
            for (Assignment& a : s.sets)
                expr(a.value);
            if (s.where)
                expr(s.where);
            m_scopes.pop_back();
            break;
        case Statement::Kind::Call:
        case Statement::Kind::SetRole:
            break;
        }
    }

private:
    [[noreturn]] static void fail(int code, const QString& description, const Position& pos,
                                  DatabaseError::Category category = DatabaseError::Category::Syntax)
    {
        throw TranslationFault{code, description, pos.line, pos.column, category};
    }
    [[noreturn]] static void invalidIdentifier(const QString& name, const Position& pos)
    {
        fail(904, u'"' + name + QStringLiteral("\": invalid identifier"), pos, DatabaseError::Category::UnknownObject);
    }

    // ---- queries -------------------------------------------------------------------
    void query(Query& q)
    {
        if (q.block) {
            block(q, *q.block);
            return;
        }
        query(*q.left);
        query(*q.right);
        q.columns = q.left->columns;
        q.columnsKnown = q.left->columnsKnown;
        // ORDER BY of a set operation names its result columns only.
        m_scopes.push_back({ScopeTable{QString(), {}, &q}});
        orderItems(q.orderBy);
        m_scopes.pop_back();
    }

    void block(Query& q, QueryBlock& b)
    {
        OuterJoin::apply(b, q.orderBy);
        Scope scope;
        for (FromEntry& entry : b.from) {
            TableRef& t = *entry.table;
            if (t.kind == TableRef::Kind::Derived)
                query(*t.query);
            scope.push_back({t.qualifier(), t.name, t.kind == TableRef::Kind::Derived ? t.query.get() : nullptr});
        }
        m_scopes.push_back(scope);
        for (FromEntry& entry : b.from) {
            if (entry.on)
                expr(entry.on);
        }
        if (b.where)
            expr(b.where);
        for (ExprPtr& g : b.groupBy)
            expr(g);
        if (b.having)
            expr(b.having);
        for (SelectItem& item : b.items) {
            if (item.star)
                continue;
            expr(item.expr);
            item.name = itemName(item);
        }
        resultColumns(q, b);
        // ORDER BY may also name the select list's own columns.
        m_scopes.back().push_back({QString(), {}, &q});
        orderItems(q.orderBy);
        m_scopes.pop_back();
    }

    static QString itemName(const SelectItem& item)
    {
        if (!item.alias.isEmpty())
            return item.alias;
        const Expr& e = *item.expr;
        if (e.kind == Expr::Kind::Column)
            return e.parts.last();
        if (e.kind == Expr::Kind::Cast && e.args[0]->kind == Expr::Kind::Column)
            return e.args[0]->parts.last();
        return expressionName(item.sourceText);
    }

    void resultColumns(Query& q, const QueryBlock& b)
    {
        q.columns.clear();
        q.columnsKnown = true;
        const Scope& scope = m_scopes.back();
        for (const SelectItem& item : b.items) {
            if (!item.star) {
                q.columns.append(ResultColumn{item.name, item.expr->type, item.expr->bindName});
                continue;
            }
            for (const ScopeTable& t : scope) {
                if (!item.starQualifier.isEmpty() && !matches(t, item.starQualifier))
                    continue;
                if (!t.derived || !t.derived->columnsKnown) {
                    q.columnsKnown = false;
                    continue;
                }
                q.columns.append(t.derived->columns);
            }
        }
        if (!q.columnsKnown)
            q.columns.clear();
    }

    static bool matches(const ScopeTable& t, const QStringList& qualifier)
    {
        if (qualifier.size() == 1)
            return t.qualifier == qualifier.first();
        return t.name == qualifier && t.qualifier == t.name.last();
    }

    // Oracle puts NULLs last ascending and first descending; SQLite does the opposite.
    void orderItems(std::vector<OrderItem>& items)
    {
        for (OrderItem& item : items) {
            expr(item.expr);
            if (item.nulls == OrderItem::Nulls::Default)
                item.nulls = item.direction == OrderItem::Direction::Desc ? OrderItem::Nulls::First : OrderItem::Nulls::Last;
        }
    }

    // ---- expressions, children first -----------------------------------------------
    void expr(ExprPtr& e)
    {
        for (ExprPtr& a : e->args)
            expr(a);
        if (e->operand)
            expr(e->operand);
        for (ExprPtr& w : e->whens)
            expr(w);
        for (ExprPtr& t : e->thens)
            expr(t);
        if (e->elseExpr)
            expr(e->elseExpr);
        if (e->window) {
            for (ExprPtr& p : e->window->partitionBy)
                expr(p);
            orderItems(e->window->orderBy);
        }
        if (e->query)
            query(*e->query);

        switch (e->kind) {
        case Expr::Kind::Number:
            e->type = ValueType::Number;
            break;
        case Expr::Kind::String:
            emptyStringIsNull(e);
            break;
        case Expr::Kind::Bind:
            e->bindName = e->text;
            break;
        case Expr::Kind::Column:
            column(e);
            break;
        case Expr::Kind::Function:
            function(e);
            break;
        case Expr::Kind::Unary:
            if (e->text != u"NOT")
                e->type = ValueType::Number;
            break;
        case Expr::Kind::Binary:
            binary(e);
            break;
        case Expr::Kind::Case:
            e->type = firstKnown(e->thens) != ValueType::Unknown ? firstKnown(e->thens) : firstKnown({e->elseExpr});
            break;
        case Expr::Kind::Subquery:
            if (e->query->columnsKnown && !e->query->columns.isEmpty())
                e->type = e->query->columns.first().type;
            break;
        case Expr::Kind::Like:
            like(e);
            break;
        case Expr::Kind::Null:
        case Expr::Kind::Exists:
        case Expr::Kind::InList:
        case Expr::Kind::InQuery:
        case Expr::Kind::Between:
        case Expr::Kind::IsNull:
        case Expr::Kind::Cast:
            break;
        }
    }

    // Oracle has no empty string: '' is NULL.
    static void emptyStringIsNull(ExprPtr& e)
    {
        if (e->text.isEmpty())
            e->kind = Expr::Kind::Null;
        else
            e->type = ValueType::Text;
    }

    static void like(ExprPtr& e)
    {
        ExprPtr call = makeFunction(QStringLiteral("ORA_LIKE"), e->args, e->pos);
        if (!e->negated) {
            e = call;
            return;
        }
        auto notExpr = std::make_shared<Expr>();
        notExpr->kind = Expr::Kind::Unary;
        notExpr->pos = e->pos;
        notExpr->text = QStringLiteral("NOT");
        notExpr->args = {call};
        e = notExpr;
    }

    static void binary(ExprPtr& e)
    {
        const QString& op = e->text;
        if (op == u"||") {
            std::vector<ExprPtr> parts;
            for (const ExprPtr& side : e->args) {
                if (isConcatChain(*side))
                    parts.insert(parts.end(), side->args.begin(), side->args.end());
                else
                    parts.push_back(side);
            }
            e = makeFunction(QStringLiteral("ORA_CONCAT"), parts, e->pos);
            e->type = ValueType::Text;
        } else if (op == u"/") {
            e = makeFunction(QStringLiteral("ORA_DIV"), e->args, e->pos);
            e->type = ValueType::Number;
        } else if (op == u"+" || op == u"-") {
            // date + n and date - n are dates; date - date is a number of days.
            const bool leftDate = e->args[0]->type == ValueType::Date;
            const bool rightDate = e->args[1]->type == ValueType::Date;
            e->type = (leftDate != rightDate) ? ValueType::Date : ValueType::Number;
        } else if (op == u"*") {
            e->type = ValueType::Number;
        }
    }

    const ScopeTable* findQualifier(const QString& qualifier) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (const ScopeTable& t : *scope) {
                if (t.qualifier == qualifier)
                    return &t;
            }
        }
        return nullptr;
    }

    // schema.table.column, for a table named without an alias
    const ScopeTable* findSchemaTable(const QString& schema, const QString& table) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (const ScopeTable& t : *scope) {
                if (t.name.size() == 2 && t.name[0] == schema && t.name[1] == table && t.qualifier == table)
                    return &t;
            }
        }
        return nullptr;
    }

    void column(ExprPtr& e)
    {
        const QStringList& parts = e->parts;
        const ScopeTable* table = nullptr;
        if (parts.size() == 2)
            table = findQualifier(parts[0]);
        else if (parts.size() == 3)
            table = findSchemaTable(parts[0], parts[1]);
        if (parts.size() > 1 && !table) {
            packageCall(e, false);
            return;
        }
        if (parts.size() == 1) {
            const FunctionSpec* spec = FunctionTable::find(parts[0]);
            if (spec && spec->withoutParentheses) {
                const Position pos = e->pos;
                e = makeFunction(QString::fromLatin1(spec->sqliteName), {}, pos);
                e->type = spec->result;
                return;
            }
        }
        if (parts.last() == u"ROWID") {
            // Oracle's ROWID is text; SQLite's own rowid is an integer.
            auto cast = std::make_shared<Expr>();
            cast->kind = Expr::Kind::Cast;
            cast->pos = e->pos;
            cast->text = QStringLiteral("TEXT");
            cast->args = {e};
            cast->type = ValueType::Text;
            e = cast;
            return;
        }
        if (!derivedColumnType(*e, table) && mustBeDerivedColumn(table)) {
            invalidIdentifier(parts.join(QStringLiteral("\".\"")), e->pos);
        }
    }

    // Where every table a column could come from is a derived table whose columns are
    // known, a name none of them has is refused here, as Oracle would: quoted names are
    // compared exactly, which SQLite would not do.
    bool mustBeDerivedColumn(const ScopeTable* table) const
    {
        auto known = [](const ScopeTable& t) { return t.derived && t.derived->columnsKnown; };
        if (table)
            return known(*table);
        for (const Scope& scope : m_scopes) {
            for (const ScopeTable& t : scope) {
                if (!known(t))
                    return false;
            }
        }
        return true;
    }

    // A column of a derived table carries the type (and echoed bind) of its expression.
    bool derivedColumnType(Expr& e, const ScopeTable* table) const
    {
        const QString& name = e.parts.last();
        auto lookIn = [&](const ScopeTable& t) {
            if (!t.derived)
                return false;
            for (const ResultColumn& c : t.derived->columns) {
                if (c.name == name) {
                    e.type = c.type;
                    e.bindName = c.bindName;
                    return true;
                }
            }
            return false;
        };
        if (table)
            return lookIn(*table);
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (const ScopeTable& t : *scope) {
                if (lookIn(t))
                    return true;
            }
        }
        return false;
    }

    static void packageCall(ExprPtr& e, bool keepArguments)
    {
        ExprPtr call = makeFunction(Printer::identifier(e->parts.join(u'.')), keepArguments ? e->args : std::vector<ExprPtr>{}, e->pos);
        call->window = e->window;
        e = call;
    }

    void function(ExprPtr& e)
    {
        if (e->resolved)
            return;
        const QStringList& parts = e->parts;
        if (parts.size() > 1) {
            if (findQualifier(parts[0]) || (parts.size() == 3 && findSchemaTable(parts[0], parts[1])))
                invalidIdentifier(parts.join(u'.'), e->pos);
            packageCall(e, true);
            return;
        }
        const FunctionSpec* spec = FunctionTable::find(parts[0]);
        if (!spec || spec->withoutParentheses)
            invalidIdentifier(parts[0], e->pos);
        const int count = e->star ? 1 : int(e->args.size());
        if (count < spec->minArguments || (spec->maxArguments >= 0 && count > spec->maxArguments))
            fail(909, QStringLiteral("invalid number of arguments"), e->pos);
        if (parts[0] == u"DECODE") {
            decode(e);
            return;
        }
        e->text = QString::fromLatin1(spec->sqliteName);
        e->resolved = true;
        e->type = spec->resultFromArguments ? firstKnown(e->args) : spec->result;
    }

    // DECODE(x, s1, r1, ..., d): NULL matches NULL, so each search is ORA_DECODE_EQ,
    // or x IS NULL for a literal NULL search.
    static void decode(ExprPtr& e)
    {
        auto c = std::make_shared<Expr>();
        c->kind = Expr::Kind::Case;
        c->pos = e->pos;
        const ExprPtr& x = e->args[0];
        const size_t n = e->args.size();
        for (size_t i = 1; i + 1 < n; i += 2) {
            const ExprPtr& search = e->args[i];
            if (search->kind == Expr::Kind::Null) {
                auto isNull = std::make_shared<Expr>();
                isNull->kind = Expr::Kind::IsNull;
                isNull->pos = search->pos;
                isNull->args = {x};
                c->whens.push_back(isNull);
            } else {
                c->whens.push_back(makeFunction(QStringLiteral("ORA_DECODE_EQ"), {x, search}, search->pos));
            }
            c->thens.push_back(e->args[i + 1]);
        }
        if ((n - 1) % 2 == 1)
            c->elseExpr = e->args[n - 1];
        c->type = firstKnown(c->thens) != ValueType::Unknown ? firstKnown(c->thens) : firstKnown({c->elseExpr});
        e = c;
    }

    std::vector<Scope> m_scopes;
};

} // namespace

void Rewriter::rewrite(Statement& statement)
{
    RewriterImpl().statement(statement);
}

} // namespace r01::sql
