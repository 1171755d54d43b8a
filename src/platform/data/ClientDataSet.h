#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>
#include <functional>

namespace r01::data {

class ClientDataSetObserver;
class Provider;

// All rows of a provider's query held in memory, kept in the order of the index
// fields (a stable ascending sort). Edits stay in memory; nothing is written back.
// open() after close() runs the provider again.
class ClientDataSet : public DataSet {
public:
    enum class State { Inactive, Browse, Edit };

    explicit ClientDataSet(Provider* provider = nullptr);
    ~ClientDataSet() override;

    Provider* provider() const { return m_provider; }
    void setProvider(Provider* provider) { m_provider = provider; }

    // Opening an active dataset does nothing.
    void open();
    void close();
    State state() const;

    // "A;B;C": sort keys in order; re-sorts at once when active, keeping the current record.
    QString indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& names);

    // Moves to the first record whose key fields ("A;B") equal the values; false
    // (and no move) when there is none. Numbers compare by value, whatever their type.
    bool locate(const QString& keyFields, const QVariantList& values);
    bool locate(const QString& keyField, const QVariant& value) { return locate(keyField, QVariantList{value}); }

    // Edit the current record through Field::setValue; post() keeps the change (and
    // refuses an empty required field), cancel() drops it. Moving to another record posts first.
    void edit();
    void post();
    void cancel();

    // Sets one column of every record, in memory, to what `value` makes of the record's
    // own value: one notice to the views (all rows changed, or a reset when the order
    // follows that column) where editing record by record moves to and announces each.
    // The current record stays current; an edit in progress is posted first.
    void setColumn(int column, const std::function<QVariant(const QVariant&)>& value);

    QVariant currentValue(int column) const override;
    void setCurrentValue(int column, const QVariant& value) override;

    void addObserver(ClientDataSetObserver* observer);
    void removeObserver(ClientDataSetObserver* observer);

protected:
    void beforeMove() override;
    void recordMoved() override;

private:
    QList<int> columnsOf(const QString& names);
    void sort();

    Provider* m_provider;
    QString m_indexFieldNames;
    bool m_editing = false;
    QVariantList m_editBuffer;
    QList<ClientDataSetObserver*> m_observers;
};

} // namespace r01::data
