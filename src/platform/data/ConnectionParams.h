#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace r01::data {

// A connection's ordered NAME=VALUE parameter list. Names compare without regard
// to case; setting an existing name keeps its place, a new one goes last.
class ConnectionParams {
public:
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    void clear() { m_items.clear(); }
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    // The value of name; empty when absent.
    QString value(const QString& name) const;
    int count() const { return int(m_items.size()); }
    // The parameters as "NAME=VALUE" lines, in order.
    QStringList toStringList() const;

private:
    int indexOf(const QString& name) const;

    QList<QPair<QString, QString>> m_items;
};

} // namespace r01::data
