#pragma once

#include <QVariant>

namespace r01::data {

// The order of field values: null before anything, numbers numerically (NaN after
// every number, equal only to NaN), text by Unicode code point, dates chronologically.
// Negative, zero or positive.
int compareValues(const QVariant& a, const QVariant& b);

} // namespace r01::data
