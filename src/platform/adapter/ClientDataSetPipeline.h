#pragma once

#include "platform/report/Pipeline.h"

namespace r01::data {
class ClientDataSet;
}

namespace r01::report {

// The report engine's view of a client dataset: its rows in index order, read live
// (a reopened dataset is seen at once), fields by name without regard to case. Values
// pass as the dataset holds them: dates as QDateTime, numbers as double or int, text
// as QString, NULL as a null QVariant. A closed dataset has no rows.
class ClientDataSetPipeline : public Pipeline {
public:
    explicit ClientDataSetPipeline(const data::ClientDataSet& dataSet) : m_dataSet(dataSet) {}

    int rowCount() const override;
    QVariant value(int row, const QString& field) const override;

private:
    const data::ClientDataSet& m_dataSet;
};

} // namespace r01::report
