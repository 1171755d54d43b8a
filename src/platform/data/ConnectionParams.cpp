#include "platform/data/ConnectionParams.h"

namespace r01::data {

int ConnectionParams::indexOf(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ConnectionParams::set(const QString& name, const QString& value)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({name, value});
}

void ConnectionParams::remove(const QString& name)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items.removeAt(i);
}

QString ConnectionParams::value(const QString& name) const
{
    const int i = indexOf(name);
    return i >= 0 ? m_items[i].second : QString();
}

QStringList ConnectionParams::toStringList() const
{
    QStringList lines;
    for (const auto& [name, value] : m_items)
        lines.append(name + u'=' + value);
    return lines;
}

} // namespace r01::data
