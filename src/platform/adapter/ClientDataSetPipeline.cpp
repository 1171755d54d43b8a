#include "platform/adapter/ClientDataSetPipeline.h"

#include "platform/core/Error.h"
#include "platform/data/ClientDataSet.h"

namespace r01::report {

int ClientDataSetPipeline::rowCount() const
{
    return m_dataSet.isActive() ? m_dataSet.recordCount() : 0;
}

QVariant ClientDataSetPipeline::value(int row, const QString& field) const
{
    const QList<data::FieldDef>& defs = m_dataSet.fieldDefs();
    for (qsizetype column = 0; column < defs.size(); ++column) {
        if (defs[column].name.compare(field, Qt::CaseInsensitive) == 0)
            return m_dataSet.rows().value(row).value(column);
    }
    throw FieldNotFound(field);
}

} // namespace r01::report
