#include "reports/DBLookupComboBox.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"

namespace r01::reports {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::rowChosen);
}

void DBLookupComboBox::setListSource(data::DataSource* source)
{
    m_source = source;
    setModel(source);
    connect(source, &QAbstractItemModel::modelReset, this, &DBLookupComboBox::listReset);
    listReset();
}

void DBLookupComboBox::setListField(const QString& name)
{
    m_listField = name;
    listReset();
}

int DBLookupComboBox::columnOf(const QString& name) const
{
    if (!m_source)
        return -1;
    for (int column = 0; column < m_source->columnCount(); ++column)
        if (m_source->headerData(column, Qt::Horizontal).toString().compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

void DBLookupComboBox::listReset()
{
    // The columns exist only while the dataset is open; the shown key follows them.
    const int column = columnOf(m_listField);
    if (column >= 0)
        setModelColumn(column);
    setKeyValue(m_keyValue);
}

void DBLookupComboBox::setKeyValue(const QVariant& value)
{
    m_keyValue = value;
    data::ClientDataSet* dataSet = m_source ? m_source->dataSet() : nullptr;
    const bool found = dataSet && dataSet->isActive() && !value.isNull() && columnOf(m_keyField) >= 0
                    && dataSet->locate(m_keyField, value);
    setCurrentIndex(found ? m_source->currentRow() : -1);
}

void DBLookupComboBox::rowChosen(int row)
{
    const int column = columnOf(m_keyField);
    if (!m_source || row < 0 || column < 0)
        return;
    m_source->setCurrentRow(row);
    m_keyValue = m_source->data(m_source->index(row, column), Qt::EditRole);
}

} // namespace r01::reports
