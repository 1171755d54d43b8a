#include "platform/sql/Printer.h"

#include <sqlite3.h>

namespace r01::sql {

using namespace ast;

namespace {

// SQLite binding strength, loosest first.
enum Precedence {
    OrLevel = 1,
    AndLevel,
    NotLevel,
    EqualityLevel,  // = <> IS IN BETWEEN
    RelationLevel,  // < <= > >=
    AdditiveLevel,
    MultiplicativeLevel,
    ConcatLevel,
    UnaryLevel,
    PrimaryLevel,
};

struct Printed {
    QString text;
    int precedence;
};

QString quoteString(const QString& value)
{
    QString escaped = value;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

QString dotted(const QStringList& parts)
{
    QStringList printed;
    for (const QString& part : parts)
        printed.append(Printer::identifier(part));
    return printed.join(u'.');
}

int binaryPrecedence(const QString& op)
{
    if (op == u"OR")
        return OrLevel;
    if (op == u"AND")
        return AndLevel;
    if (op == u"=" || op == u"<>")
        return EqualityLevel;
    if (op == u"<" || op == u"<=" || op == u">" || op == u">=")
        return RelationLevel;
    if (op == u"+" || op == u"-")
        return AdditiveLevel;
    if (op == u"||")
        return ConcatLevel;
    return MultiplicativeLevel;
}

class Writer {
public:
    QString statement(const Statement& s)
    {
        switch (s.kind) {
        case Statement::Kind::Select:
            return query(*s.query);
        case Statement::Kind::Insert: {
            QString text = QStringLiteral("INSERT INTO ") + dotted(s.target->name);
            if (!s.columns.isEmpty()) {
                QStringList columns;
                for (const QStringList& c : s.columns)
                    columns.append(dotted(c));
                text += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
            }
            if (s.query)
                return text + u' ' + query(*s.query);
            return text + QStringLiteral(" VALUES (") + list(s.values) + u')';
        }
        case Statement::Kind::Update: {
            QString text = QStringLiteral("UPDATE ") + target(s) + QStringLiteral(" SET ");
            QStringList sets;
            for (const Assignment& a : s.sets)
                sets.append(dotted(a.column) + QStringLiteral(" = ") + expr(*a.value));
            text += sets.join(QStringLiteral(", "));
            return text + where(s.where);
        }
        case Statement::Kind::Delete:
            return QStringLiteral("DELETE FROM ") + target(s) + where(s.where);
        case Statement::Kind::Call:
        case Statement::Kind::SetRole:
            break;
        }
        return {};
    }

    QString query(const Query& q)
    {
        QString text;
        if (q.block) {
            text = block(*q.block);
        } else {
            text = operand(*q.members.front());
            for (qsizetype i = 0; i < q.setOps.size(); ++i)
                text += u' ' + q.setOps[i] + u' ' + operand(*q.members[size_t(i) + 1]);
        }
        if (!q.orderBy.empty())
            text += QStringLiteral(" ORDER BY ") + orderItems(q.orderBy);
        return text;
    }

    QString expr(const Expr& e) { return print(e).text; }

private:
    QString target(const Statement& s)
    {
        // SQLite wants AS before the alias of an UPDATE or DELETE target.
        const TableRef& t = *s.target;
        return dotted(t.name) + (t.alias.isEmpty() ? QString() : QStringLiteral(" AS ") + Printer::identifier(t.alias));
    }
    QString where(const ExprPtr& condition)
    {
        return condition ? QStringLiteral(" WHERE ") + expr(*condition) : QString();
    }

    // A member of a set operation: SQLite takes no parentheses and no ORDER BY there.
    QString operand(const Query& q)
    {
        const bool plain = q.orderBy.empty() && (q.block || !q.parenthesized);
        if (plain)
            return query(q);
        return QStringLiteral("SELECT * FROM (") + query(q) + u')';
    }

    QString block(const QueryBlock& b)
    {
        QString text = QStringLiteral("SELECT ");
        if (b.distinct)
            text += QStringLiteral("DISTINCT ");
        QStringList items;
        for (const SelectItem& item : b.items)
            items.append(selectItem(item));
        text += items.join(QStringLiteral(", "));
        text += QStringLiteral(" FROM ") + from(b.from);
        text += where(b.where);
        if (!b.groupBy.empty())
            text += QStringLiteral(" GROUP BY ") + list(b.groupBy);
        if (b.having)
            text += QStringLiteral(" HAVING ") + expr(*b.having);
        return text;
    }

    QString selectItem(const SelectItem& item)
    {
        if (item.star)
            return item.starQualifier.isEmpty() ? QStringLiteral("*") : dotted(item.starQualifier) + QStringLiteral(".*");
        QString text = expr(*item.expr);
        const QString name = !item.name.isEmpty() ? item.name : item.alias;
        if (!name.isEmpty())
            text += QStringLiteral(" AS \"") + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
        return text;
    }

    QString from(const std::vector<FromEntry>& entries)
    {
        QString text;
        for (size_t i = 0; i < entries.size(); ++i) {
            const FromEntry& entry = entries[i];
            if (i > 0) {
                switch (entry.join) {
                case FromEntry::Join::Comma: text += QStringLiteral(", "); break;
                case FromEntry::Join::Inner: text += QStringLiteral(" JOIN "); break;
                case FromEntry::Join::Left: text += QStringLiteral(" LEFT JOIN "); break;
                case FromEntry::Join::Right: text += QStringLiteral(" RIGHT JOIN "); break;
                case FromEntry::Join::Full: text += QStringLiteral(" FULL JOIN "); break;
                case FromEntry::Join::Cross: text += QStringLiteral(" CROSS JOIN "); break;
                }
            }
            text += table(*entry.table);
            if (entry.on)
                text += QStringLiteral(" ON ") + expr(*entry.on);
        }
        return text;
    }

    QString table(const TableRef& t)
    {
        QString text = t.kind == TableRef::Kind::Derived ? u'(' + query(*t.query) + u')' : dotted(t.name);
        if (!t.alias.isEmpty())
            text += u' ' + Printer::identifier(t.alias);
        return text;
    }

    QString orderItems(const std::vector<OrderItem>& items)
    {
        QStringList printed;
        for (const OrderItem& item : items) {
            QString text = expr(*item.expr);
            if (item.direction == OrderItem::Direction::Asc)
                text += QStringLiteral(" ASC");
            else if (item.direction == OrderItem::Direction::Desc)
                text += QStringLiteral(" DESC");
            if (item.nulls == OrderItem::Nulls::First)
                text += QStringLiteral(" NULLS FIRST");
            else if (item.nulls == OrderItem::Nulls::Last)
                text += QStringLiteral(" NULLS LAST");
            printed.append(text);
        }
        return printed.join(QStringLiteral(", "));
    }

    QString list(const std::vector<ExprPtr>& items)
    {
        QStringList printed;
        for (const ExprPtr& e : items)
            printed.append(expr(*e));
        return printed.join(QStringLiteral(", "));
    }

    // The child's text, in parentheses when it binds looser than the place needs.
    QString operandAt(const Expr& e, int needed)
    {
        const Printed p = print(e);
        return p.precedence < needed ? u'(' + p.text + u')' : p.text;
    }

    Printed print(const Expr& e)
    {
        switch (e.kind) {
        case Expr::Kind::Number:
            return {e.text, PrimaryLevel};
        case Expr::Kind::String:
            return {quoteString(e.text), PrimaryLevel};
        case Expr::Kind::Null:
            return {QStringLiteral("NULL"), PrimaryLevel};
        case Expr::Kind::Bind:
            return {u':' + e.text, PrimaryLevel};
        case Expr::Kind::Column:
            return {dotted(e.parts), PrimaryLevel};
        case Expr::Kind::Function:
            return {function(e), PrimaryLevel};
        case Expr::Kind::Unary:
            if (e.text == u"NOT")
                return {QStringLiteral("NOT ") + operandAt(*e.args[0], NotLevel), NotLevel};
        {
            // "- -a" must not print as "--a", which would start a comment.
            const QString operand = operandAt(*e.args[0], UnaryLevel);
            const bool separate = operand.startsWith(u'-') || operand.startsWith(u'+');
            return {e.text + (separate ? QStringLiteral(" ") : QString()) + operand, UnaryLevel};
        }
        case Expr::Kind::Binary: {
            const int level = binaryPrecedence(e.text);
            // Comparisons do not chain; other operators associate to the left.
            const bool comparison = level == EqualityLevel || level == RelationLevel;
            QString text = operandAt(*e.args[0], comparison ? level + 1 : level);
            const QString op = u' ' + e.text + u' ';
            for (size_t i = 1; i < e.args.size(); ++i)
                text += op + operandAt(*e.args[i], level + 1);
            return {text, level};
        }
        case Expr::Kind::Case: {
            QString text = QStringLiteral("CASE");
            if (e.operand)
                text += u' ' + expr(*e.operand);
            for (size_t i = 0; i < e.whens.size(); ++i)
                text += QStringLiteral(" WHEN ") + expr(*e.whens[i]) + QStringLiteral(" THEN ") + expr(*e.thens[i]);
            if (e.elseExpr)
                text += QStringLiteral(" ELSE ") + expr(*e.elseExpr);
            return {text + QStringLiteral(" END"), PrimaryLevel};
        }
        case Expr::Kind::Subquery:
            return {u'(' + query(*e.query) + u')', PrimaryLevel};
        case Expr::Kind::Exists:
            return {(e.negated ? QStringLiteral("NOT EXISTS (") : QStringLiteral("EXISTS (")) + query(*e.query) + u')',
                    PrimaryLevel};
        case Expr::Kind::InList:
        case Expr::Kind::InQuery: {
            QString text = operandAt(*e.args[0], EqualityLevel + 1) + (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
            if (e.kind == Expr::Kind::InQuery)
                text += query(*e.query);
            else
                text += list(std::vector<ExprPtr>(e.args.begin() + 1, e.args.end()));
            return {text + u')', EqualityLevel};
        }
        case Expr::Kind::Between:
            return {operandAt(*e.args[0], EqualityLevel + 1) + (e.negated ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN "))
                        + operandAt(*e.args[1], RelationLevel + 1) + QStringLiteral(" AND ")
                        + operandAt(*e.args[2], RelationLevel + 1),
                    EqualityLevel};
        case Expr::Kind::Like: {
            QString text = operandAt(*e.args[0], EqualityLevel + 1) + (e.negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE "))
                + operandAt(*e.args[1], EqualityLevel + 1);
            if (e.args.size() > 2)
                text += QStringLiteral(" ESCAPE ") + operandAt(*e.args[2], EqualityLevel + 1);
            return {text, EqualityLevel};
        }
        case Expr::Kind::IsNull:
            return {operandAt(*e.args[0], EqualityLevel + 1) + (e.negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL")),
                    EqualityLevel};
        case Expr::Kind::Cast:
            return {QStringLiteral("CAST(") + expr(*e.args[0]) + QStringLiteral(" AS ") + e.text + u')', PrimaryLevel};
        }
        return {};
    }

    QString function(const Expr& e)
    {
        QString text = (e.resolved ? e.text : dotted(e.parts)) + u'(';
        if (e.star)
            text += u'*';
        else
            text += (e.distinct ? QStringLiteral("DISTINCT ") : QString()) + list(e.args);
        text += u')';
        if (e.window) {
            QStringList parts;
            if (!e.window->partitionBy.empty())
                parts.append(QStringLiteral("PARTITION BY ") + list(e.window->partitionBy));
            if (!e.window->orderBy.empty())
                parts.append(QStringLiteral("ORDER BY ") + orderItems(e.window->orderBy));
            text += QStringLiteral(" OVER (") + parts.join(u' ') + u')';
        }
        return text;
    }
};

} // namespace

QString Printer::print(const Statement& statement)
{
    return Writer().statement(statement);
}

QString Printer::identifier(const QString& name)
{
    bool plain = !name.isEmpty() && !name.front().isDigit();
    for (const QChar c : name)
        plain = plain && ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_');
    const QByteArray utf8 = name.toUtf8();
    if (plain && !sqlite3_keyword_check(utf8.constData(), int(utf8.size())))
        return name;
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace r01::sql
