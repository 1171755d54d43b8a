#include "platform/data/DataSource.h"

#include "platform/data/ClientDataSet.h"

namespace r01::data {

DataSource::DataSource(ClientDataSet* dataSet, QObject* parent) : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void DataSource::setDataSet(ClientDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    beginResetModel();
    if (m_dataSet)
        m_dataSet->removeObserver(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addObserver(this);
    endResetModel();
    followCurrent(true);
}

int DataSource::currentRow() const
{
    if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->isEmpty())
        return -1;
    return m_dataSet->recNo() - 1;
}

void DataSource::setCurrentRow(int row)
{
    if (m_dataSet && row >= 0 && row < rowCount())
        m_dataSet->setRecNo(row + 1);
}

int DataSource::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dataSet || !m_dataSet->isActive())
        return 0;
    return m_dataSet->recordCount();
}

int DataSource::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dataSet || !m_dataSet->isActive())
        return 0;
    return m_dataSet->fieldCount();
}

QVariant DataSource::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const bool current = index.row() == currentRow();
    const QVariant value = current ? m_dataSet->currentValue(index.column())
                                   : m_dataSet->rows()[index.row()].value(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return Field::displayText(value, m_dataSet->fieldDefs()[index.column()].type);
    case Qt::EditRole:
        return value;
    default:
        return {};
    }
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_dataSet->fieldDefs()[section].name;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DataSource::aboutToReset(ClientDataSet&)
{
    beginResetModel();
}

void DataSource::reset(ClientDataSet&)
{
    endResetModel();
    followCurrent(true);
}

void DataSource::recordMoved(ClientDataSet&)
{
    followCurrent(false);
}

void DataSource::followCurrent(bool always)
{
    const int row = currentRow();
    if (row == m_lastRow && !always)
        return;
    m_lastRow = row;
    emit currentRowChanged(row);
}

void DataSource::recordsChanged(ClientDataSet&, int first, int last)
{
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void DataSource::destroyed(ClientDataSet&)
{
    beginResetModel();
    m_dataSet = nullptr;
    endResetModel();
    followCurrent(true);
}

} // namespace r01::data
