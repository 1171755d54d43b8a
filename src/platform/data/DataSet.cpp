#include "platform/data/DataSet.h"

#include "platform/core/Error.h"

namespace r01::data {

DataSet::DataSet() = default;

DataSet::~DataSet() = default;

Field* DataSet::findField(const QString& name)
{
    for (const auto& field : m_fields) {
        if (field->name().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name)
{
    if (Field* field = findField(name))
        return *field;
    throw FieldNotFound(name);
}

void DataSet::load(QList<FieldDef> defs, QList<QVariantList> rows)
{
    m_defs = std::move(defs);
    m_rows = std::move(rows);
    m_fields.clear();
    for (int i = 0; i < m_defs.size(); ++i)
        m_fields.push_back(std::make_unique<Field>(*this, i, m_defs[i].name, m_defs[i].type));
    m_active = true;
    first();
}

void DataSet::unload()
{
    m_active = false;
    m_fields.clear();
    m_defs.clear();
    m_rows.clear();
    m_current = 0;
    m_bof = m_eof = true;
}

void DataSet::moveTo(int index)
{
    m_current = m_rows.isEmpty() ? 0 : std::clamp(index, 0, int(m_rows.size()) - 1);
    m_bof = m_rows.isEmpty();
    m_eof = m_rows.isEmpty();
    recordMoved();
}

void DataSet::first()
{
    beforeMove();
    moveTo(0);
    m_bof = true;
}

void DataSet::last()
{
    beforeMove();
    moveTo(int(m_rows.size()) - 1);
    m_eof = true;
}

void DataSet::next()
{
    beforeMove();
    if (m_current + 1 < m_rows.size()) {
        moveTo(m_current + 1);
    } else {
        m_eof = true;
        m_bof = m_rows.isEmpty();
    }
}

void DataSet::prior()
{
    beforeMove();
    if (m_current > 0 && !m_rows.isEmpty()) {
        moveTo(m_current - 1);
    } else {
        m_bof = true;
        m_eof = m_rows.isEmpty();
    }
}

void DataSet::setRecNo(int recNo)
{
    beforeMove();
    moveTo(recNo - 1);
}

QVariant DataSet::currentValue(int column) const
{
    if (m_rows.isEmpty())
        return {};
    return m_rows[m_current].value(column);
}

void DataSet::setCurrentValue(int, const QVariant&)
{
    throw Error(QStringLiteral("Dataset not in edit mode"));
}

} // namespace r01::data
