#include "platform/sql/Rewriter.h"

#include "platform/sql/FunctionTable.h"
#include "platform/sql/OuterJoin.h"
#include "platform/sql/Printer.h"
#include "platform/sql/TranslationFault.h"

namespace r01::sql {

using namespace ast;

namespace {

// A table columns may come from: a FROM entry or a statement's target table, or (with
// no table) a query whose own result columns ORDER BY may name.
struct ScopeTable {
    const TableRef* table = nullptr;
    const Query* derived = nullptr;  // the derived table's query, or the query ORDER BY belongs to
};
using Scope = std::vector<ScopeTable>;

// The rewriter's own call for an operator or construct.
ExprPtr rewriteCall(Rewrite rewrite, std::vector<ExprPtr> args, const Position& pos)
{
    const FunctionEntry& entry = FunctionTable::forRewrite(rewrite);
    ExprPtr e = makeFunction(QString::fromLatin1(entry.sqliteName), std::move(args), pos);
    e->type = entry.result;
    return e;
}

bool isConcatChain(const Expr& e)
{
    return e.kind == Expr::Kind::Function && e.resolved && e.parts.isEmpty()
           && e.text == QLatin1String(FunctionTable::forRewrite(Rewrite::Concat).sqliteName);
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
            m_scopes.push_back({ScopeTable{s.target.get(), nullptr}});
            for (ExprPtr& v : s.values)
                expr(v);
            m_scopes.pop_back();
            if (s.query)
                query(*s.query);
            break;
        case Statement::Kind::Update:
        case Statement::Kind::Delete:
            m_scopes.push_back({ScopeTable{s.target.get(), nullptr}});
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
    [[noreturn]] static void invalidIdentifier(const QString& name, const Position& pos)
    {
        TranslationFault::raise(904, pos.line, pos.column, u'"' + name + u'"');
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
        m_scopes.push_back({ScopeTable{nullptr, &q}});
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
            scope.push_back({&t, t.kind == TableRef::Kind::Derived ? t.query.get() : nullptr});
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
        m_scopes.back().push_back({nullptr, &q});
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
                if (!item.starQualifier.isEmpty() && !(t.table && t.table->isNamedBy(item.starQualifier)))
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

    // Oracle puts NULLs last ascending and first descending; SQLite does the opposite.
    void orderItems(std::vector<OrderItem>& items)
    {
        for (OrderItem& item : items)
            expr(item.expr);
        placeNulls(items);
    }

    static void placeNulls(std::vector<OrderItem>& items)
    {
        for (OrderItem& item : items) {
            if (item.nulls == OrderItem::Nulls::Default)
                item.nulls = item.direction == OrderItem::Direction::Desc ? OrderItem::Nulls::First : OrderItem::Nulls::Last;
        }
    }

    // ---- expressions, children first -----------------------------------------------
    void expr(ExprPtr& e)
    {
        forEachChild(*e, [this](ExprPtr& child) { expr(child); });
        if (e->window)
            placeNulls(e->window->orderBy);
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
        ExprPtr call = rewriteCall(Rewrite::Like, e->args, e->pos);
        e = e->negated ? makeOperator(Expr::Kind::Unary, QStringLiteral("NOT"), {call}, e->pos) : call;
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
            e = rewriteCall(Rewrite::Concat, parts, e->pos);
        } else if (op == u"/") {
            e = rewriteCall(Rewrite::Divide, e->args, e->pos);
        } else if (op == u"+" || op == u"-") {
            dateArithmetic(e);
        } else if (op == u"*") {
            e->type = ValueType::Number;
        }
    }

    // Dates are 'YYYY-MM-DD HH:MM:SS' text on SQLite, where '+' would read the year as a
    // number. Where an operand is known to be a date, the sum goes through Julian days:
    // date +/- n stays a date, date - date is a number of days.
    static void dateArithmetic(ExprPtr& e)
    {
        ExprPtr& left = e->args[0];
        ExprPtr& right = e->args[1];
        const bool leftDate = left->type == ValueType::Date;
        const bool rightDate = right->type == ValueType::Date;
        if (!leftDate && !rightDate) {
            e->type = ValueType::Number;
            return;
        }
        auto days = [](const ExprPtr& date) { return rewriteCall(Rewrite::JulianDay, {date}, date->pos); };
        if (leftDate)
            left = days(left);
        if (rightDate)
            right = days(right);
        if (leftDate && rightDate) {
            e->type = ValueType::Number;
            return;
        }
        const ExprPtr sum = e;
        e = rewriteCall(Rewrite::DateTime, {sum}, sum->pos);
    }

    // The table in scope a qualifier names, innermost scope first; null when none does.
    const ScopeTable* findTable(const QStringList& qualifier) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (const ScopeTable& t : *scope) {
                if (t.table && t.table->isNamedBy(qualifier))
                    return &t;
            }
        }
        return nullptr;
    }

    void column(ExprPtr& e)
    {
        const QStringList& parts = e->parts;
        const ScopeTable* table = parts.size() > 1 ? findTable(parts.first(parts.size() - 1)) : nullptr;
        if (parts.size() > 1 && !table) {
            packageCall(e, false);
            return;
        }
        if (parts.size() == 1) {
            const FunctionEntry* entry = FunctionTable::find(parts[0]);
            if (entry && entry->withoutParentheses) {
                const Position pos = e->pos;
                e = makeFunction(QString::fromLatin1(entry->sqliteName), {}, pos);
                e->type = entry->result;
                return;
            }
        }
        if (parts.last() == u"ROWID") {
            // Oracle's ROWID is text; SQLite's own rowid is an integer.
            ExprPtr cast = makeExpr(Expr::Kind::Cast, e->pos);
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
            if (findTable(parts.first(1)) || (parts.size() == 3 && findTable(parts.first(2))))
                invalidIdentifier(parts.join(u'.'), e->pos);
            packageCall(e, true);
            return;
        }
        const FunctionEntry* entry = FunctionTable::find(parts[0]);
        if (!entry || entry->withoutParentheses)
            invalidIdentifier(parts[0], e->pos);
        const int count = e->star ? 1 : int(e->args.size());
        if (count < entry->minArguments || (entry->maxArguments >= 0 && count > entry->maxArguments))
            TranslationFault::raise(909, e->pos.line, e->pos.column);
        if (parts[0] == u"DECODE") {
            decode(e);
            return;
        }
        e->text = QString::fromLatin1(entry->sqliteName);
        e->resolved = true;
        e->type = entry->resultFromArguments ? firstKnown(e->args) : entry->result;
    }

    // DECODE(x, s1, r1, ..., d): NULL matches NULL, so each search is ORA_DECODE_EQ,
    // or x IS NULL for a literal NULL search.
    static void decode(ExprPtr& e)
    {
        ExprPtr c = makeExpr(Expr::Kind::Case, e->pos);
        const ExprPtr& x = e->args[0];
        const size_t n = e->args.size();
        for (size_t i = 1; i + 1 < n; i += 2) {
            const ExprPtr& search = e->args[i];
            if (search->kind == Expr::Kind::Null) {
                ExprPtr isNull = makeExpr(Expr::Kind::IsNull, search->pos);
                isNull->args = {x};
                c->whens.push_back(isNull);
            } else {
                c->whens.push_back(rewriteCall(Rewrite::DecodeEquals, {x, search}, search->pos));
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
