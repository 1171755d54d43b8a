#include "platform/data/ClientDataSet.h"

#include "platform/core/Error.h"
#include "platform/data/ClientDataSetObserver.h"
#include "platform/data/Provider.h"
#include "platform/data/ValueOrder.h"

#include <algorithm>
#include <numeric>

namespace r01::data {

ClientDataSet::ClientDataSet(Provider* provider) : m_provider(provider) {}

ClientDataSet::~ClientDataSet()
{
    const auto observers = m_observers;
    for (ClientDataSetObserver* observer : observers)
        observer->destroyed(*this);
}

ClientDataSet::State ClientDataSet::state() const
{
    if (!isActive())
        return State::Inactive;
    return m_editing ? State::Edit : State::Browse;
}

void ClientDataSet::open()
{
    if (isActive())
        return;
    if (!m_provider)
        throw Error(QStringLiteral("Client dataset has no provider"));
    Provider::Result result = m_provider->fetchAll();
    for (ClientDataSetObserver* observer : m_observers)
        observer->aboutToReset(*this);
    load(std::move(result.fields), std::move(result.rows));
    try {
        sort();
    } catch (...) {
        unload();
        for (ClientDataSetObserver* observer : m_observers)
            observer->reset(*this);
        throw;
    }
    first();
    for (ClientDataSetObserver* observer : m_observers)
        observer->reset(*this);
}

void ClientDataSet::close()
{
    for (ClientDataSetObserver* observer : m_observers)
        observer->aboutToReset(*this);
    m_editing = false;
    m_editBuffer.clear();
    unload();
    for (ClientDataSetObserver* observer : m_observers)
        observer->reset(*this);
}

void ClientDataSet::setIndexFieldNames(const QString& names)
{
    m_indexFieldNames = names;
    if (!isActive())
        return;
    if (m_editing)
        post();
    for (ClientDataSetObserver* observer : m_observers)
        observer->aboutToReset(*this);
    sort();
    for (ClientDataSetObserver* observer : m_observers)
        observer->reset(*this);
}

QList<int> ClientDataSet::columnsOf(const QString& names)
{
    QList<int> columns;
    const QStringList parts = names.split(u';', Qt::SkipEmptyParts);
    for (const QString& part : parts)
        columns.append(fieldByName(part.trimmed()).index());
    return columns;
}

void ClientDataSet::sort()
{
    const QList<int> keys = columnsOf(m_indexFieldNames);
    if (keys.isEmpty() || isEmpty())
        return;
    QList<QVariantList>& rows = mutableRows();
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int key : keys) {
            const int c = compareValues(rows[a].value(key), rows[b].value(key));
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    const int current = currentIndex();
    QList<QVariantList> sorted;
    sorted.reserve(rows.size());
    int newCurrent = 0;
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(rows[order[i]]);
        if (order[i] == current)
            newCurrent = i;
    }
    rows = std::move(sorted);
    moveTo(newCurrent);
}

bool ClientDataSet::locate(const QString& keyFields, const QVariantList& values)
{
    const QList<int> keys = columnsOf(keyFields);
    if (keys.size() != values.size())
        throw Error(QStringLiteral("Locate needs one value per key field"));
    const QList<QVariantList>& all = rows();
    for (int r = 0; r < all.size(); ++r) {
        bool match = true;
        for (int k = 0; k < keys.size() && match; ++k)
            match = compareValues(all[r].value(keys[k]), values[k]) == 0;
        if (match) {
            setRecNo(r + 1);
            return true;
        }
    }
    return false;
}

void ClientDataSet::edit()
{
    if (!isActive() || isEmpty())
        throw Error(QStringLiteral("Cannot edit: the dataset has no current record"));
    if (m_editing)
        return;
    m_editBuffer = rows()[currentIndex()];
    m_editing = true;
}

void ClientDataSet::post()
{
    if (!m_editing)
        return;
    for (int column = 0; column < fieldCount(); ++column) {
        if (field(column).required() && m_editBuffer.value(column).isNull())
            throw Error(QStringLiteral("Field '%1' must have a value").arg(field(column).name()));
    }
    m_editing = false;
    const int index = currentIndex();
    mutableRows()[index] = std::exchange(m_editBuffer, {});
    if (m_indexFieldNames.trimmed().isEmpty()) {
        for (ClientDataSetObserver* observer : m_observers)
            observer->recordsChanged(*this, index, index);
        return;
    }
    for (ClientDataSetObserver* observer : m_observers)
        observer->aboutToReset(*this);
    sort();
    for (ClientDataSetObserver* observer : m_observers)
        observer->reset(*this);
}

void ClientDataSet::setColumn(int column, const std::function<QVariant(const QVariant&)>& value)
{
    if (!isActive() || isEmpty())
        return;
    post();
    const bool reorders = columnsOf(m_indexFieldNames).contains(column);
    if (reorders) {
        for (ClientDataSetObserver* observer : m_observers)
            observer->aboutToReset(*this);
    }
    QList<QVariantList>& all = mutableRows();
    for (QVariantList& row : all)
        row[column] = value(row.value(column));
    if (reorders) {
        sort();
        for (ClientDataSetObserver* observer : m_observers)
            observer->reset(*this);
        return;
    }
    for (ClientDataSetObserver* observer : m_observers)
        observer->recordsChanged(*this, 0, int(all.size()) - 1);
}

void ClientDataSet::cancel()
{
    m_editing = false;
    m_editBuffer.clear();
}

QVariant ClientDataSet::currentValue(int column) const
{
    return m_editing ? m_editBuffer.value(column) : DataSet::currentValue(column);
}

void ClientDataSet::setCurrentValue(int column, const QVariant& value)
{
    if (!m_editing)
        DataSet::setCurrentValue(column, value);
    m_editBuffer[column] = value;
}

void ClientDataSet::addObserver(ClientDataSetObserver* observer)
{
    if (!m_observers.contains(observer))
        m_observers.append(observer);
}

void ClientDataSet::removeObserver(ClientDataSetObserver* observer)
{
    m_observers.removeAll(observer);
}

void ClientDataSet::beforeMove()
{
    post();
}

void ClientDataSet::recordMoved()
{
    for (ClientDataSetObserver* observer : m_observers)
        observer->recordMoved(*this);
}

} // namespace r01::data
