#include "platform/sql/Rewriter.h"

#include "platform/sql/FunctionTable.h"
#include "platform/sql/OuterJoin.h"
#include "platform/sql/Printer.h"
#include "platform/sql/TranslationFault.h"

#include <algorithm>
#include <span>

namespace r01::sql {

using namespace ast;

namespace {

// Oracle's limit on the columns of a table, view or select list. A star over a derived
// table copies its column list, so without it "SELECT *, * FROM (SELECT *, * ...)"
// would double the list at every level.
constexpr qsizetype kMostColumns = 1000;

// What DECODE's repeated operand may add to the translation: 4 characters for each of
// the statement's and this many more.
constexpr qint64 kRepeatedAllowance = 1024 * 1024;

// The most operands of one operator node or one call the printer gives SQLite.
constexpr size_t kWidestNode = 100;

// A table columns may come from: a FROM entry or a statement's target table, or (with
// no table) a query whose own result columns ORDER BY may name.
struct ScopeTable {
    const TableRef* table = nullptr;
    const Query* derived = nullptr;  // the derived table's query, or the query ORDER BY belongs to
};

// The tables of one query level, with what a column reference looks up in them kept in
// hashes, so that a statement naming many tables and columns costs no more per column.
class Scope {
public:
    void add(const ScopeTable& t)
    {
        const qsizetype index = qsizetype(m_tables.size());
        m_tables.push_back(t);
        if (t.table) {
            for (const QString& key : t.table->qualifierKeys())
                if (!m_byQualifier.contains(key))  // the first table so named wins
                    m_byQualifier.insert(key, index);
        }
        if (!t.derived || !t.derived->columnsKnown) {
            m_allKnown = false;
            return;
        }
        for (const ResultColumn& c : t.derived->columns) {
            if (!m_columns.contains(c.name))
                m_columns.insert(c.name, &c);
        }
    }
    const std::vector<ScopeTable>& tables() const { return m_tables; }
    const ScopeTable* table(const QStringList& qualifier) const
    {
        const auto found = m_byQualifier.constFind(TableRef::qualifierKey(qualifier));
        return found == m_byQualifier.constEnd() ? nullptr : &m_tables[size_t(found.value())];
    }
    // The first derived table's column of that name.
    const ResultColumn* column(const QString& name) const { return m_columns.value(name); }
    // Every table is a derived table whose columns are known.
    bool allKnown() const { return m_allKnown; }

private:
    std::vector<ScopeTable> m_tables;
    QHash<QString, qsizetype> m_byQualifier;
    QHash<QString, const ResultColumn*> m_columns;
    bool m_allKnown = true;
};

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

class RewriterImpl {
public:
    void statement(Statement& s)
    {
        m_mostRepeated = 4 * qint64(s.sourceLength) + kRepeatedAllowance;
        switch (s.kind) {
        case Statement::Kind::Select:
            query(*s.query);
            break;
        case Statement::Kind::Insert:
            pushTarget(s);
            for (ExprPtr& v : s.values)
                expr(v);
            m_scopes.pop_back();
            if (s.query)
                query(*s.query);
            break;
        case Statement::Kind::Update:
        case Statement::Kind::Delete:
            pushTarget(s);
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
    void pushTarget(const Statement& s)
    {
        m_scopes.emplace_back();
        m_scopes.back().add({s.target.get(), nullptr});
    }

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
        for (const QueryPtr& member : q.members)
            query(*member);
        q.columns = q.members.front()->columns;
        q.columnsKnown = q.members.front()->columnsKnown;
        q.columnIndex = q.members.front()->columnIndex;
        // ORDER BY of a set operation names its result columns only.
        m_scopes.emplace_back();
        m_scopes.back().add({nullptr, &q});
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
            scope.add({&t, t.kind == TableRef::Kind::Derived ? t.query.get() : nullptr});
        }
        m_scopes.push_back(std::move(scope));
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
        m_scopes.back().add({nullptr, &q});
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
        return item.sourceName;
    }

    void resultColumns(Query& q, const QueryBlock& b)
    {
        q.columns.clear();
        q.columnIndex.clear();
        q.columnsKnown = true;
        const Scope& scope = m_scopes.back();
        auto append = [&q](const ResultColumn& c, const Position& pos) {
            if (q.columns.size() == kMostColumns)
                TranslationFault::raise(1792, pos.line, pos.column);
            if (!q.columnIndex.contains(c.name))
                q.columnIndex.insert(c.name, q.columns.size());
            q.columns.append(c);
        };
        for (const SelectItem& item : b.items) {
            if (!item.star) {
                append(ResultColumn{item.name, item.expr->type, item.expr->bindName}, item.pos);
                continue;
            }
            const ScopeTable* named = item.starQualifier.isEmpty() ? nullptr : scope.table(item.starQualifier);
            if (!item.starQualifier.isEmpty() && !named)
                continue;
            for (const ScopeTable& t : named ? std::span(named, 1) : std::span(scope.tables())) {
                if (!t.derived || !t.derived->columnsKnown) {
                    q.columnsKnown = false;
                    continue;
                }
                for (const ResultColumn& c : t.derived->columns)
                    append(c, item.pos);
            }
        }
        if (!q.columnsKnown) {
            q.columns.clear();
            q.columnIndex.clear();
        }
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
        rewriteNode(e);
        weigh(*e);
    }

    // About how many characters the printer gives a subtree: DECODE's operand counts
    // once per search, as it is printed. Nodes the passes made are weighed here too.
    static qint64 weigh(Expr& e)
    {
        if (e.weight > 0)
            return e.weight;
        qint64 weight = 8 + e.text.size();
        for (const QString& part : std::as_const(e.parts))
            weight += part.size();
        forEachChild(e, [&weight](ExprPtr& child) { weight += weigh(*child); });
        e.weight = weight;
        return weight;
    }

