#include "platform/sql/OuterJoin.h"

#include "platform/sql/TranslationFault.h"

#include <functional>
#include <map>
#include <set>

namespace r01::sql {

using namespace ast;

namespace {

[[noreturn]] void fail(int code, const QString& description, const Position& pos)
{
    throw TranslationFault{code, description, pos.line, pos.column};
}

// The first (+) column in an expression, not looking into subqueries (they are their
// own query blocks).
const Expr* findMarker(const Expr* e)
{
    if (!e)
        return nullptr;
    if (e->kind == Expr::Kind::Column && e->outerJoin)
        return e;
    std::vector<const Expr*> children;
    for (const ExprPtr& a : e->args)
        children.push_back(a.get());
    children.push_back(e->operand.get());
    for (const ExprPtr& w : e->whens)
        children.push_back(w.get());
    for (const ExprPtr& t : e->thens)
        children.push_back(t.get());
    children.push_back(e->elseExpr.get());
    if (e->window) {
        for (const ExprPtr& p : e->window->partitionBy)
            children.push_back(p.get());
        for (const OrderItem& o : e->window->orderBy)
            children.push_back(o.expr.get());
    }
    for (const Expr* child : children) {
        if (const Expr* found = findMarker(child))
            return found;
    }
    return nullptr;
}

void visitColumns(const Expr* e, const std::function<void(const Expr&)>& visit)
{
    if (!e)
        return;
    if (e->kind == Expr::Kind::Column)
        visit(*e);
    for (const ExprPtr& a : e->args)
        visitColumns(a.get(), visit);
    visitColumns(e->operand.get(), visit);
    for (const ExprPtr& w : e->whens)
        visitColumns(w.get(), visit);
    for (const ExprPtr& t : e->thens)
        visitColumns(t.get(), visit);
    visitColumns(e->elseExpr.get(), visit);
}

bool hasSubquery(const Expr* e)
{
    if (!e)
        return false;
    if (e->query)
        return true;
    for (const ExprPtr& a : e->args) {
        if (hasSubquery(a.get()))
            return true;
    }
    for (const ExprPtr& w : e->whens) {
        if (hasSubquery(w.get()))
            return true;
    }
    for (const ExprPtr& t : e->thens) {
        if (hasSubquery(t.get()))
            return true;
    }
    return hasSubquery(e->operand.get()) || hasSubquery(e->elseExpr.get());
}

// (+) is refused inside an OR or an IN.
void checkNotUnderOrIn(const Expr* e, bool under)
{
    if (!e)
        return;
    if (under && e->kind == Expr::Kind::Column && e->outerJoin)
        fail(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"), e->outerJoinPos);
    const bool below = under || (e->kind == Expr::Kind::Binary && e->text == u"OR")
                       || e->kind == Expr::Kind::InList || e->kind == Expr::Kind::InQuery;
    for (const ExprPtr& a : e->args)
        checkNotUnderOrIn(a.get(), below);
    checkNotUnderOrIn(e->operand.get(), below);
    for (const ExprPtr& w : e->whens)
        checkNotUnderOrIn(w.get(), below);
    for (const ExprPtr& t : e->thens)
        checkNotUnderOrIn(t.get(), below);
    checkNotUnderOrIn(e->elseExpr.get(), below);
}

void splitConjuncts(const ExprPtr& e, std::vector<ExprPtr>& out)
{
    if (e->kind == Expr::Kind::Binary && e->text == u"AND") {
        splitConjuncts(e->args[0], out);
        splitConjuncts(e->args[1], out);
    } else {
        out.push_back(e);
    }
}

ExprPtr conjunction(const std::vector<ExprPtr>& parts)
{
    ExprPtr result;
    for (const ExprPtr& part : parts) {
        if (!result) {
            result = part;
            continue;
        }
        auto both = std::make_shared<Expr>();
        both->kind = Expr::Kind::Binary;
        both->text = QStringLiteral("AND");
        both->pos = part->pos;
        both->args = {result, part};
        result = both;
    }
    return result;
}

void clearMarkers(Expr* e)
{
    visitColumns(e, [](const Expr& c) { const_cast<Expr&>(c).outerJoin = false; });
}

class Planner {
public:
    explicit Planner(QueryBlock& b) : m_block(b) {}

    void run(const std::vector<OrderItem>& orderBy)
    {
        for (const SelectItem& item : m_block.items) {
            if (const Expr* m = findMarker(item.expr.get()))
                fail(30563, QStringLiteral("outer join operator (+) is not allowed here"), m->outerJoinPos);
        }
        std::vector<const Expr*> elsewhere{m_block.having.get()};
        for (const ExprPtr& g : m_block.groupBy)
            elsewhere.push_back(g.get());
        for (const OrderItem& item : orderBy)
            elsewhere.push_back(item.expr.get());
        for (const Expr* e : elsewhere) {
            if (const Expr* m = findMarker(e))
                fail(30563, QStringLiteral("outer join operator (+) is not allowed here"), m->outerJoinPos);
        }
        const Expr* first = findMarker(m_block.where.get());
        for (const FromEntry& entry : m_block.from) {
            if (!first)
                first = findMarker(entry.on.get());
        }
        if (!first)
            return;
        for (size_t i = 1; i < m_block.from.size(); ++i) {
            if (m_block.from[i].join != FromEntry::Join::Comma)
                fail(25156, QStringLiteral("old style outer join (+) cannot be used with ANSI joins"), first->outerJoinPos);
        }
        if (!m_block.where)
            return;
        checkNotUnderOrIn(m_block.where.get(), false);
        classify();
        reorder();
    }

private:
    int tableOf(const Expr& column) const
    {
        const QStringList& p = column.parts;
        for (size_t i = 0; i < m_block.from.size(); ++i) {
            const TableRef& t = *m_block.from[i].table;
            if (p.size() == 2 && t.qualifier() == p[0])
                return int(i);
            if (p.size() == 3 && t.name.size() == 2 && t.name[0] == p[0] && t.name[1] == p[1] && t.alias.isEmpty())
                return int(i);
        }
        if (p.size() == 1 && m_block.from.size() == 1)
            return 0;
        if (p.size() == 1 && column.outerJoin)
            fail(918, QStringLiteral("column ambiguously defined"), column.pos);
        return -1;
    }

    void classify()
    {
        std::vector<ExprPtr> conjuncts;
        splitConjuncts(m_block.where, conjuncts);
        for (const ExprPtr& c : conjuncts) {
            const Expr* marker = findMarker(c.get());
            if (!marker) {
                m_where.push_back(c);
                continue;
            }
            if (hasSubquery(c.get()))
                fail(1799, QStringLiteral("a column may not be outer-joined to a subquery"), marker->outerJoinPos);
            int optional = -1;
            std::set<int> others;
            visitColumns(c.get(), [&](const Expr& column) {
                const int t = tableOf(column);
                if (!column.outerJoin) {
                    if (t >= 0)
                        others.insert(t);
                    return;
                }
                if (optional >= 0 && optional != t)
                    fail(1468, QStringLiteral("a predicate may reference only one outer-joined table"), column.outerJoinPos);
                optional = t;
            });
            if (optional < 0)
                fail(904, QStringLiteral("a (+) column must name a table of the FROM list"), marker->outerJoinPos);
            others.erase(optional);
            for (int p : others) {
                const auto reverse = m_preserved.find(p);
                if (reverse != m_preserved.end() && reverse->second.count(optional))
                    fail(1416, QStringLiteral("two tables cannot be outer-joined to each other"), marker->outerJoinPos);
                m_preserved[optional].insert(p);
            }
            m_preserved[optional];  // a table with only constant (+) conditions is still optional
            clearMarkers(c.get());
            m_conditions[optional].push_back(c);
            m_markers[optional] = marker->outerJoinPos;
        }
    }

    void reorder()
    {
        const int count = int(m_block.from.size());
        std::vector<int> order;
        std::set<int> placed;
        for (int i = 0; i < count; ++i) {
            if (!m_preserved.count(i)) {
                order.push_back(i);
                placed.insert(i);
            }
        }
        while (int(order.size()) < count) {
            int next = -1;
            for (int i = 0; i < count && next < 0; ++i) {
                if (placed.count(i) || !m_preserved.count(i))
                    continue;
                bool ready = true;
                for (int p : m_preserved.at(i))
                    ready = ready && placed.count(p);
                if (ready)
                    next = i;
            }
            if (next < 0) {
                for (int i = 0; i < count; ++i) {
                    if (!placed.count(i))
                        fail(1416, QStringLiteral("two tables cannot be outer-joined to each other"), m_markers.at(i));
                }
            }
            order.push_back(next);
            placed.insert(next);
        }

        bool reordered = false;
        for (int i = 0; i < count; ++i)
            reordered = reordered || order[i] != i;
        if (reordered)
            expandStar();

        std::vector<FromEntry> from;
        for (int i : order) {
            FromEntry entry = m_block.from[i];
            entry.join = FromEntry::Join::Comma;
            entry.on = nullptr;
            if (from.empty() && m_preserved.count(i)) {
                // Outer-joined to nothing before it (only constant (+) conditions):
                // there is no row to preserve, so the conditions simply filter.
                m_where.insert(m_where.end(), m_conditions[i].begin(), m_conditions[i].end());
            } else if (m_preserved.count(i)) {
                entry.join = FromEntry::Join::Left;
                entry.on = conjunction(m_conditions[i]);
            }
            from.push_back(entry);
        }
        m_block.from = from;
        m_block.where = conjunction(m_where);
    }

    // SELECT * lists the columns in FROM order; keep Oracle's order when the joins move tables.
    void expandStar()
    {
        std::vector<SelectItem> items;
        for (const SelectItem& item : m_block.items) {
            if (!item.star || !item.starQualifier.isEmpty()) {
                items.push_back(item);
                continue;
            }
            for (const FromEntry& entry : m_block.from) {
                const QString qualifier = entry.table->qualifier();
                if (qualifier.isEmpty())
                    fail(918, QStringLiteral("column ambiguously defined"), item.pos);
                SelectItem expanded = item;
                expanded.starQualifier = QStringList{qualifier};
                items.push_back(expanded);
            }
        }
        m_block.items = items;
    }

    QueryBlock& m_block;
    std::map<int, std::set<int>> m_preserved;  // optional table -> the tables it is joined to
    std::map<int, std::vector<ExprPtr>> m_conditions;
    std::map<int, Position> m_markers;
    std::vector<ExprPtr> m_where;
};

} // namespace

void OuterJoin::apply(QueryBlock& block, const std::vector<OrderItem>& orderBy)
{
    Planner(block).run(orderBy);
}

} // namespace r01::sql
