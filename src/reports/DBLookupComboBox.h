#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace r01::data {
class DataSource;
}

namespace r01::reports {

// A drop-down list over a data source's rows that shows one field (ListField) and stands
// for another (KeyField). Choosing a row, by hand or by setting the key, positions the
// list's dataset on that row; a key no row holds shows nothing selected.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(data::DataSource* source);
    void setKeyField(const QString& name) { m_keyField = name; }
    void setListField(const QString& name);

    // The chosen row's key value; the last key set when no row holds it.
    QVariant keyValue() const { return m_keyValue; }
    void setKeyValue(const QVariant& value);

private:
    void listReset();
    void rowChosen(int row);
    int columnOf(const QString& name) const;

    QPointer<data::DataSource> m_source;
    QString m_keyField;
    QString m_listField;
    QVariant m_keyValue;
};

} // namespace r01::reports
