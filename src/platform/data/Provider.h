#pragma once

#include "platform/data/DataSet.h"

namespace r01::data {

class Query;

// Hands a query's whole result to a client dataset: opens the query, takes every
// row, closes it again.
class Provider {
public:
    explicit Provider(Query& query) : m_query(query) {}

    Query& query() { return m_query; }

    struct Result {
        QList<FieldDef> fields;
        QList<QVariantList> rows;
    };
    Result fetchAll();

private:
    Query& m_query;
};

} // namespace r01::data
