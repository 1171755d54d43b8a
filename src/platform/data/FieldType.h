#pragma once

#include <QVariant>

namespace r01::data {

// The data type of a result column. BCD and FmtBCD are the exact-decimal kinds a
// driver reports for NUMBER columns; the connection's type-mapping rules turn them
// into what the fields deliver (Double or a small integer by default).
enum class FieldType {
    Unknown,
    Text,
    Double,
    SByte,
    Int16,
    Int32,
    Int64,
    BCD,
    FmtBCD,
    DateTime,
    DateTimeStamp,
    Blob,
};

bool isNumericType(FieldType type);
bool isDateTimeType(FieldType type);

// A driver's raw value (number, text, QDateTime, bytes or null) as a field of
// the given type holds it: double, int, qlonglong, QDateTime, QString or QByteArray.
// Text that is no number or date raises ConversionError.
QVariant toFieldValue(const QVariant& raw, FieldType type);

} // namespace r01::data
