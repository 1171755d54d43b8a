#pragma once

#include <QIODevice>

namespace r01::data {
class DataSet;
}

namespace r01::cli {

// Writes every row of a dataset from its first record, columns in result order.
// CSV: a header row, NULL as an empty field, fields quoted when they need it.
// JSON: an array of objects keyed by column name; null, numbers as numbers,
// dates as "YYYY-MM-DD HH:MM:SS", blobs as base64 text.
enum class ResultFormat { Csv, Json };

void writeResult(data::DataSet& dataSet, ResultFormat format, QIODevice& out);

} // namespace r01::cli