    void rewriteNode(ExprPtr& e)
    {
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
        const QString op = e->text;
        if (op == u"||") {
            std::vector<ExprPtr> parts;
            for (const ExprPtr& side : e->args) {
                if (isConcatChain(*side))
                    parts.insert(parts.end(), side->args.begin(), side->args.end());
                else
                    parts.push_back(side);
            }
            const Position pos = e->pos;
            e = rewriteCall(Rewrite::Concat,
                            narrowed(std::move(parts), [&pos](std::vector<ExprPtr> group) {
                                return rewriteCall(Rewrite::Concat, std::move(group), pos);
                            }),
                            pos);
        } else if (op == u"/") {
            e = rewriteCall(Rewrite::Divide, e->args, e->pos);
        } else if (op == u"+" || op == u"-") {
            const bool yieldsDate = dateArithmetic(*e);
            narrow(*e);
            if (yieldsDate) {
                const ExprPtr sum = e;
                e = rewriteCall(Rewrite::DateTime, {sum}, sum->pos);
            }
        } else if (op == u"*") {
            e->type = ValueType::Number;
            narrow(*e);
        } else if (op == u"AND" || op == u"OR") {
            narrow(*e);
        }
    }

    // SQLite reads a chain "a OR b OR ..." into a tree as deep as the chain is long and
    // refuses one deeper than 1000; a call takes at most 127 arguments. A longer chain of
    // an associative operator is cut into nested groups of at most kWidestNode operands,
    // which SQLite reads with the same result, the tree a few levels deep.
    template <typename MakeNode>
    static std::vector<ExprPtr> narrowed(std::vector<ExprPtr> operands, const MakeNode& node)
    {
        while (operands.size() > kWidestNode) {
            std::vector<ExprPtr> groups;
            for (size_t i = 0; i < operands.size(); i += kWidestNode) {
                const size_t end = std::min(i + kWidestNode, operands.size());
                if (end - i == 1)
                    groups.push_back(operands[i]);
                else
                    groups.push_back(node(std::vector<ExprPtr>(operands.begin() + qsizetype(i), operands.begin() + qsizetype(end))));
            }
            operands = std::move(groups);
        }
        return operands;
    }

    // The same for an operator chain; a long chain of subtractions subtracts the sum of
    // all operands but the first.
    static void narrow(Expr& e)
    {
        if (e.args.size() <= kWidestNode)
            return;
        const bool subtraction = e.text == u"-";
        const QString op = subtraction ? QStringLiteral("+") : e.text;
        auto node = [&e, &op](std::vector<ExprPtr> group) {
            ExprPtr n = makeOperator(Expr::Kind::Binary, op, std::move(group), e.pos);
            n->type = e.type;
            return n;
        };
        if (!subtraction) {
            e.args = narrowed(std::move(e.args), node);
            return;
        }
        std::vector<ExprPtr> rest = narrowed(std::vector<ExprPtr>(e.args.begin() + 1, e.args.end()), node);
        e.args = {e.args.front(), rest.size() == 1 ? rest.front() : node(std::move(rest))};
    }

    // Dates are 'YYYY-MM-DD HH:MM:SS' text on SQLite, where '+' would read the year as a
    // number. Where an operand is known to be a date, the sum goes through Julian days:
    // true when it yields a date (date + n + ..., date - n - ...: the caller turns the
    // days back into a date, ORA-01841 past the year 9999); date - date is a number.
    static bool dateArithmetic(Expr& e)
    {
        const bool firstIsDate = e.args.front()->type == ValueType::Date;
        int dates = 0;
        for (ExprPtr& operand : e.args) {
            if (operand->type != ValueType::Date)
                continue;
            ++dates;
            operand = rewriteCall(Rewrite::JulianDay, {operand}, operand->pos);
        }
        e.type = ValueType::Number;
        return dates == 1 && (e.text == u"+" || firstIsDate);
    }

    // The table in scope a qualifier names, innermost scope first; null when none does.
    const ScopeTable* findTable(const QStringList& qualifier) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            if (const ScopeTable* t = scope->table(qualifier))
                return t;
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
        if (table)
            return table->derived && table->derived->columnsKnown;
        return std::all_of(m_scopes.begin(), m_scopes.end(), [](const Scope& scope) { return scope.allKnown(); });
    }

    // A column of a derived table carries the type (and echoed bind) of its expression.
    bool derivedColumnType(Expr& e, const ScopeTable* table) const
    {
        const QString& name = e.parts.last();
        const ResultColumn* found = nullptr;
        if (table) {
            found = table->derived ? table->derived->column(name) : nullptr;
        } else {
            for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend() && !found; ++scope)
                found = scope->column(name);
        }
        if (!found)
            return false;
        e.type = found->type;
        e.bindName = found->bindName;
        return true;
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
    // The operand is printed once per search, so DECODEs nested in each other's operand
    // would grow the text exponentially: what the repetition adds is bounded.
    void decode(ExprPtr& e)
    {
        ExprPtr c = makeExpr(Expr::Kind::Case, e->pos);
        const ExprPtr& x = e->args[0];
        const size_t n = e->args.size();
        m_repeated += weigh(*x) * qint64((n - 1) / 2 - 1);
        if (m_repeated > m_mostRepeated)
            TranslationFault::raise(3001, e->pos.line, e->pos.column,
                                    QStringLiteral("DECODE's operand would be repeated beyond %1 characters").arg(m_mostRepeated));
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
    qint64 m_repeated = 0;
    qint64 m_mostRepeated = 0;
};

} // namespace

void Rewriter::rewrite(Statement& statement)
{
    RewriterImpl().statement(statement);
}

} // namespace r01::sql
