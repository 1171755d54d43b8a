#pragma once

#include "platform/data/FieldType.h"

namespace r01::data {

// A result column as the driver describes it, before the connection's rules apply.
struct SourceColumn {
    QString name;
    FieldType type = FieldType::Unknown;
    int precision = 0;
    int scale = 0;
};

// One rule of a connection's type mapping: a source type within a precision and
// scale range is delivered as the target type. Rules apply in order; the first match wins.
struct TypeMappingRule {
    static constexpr int Any = -1;  // an open end of a range

    FieldType source = FieldType::Unknown;
    int precisionMin = Any;
    int precisionMax = Any;
    int scaleMin = Any;
    int scaleMax = Any;
    FieldType target = FieldType::Unknown;

    bool matches(const SourceColumn& column) const;
};

} // namespace r01::data
