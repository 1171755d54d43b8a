#pragma once

#include "platform/data/Field.h"

#include <QList>
#include <QVariant>
#include <memory>
#include <vector>

namespace r01::data {

struct FieldDef {
    QString name;
    FieldType type = FieldType::Unknown;
};

// Rows held in memory with a current record, and the fields that read it.
// bof() is true on the first record after first()/prior() could go no further;
// eof() after next() could go no further; both are true on an empty dataset.
// Fields are made anew at every open: look them up again rather than keep one.
class DataSet {
public:
    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    bool isActive() const { return m_active; }

    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index) { return *m_fields[std::size_t(index)]; }
    // Without regard to case; FieldNotFound when absent.
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    const QList<FieldDef>& fieldDefs() const { return m_defs; }
    const QList<QVariantList>& rows() const { return m_rows; }

    void first();
    void last();
    void next();
    void prior();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recordCount() const { return int(m_rows.size()); }
    // 1-based number of the current record; 0 when there is none.
    int recNo() const { return m_rows.isEmpty() ? 0 : m_current + 1; }
    void setRecNo(int recNo);

    // For Field: the current record's value, and a change to it (edit mode only).
    virtual QVariant currentValue(int column) const;
    virtual void setCurrentValue(int column, const QVariant& value);

protected:
    // Makes the dataset active on these rows, positioned on the first.
    void load(QList<FieldDef> defs, QList<QVariantList> rows);
    void unload();
    QList<QVariantList>& mutableRows() { return m_rows; }
    int currentIndex() const { return m_current; }
    void moveTo(int index);
    // Called before a navigation call moves the current record, and after it moved.
    virtual void beforeMove() {}
    virtual void recordMoved() {}

private:
    bool m_active = false;
    QList<FieldDef> m_defs;
    QList<QVariantList> m_rows;
    std::vector<std::unique_ptr<Field>> m_fields;
    int m_current = 0;
    bool m_bof = true;
    bool m_eof = true;
};

} // namespace r01::data
