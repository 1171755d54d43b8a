#include "platform/sql/OuterJoin.h"

#include "platform/sql/TranslationFault.h"

#include <QHash>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace r01::sql {

using namespace ast;

namespace {

[[noreturn]] void fail(int code, const Position& pos)
{
    TranslationFault::raise(code, pos.line, pos.column);
}

// The first expression in e (e itself included) that matches, in source order; null
// when none does. Subqueries are their own query blocks and are not looked into.
template <typename Match>
const Expr* firstMatch(const Expr* e, const Match& match)
{
    if (!e)
        return nullptr;
    if (match(*e))
        return e;
    const Expr* found = nullptr;
    forEachChild(*e, [&](const Expr& child) {
        if (!found)
            found = firstMatch(&child, match);
    });
    return found;
}

bool isMarker(const Expr& e) { return e.kind == Expr::Kind::Column && e.outerJoin; }

const Expr* findMarker(const Expr* e) { return firstMatch(e, isMarker); }

bool hasSubquery(const Expr* e)
{
    return firstMatch(e, [](const Expr& x) { return x.query != nullptr; }) != nullptr;
}

template <typename Visit>
void visitColumns(Expr& e, const Visit& visit)
{
    if (e.kind == Expr::Kind::Column)
        visit(e);
    forEachChild(e, [&visit](ExprPtr& child) { visitColumns(*child, visit); });
}

// (+) is refused inside an OR or an IN.
void checkNotUnderOrIn(const Expr& e, bool under)
{
    if (under && isMarker(e))
        fail(1719, e.outerJoinPos);
    const bool below = under || (e.kind == Expr::Kind::Binary && e.text == u"OR")
                       || e.kind == Expr::Kind::InList || e.kind == Expr::Kind::InQuery;
    forEachChild(e, [below](const Expr& child) { checkNotUnderOrIn(child, below); });
}

void splitConjuncts(const ExprPtr& e, std::vector<ExprPtr>& out)
{
    if (e->kind == Expr::Kind::Binary && e->text == u"AND") {
        for (const ExprPtr& operand : e->args)
            splitConjuncts(operand, out);
    } else {
        out.push_back(e);
    }
}

// One AND node of any number of operands, as the parser makes a chain.
ExprPtr conjunction(const std::vector<ExprPtr>& parts)
{
    if (parts.size() < 2)
        return parts.empty() ? nullptr : parts.front();
    return makeOperator(Expr::Kind::Binary, QStringLiteral("AND"), parts, parts[1]->pos);
}

class Planner {
public:
    explicit Planner(QueryBlock& b) : m_block(b)
    {
        // The first table a qualifier names wins.
        for (size_t i = 0; i < m_block.from.size(); ++i) {
            for (const QString& key : m_block.from[i].table->qualifierKeys()) {
                if (!m_tables.contains(key))
                    m_tables.insert(key, int(i));
            }
        }
    }

    void run(const std::vector<OrderItem>& orderBy)
    {
        for (const SelectItem& item : m_block.items) {
            if (const Expr* m = findMarker(item.expr.get()))
                fail(30563, m->outerJoinPos);
        }
        std::vector<const Expr*> elsewhere{m_block.having.get()};
        for (const ExprPtr& g : m_block.groupBy)
            elsewhere.push_back(g.get());
        for (const OrderItem& item : orderBy)
            elsewhere.push_back(item.expr.get());
        for (const Expr* e : elsewhere) {
            if (const Expr* m = findMarker(e))
                fail(30563, m->outerJoinPos);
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
                fail(25156, first->outerJoinPos);
        }
        if (!m_block.where)
            return;
        checkNotUnderOrIn(*m_block.where, false);
        classify();
        reorder();
    }

private:
    int tableOf(const Expr& column) const
    {
        const QStringList& p = column.parts;
        if (p.size() == 2 || p.size() == 3) {
            const auto found = m_tables.constFind(TableRef::qualifierKey(p.first(p.size() - 1)));
            if (found != m_tables.constEnd())
                return found.value();
        }
        if (p.size() == 1 && m_block.from.size() == 1)
            return 0;
        if (p.size() == 1 && column.outerJoin)
            fail(918, column.pos);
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
                fail(1799, marker->outerJoinPos);
            int optional = -1;
            std::set<int> others;
            visitColumns(*c, [&](const Expr& column) {
                const int t = tableOf(column);
                if (!column.outerJoin) {
                    if (t >= 0)
                        others.insert(t);
                    return;
                }
                if (optional >= 0 && optional != t)
                    fail(1468, column.outerJoinPos);
                optional = t;
            });
            if (optional < 0)
                TranslationFault::raise(904, marker->outerJoinPos.line, marker->outerJoinPos.column,
                                        u'"' + marker->parts.join(QStringLiteral("\".\"")) + u'"');
            others.erase(optional);
            for (int p : others) {
                const auto reverse = m_preserved.find(p);
                if (reverse != m_preserved.end() && reverse->second.count(optional))
                    fail(1416, marker->outerJoinPos);
                m_preserved[optional].insert(p);
            }
            m_preserved[optional];  // a table with only constant (+) conditions is still optional
            visitColumns(*c, [](Expr& column) { column.outerJoin = false; });
            m_conditions[optional].push_back(c);
            m_markers[optional] = marker->outerJoinPos;
        }
    }

    // Preserved tables first in their order, then each optional table as soon as every
    // table it is joined to is placed, the first in FROM order among those ready.
    void reorder()
    {
        const int count = int(m_block.from.size());
        std::vector<int> order;
        const auto tables = static_cast<size_t>(count);
        std::vector<int> waitingFor(tables, 0);
        std::vector<std::vector<int>> waitedBy(tables);
        std::priority_queue<int, std::vector<int>, std::greater<>> ready;
        for (int i = 0; i < count; ++i) {
            const auto preserved = m_preserved.find(i);
            if (preserved == m_preserved.end()) {
                order.push_back(i);
                continue;
            }
            for (int p : preserved->second) {
                if (m_preserved.count(p)) {
                    ++waitingFor[size_t(i)];
                    waitedBy[size_t(p)].push_back(i);
                }
            }
            if (waitingFor[size_t(i)] == 0)
                ready.push(i);
        }
        while (!ready.empty()) {
            const int next = ready.top();
            ready.pop();
            order.push_back(next);
            for (int waiting : waitedBy[size_t(next)]) {
                if (--waitingFor[size_t(waiting)] == 0)
                    ready.push(waiting);
            }
        }
        if (int(order.size()) < count) {
            // Tables joined to each other in a circle: the first of them is named.
            std::vector<bool> placed(tables, false);
            for (int i : order)
                placed[size_t(i)] = true;
            for (int i = 0; i < count; ++i) {
                if (!placed[size_t(i)])
                    fail(1416, m_markers.at(i));
            }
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
                    fail(918, item.pos);
                SelectItem expanded = item;
                expanded.starQualifier = QStringList{qualifier};
                items.push_back(expanded);
                // Each is a column at least: Oracle's limit on a select list bounds the copies.
                if (items.size() > 1000)
                    fail(1792, item.pos);
            }
        }
        m_block.items = items;
    }

    QueryBlock& m_block;
    QHash<QString, int> m_tables;  // qualifier -> index in FROM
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
