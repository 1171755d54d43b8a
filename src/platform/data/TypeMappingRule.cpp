#include "platform/data/TypeMappingRule.h"

namespace r01::data {

namespace {
bool inRange(int value, int min, int max)
{
    return (min == TypeMappingRule::Any || value >= min) && (max == TypeMappingRule::Any || value <= max);
}
} // namespace

bool TypeMappingRule::matches(const SourceColumn& column) const
{
    return column.type == source && inRange(column.precision, precisionMin, precisionMax)
        && inRange(column.scale, scaleMin, scaleMax);
}

} // namespace r01::data
