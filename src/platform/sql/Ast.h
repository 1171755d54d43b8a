#pragma once

#include "platform/sql/Translation.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

// The parsed statement. Names are stored folded (unquoted upper-cased, quoted as
// written); the rewrite passes change the tree in place before it is printed.
namespace r01::sql::ast {

struct Position {
    int line = 0;
    int column = 0;
};

struct Expr;
struct Query;
using ExprPtr = std::shared_ptr<Expr>;
using QueryPtr = std::shared_ptr<Query>;

struct OrderItem {
    enum class Direction { Default, Asc, Desc };
    enum class Nulls { Default, First, Last };
    ExprPtr expr;
    Direction direction = Direction::Default;
    Nulls nulls = Nulls::Default;
};

struct Window {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
};

struct Expr {
    enum class Kind {
        Number,    // text as written
        String,    // text: the value
        Null,
        Bind,      // text: upper-case name
        Column,    // parts: [schema.][table.]column; outerJoin for a (+) column
        Function,  // parts: the name as written; text: the SQLite name once resolved
        Unary,     // text: "-", "+" or "NOT"; args[0]
        Binary,    // text: the operator; args[0] op args[1] op ... evaluated from the left
                   // (a chain of one operator is one node; comparisons have two operands)
        Case,      // operand (simple CASE) or null; whens/thens; elseExpr
        Subquery,  // query
        Exists,    // query; negated
        InList,    // args[0] IN (args[1..]); negated
        InQuery,   // args[0] IN (query); negated
        Between,   // args[0] BETWEEN args[1] AND args[2]; negated
        Like,      // args: value, pattern[, escape]; negated
        IsNull,    // args[0]; negated
        Cast,      // CAST(args[0] AS text)
    };
    Kind kind = Kind::Null;
    Position pos;
    QString text;
    QStringList parts;
    std::vector<ExprPtr> args;
    QueryPtr query;
    bool negated = false;
    // Function
    bool resolved = false;      // text holds the printed SQLite name
    bool star = false;          // COUNT(*)
    bool distinct = false;      // COUNT(DISTINCT x)
    std::shared_ptr<Window> window;
    // Column
    bool outerJoin = false;
    Position outerJoinPos;
    // Case
    ExprPtr operand;
    std::vector<ExprPtr> whens;
    std::vector<ExprPtr> thens;
    ExprPtr elseExpr;
    // Set by the rewriter: what the expression yields, and the bind it echoes as is.
    ValueType type = ValueType::Unknown;
    QString bindName;
    // Set by the rewriter: about how many characters the printed subtree takes.
    qint64 weight = 0;
};

struct SelectItem {
    ExprPtr expr;               // null for * and t.*
    QStringList starQualifier;  // t.* -> ["T"]; empty for a bare *
    bool star = false;
    QString alias;              // empty when none
    QString sourceName;         // Oracle's heading when there is no alias: the item's text
                                // upper-cased without blanks, quoted parts as written
    Position pos;
    QString name;               // Oracle's column name, set by the rewriter
};

struct TableRef {
    enum class Kind { Table, Derived };
    Kind kind = Kind::Table;
    QStringList name;  // [schema.]table
    QueryPtr query;    // Derived
    QString alias;
    // The name that qualifies its columns: the alias, else the table's own name.
    QString qualifier() const { return !alias.isEmpty() ? alias : (name.isEmpty() ? QString() : name.last()); }
    // Whether a column qualifier ("T." or "S.T.") names this table: one part is the
    // alias or, without one, the table's own name; two parts are schema and table of
    // a table that has no alias (an alias hides the table's own name).
    bool isNamedBy(const QStringList& columnQualifier) const
    {
        if (columnQualifier.size() == 1)
            return qualifier() == columnQualifier.first();
        return columnQualifier.size() == 2 && alias.isEmpty() && name == columnQualifier;
    }
    // The same rule as keys for a hash: a table is named by a qualifier whose
    // qualifierKey is one of its qualifierKeys. No name holds a NUL (the lexer refuses it).
    static QString qualifierKey(const QStringList& columnQualifier) { return columnQualifier.join(QChar(0)); }
    QStringList qualifierKeys() const
    {
        QStringList keys{qualifier()};
        if (alias.isEmpty() && name.size() == 2)
            keys.append(qualifierKey(name));
        return keys;
    }
};
using TableRefPtr = std::shared_ptr<TableRef>;

struct FromEntry {
    enum class Join { Comma, Inner, Left, Right, Full, Cross };
    TableRefPtr table;
    Join join = Join::Comma;  // how it joins the entries before it (ignored for the first)
    ExprPtr on;
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<FromEntry> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};
using QueryBlockPtr = std::shared_ptr<QueryBlock>;

struct Query {
    QueryBlockPtr block;  // a single SELECT, or null for a set operation
    // A set operation: members[0] setOps[0] members[1] setOps[1] ... Oracle's set
    // operators bind equally and apply from the left, so a chain of any length is flat.
    std::vector<QueryPtr> members;
    QStringList setOps;   // "UNION", "UNION ALL", "EXCEPT", "INTERSECT"
    bool parenthesized = false;
    std::vector<OrderItem> orderBy;
    // Filled by the rewriter: the result columns, when every one is known, and where
    // the first column of each name is.
    QList<ResultColumn> columns;
    bool columnsKnown = false;
    QHash<QString, qsizetype> columnIndex;

