#include "platform/report/MemoryPipeline.h"

#include "platform/core/Error.h"

namespace r01::report {

MemoryPipeline::MemoryPipeline(QStringList fields, std::vector<QVariantList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
{
}

QVariant MemoryPipeline::value(int row, const QString& field) const
{
    qsizetype column = 0;
    while (column < m_fields.size() && m_fields.at(column).compare(field, Qt::CaseInsensitive) != 0)
        ++column;
    if (column == m_fields.size())
        throw FieldNotFound(field);
    const QVariantList& values = m_rows.at(static_cast<std::size_t>(row));
    return column < values.size() ? values.at(column) : QVariant();
}

} // namespace r01::report
