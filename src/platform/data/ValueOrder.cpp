#include "platform/data/ValueOrder.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace r01::data {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// UTF-16 code-unit order puts U+E000..U+FFFF after the surrogate pairs; shifting both
// ranges at the first difference gives code-point order without decoding the strings.
int compareCodePoints(QStringView a, QStringView b)
{
    const auto fix = [](char16_t c) { return c >= 0xD800 ? (c >= 0xE000 ? c - 0x800 : c + 0x2000) : int(c); };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return fix(x) < fix(y) ? -1 : 1;
    }
    return threeWay(a.size(), b.size());
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return threeWay(!a.isNull(), !b.isNull());
    if (isNumber(a) && isNumber(b)) {
        // NaN after every number and equal to itself, so that sorting keeps a strict
        // weak order and a search for NaN never meets a number.
        const double x = a.toDouble();
        const double y = b.toDouble();
        if (std::isnan(x) || std::isnan(y))
            return threeWay(std::isnan(x), std::isnan(y));
        return threeWay(x, y);
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return threeWay(a.toDateTime(), b.toDateTime());
    if (a.typeId() == QMetaType::QByteArray && b.typeId() == QMetaType::QByteArray)
        return threeWay(a.toByteArray(), b.toByteArray());
    return compareCodePoints(a.toString(), b.toString());
}

} // namespace r01::data