    const ResultColumn* column(const QString& name) const
    {
        const auto found = columnIndex.constFind(name);
        return found == columnIndex.constEnd() ? nullptr : &columns.at(found.value());
    }
};

struct Assignment {
    QStringList column;
    ExprPtr value;
};

struct Statement {
    enum class Kind { Select, Insert, Update, Delete, Call, SetRole };
    Kind kind = Kind::Select;
    QueryPtr query;                 // Select; Insert ... SELECT
    TableRefPtr target;             // Insert / Update / Delete (an alias for Update / Delete)
    QList<QStringList> columns;     // Insert
    std::vector<ExprPtr> values;    // Insert ... VALUES
    std::vector<Assignment> sets;   // Update
    ExprPtr where;                  // Update / Delete
    QList<ProcedureCall> calls;     // Call
    QString role;                   // SetRole
    QString password;               // SetRole
    QStringList bindNames;          // distinct, upper case, in order of first use
    qsizetype sourceLength = 0;     // of the statement's text
};

// ---- node factories ------------------------------------------------------------

inline ExprPtr makeExpr(Expr::Kind kind, const Position& pos)
{
    auto e = std::make_shared<Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

// Unary and Binary operators: text is the operator.
inline ExprPtr makeOperator(Expr::Kind kind, const QString& op, std::vector<ExprPtr> operands, const Position& pos)
{
    ExprPtr e = makeExpr(kind, pos);
    e->text = op;
    e->args = std::move(operands);
    return e;
}

// A call already resolved to the function SQLite runs.
inline ExprPtr makeFunction(const QString& sqliteName, std::vector<ExprPtr> args, const Position& pos)
{
    ExprPtr e = makeExpr(Expr::Kind::Function, pos);
    e->text = sqliteName;
    e->resolved = true;
    e->args = std::move(args);
    return e;
}

// ---- the child visitor ------------------------------------------------------------

namespace detail {

// E is Expr or const Expr; visit gets ExprPtr& or const ExprPtr& accordingly.
template <typename E, typename Visit>
void eachChildPointer(E& e, Visit&& visit)
{
    using WindowT = std::conditional_t<std::is_const_v<E>, const Window, Window>;
    for (auto& a : e.args)
        visit(a);
    if (e.operand)
        visit(e.operand);
    for (size_t i = 0; i < e.whens.size(); ++i) {
        visit(e.whens[i]);
        visit(e.thens[i]);
    }
    if (e.elseExpr)
        visit(e.elseExpr);
    if (e.window) {
        WindowT& window = *e.window;
        for (auto& p : window.partitionBy)
            visit(p);
        for (auto& o : window.orderBy)
            visit(o.expr);
    }
}

} // namespace detail

// Calls visit on each expression directly below e, in source order: the arguments or
// operands, CASE's operand, WHEN/THEN pairs and ELSE, a window's PARTITION BY and
// ORDER BY. A subquery (e.query) is a query block of its own and is not visited.
// The mutable form hands out the owning pointer, so a pass may replace the child.
template <typename Visit>
void forEachChild(Expr& e, Visit&& visit)
{
    detail::eachChildPointer(e, visit);
}

template <typename Visit>
void forEachChild(const Expr& e, Visit&& visit)
{
    detail::eachChildPointer(e, [&visit](const ExprPtr& child) { visit(static_cast<const Expr&>(*child)); });
}

} // namespace r01::sql::ast
