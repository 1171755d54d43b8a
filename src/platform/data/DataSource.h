#pragma once

#include "platform/data/ClientDataSetObserver.h"

#include <QAbstractTableModel>

namespace r01::data {

// A table model over a client dataset for views: one row per record, one column per
// field (headers are the field names), DisplayRole the field's text, EditRole its
// value. Follows the dataset's current record and resets when it opens, closes or resorts.
class DataSource : public QAbstractTableModel, private ClientDataSetObserver {
    Q_OBJECT
public:
    explicit DataSource(ClientDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    ClientDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(ClientDataSet* dataSet);

    // The current record's row; -1 when there is none.
    int currentRow() const;
    // Makes row the dataset's current record.
    void setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void currentRowChanged(int row);

private:
    void aboutToReset(ClientDataSet&) override;
    void reset(ClientDataSet&) override;
    void recordMoved(ClientDataSet&) override;
    void recordsChanged(ClientDataSet&, int first, int last) override;
    void destroyed(ClientDataSet&) override;
    // Emits currentRowChanged when the current row moved (or always, after a reset).
    void followCurrent(bool always);

    ClientDataSet* m_dataSet = nullptr;
    int m_lastRow = -1;
};

} // namespace r01::data
