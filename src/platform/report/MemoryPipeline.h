#pragma once

#include "platform/report/Pipeline.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace r01::report {

// Rows held in memory under a list of field names; the pipeline for fixed data and tests.
class MemoryPipeline : public Pipeline {
public:
    explicit MemoryPipeline(QStringList fields = {}, std::vector<QVariantList> rows = {});

    void setRows(std::vector<QVariantList> rows) { m_rows = std::move(rows); }
    void appendRow(QVariantList row) { m_rows.push_back(std::move(row)); }

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    QVariant value(int row, const QString& field) const override;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
};

} // namespace r01::report
