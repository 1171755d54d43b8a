#include "platform/data/FieldType.h"

#include "platform/core/DayDate.h"
#include "platform/core/Error.h"

#include <QLocale>
#include <cmath>

namespace r01::data {

bool isNumericType(FieldType type)
{
    switch (type) {
    case FieldType::Double:
    case FieldType::SByte:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::BCD:
    case FieldType::FmtBCD:
        return true;
    default:
        return false;
    }
}

bool isDateTimeType(FieldType type)
{
    return type == FieldType::DateTime || type == FieldType::DateTimeStamp;
}

namespace {

double rawToDouble(const QVariant& raw)
{
    if (raw.typeId() == QMetaType::QString) {
        bool ok = false;
        const double value = QLocale::c().toDouble(raw.toString().trimmed(), &ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid number").arg(raw.toString()));
        return value;
    }
    if (raw.typeId() == QMetaType::QDateTime)
        return daydate::fromDateTime(raw.toDateTime());
    bool ok = false;
    const double value = raw.toDouble(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("Value cannot be read as a number"));
    return value;
}

QDateTime rawToDateTime(const QVariant& raw)
{
    if (raw.typeId() == QMetaType::QDateTime)
        return raw.toDateTime();
    if (raw.typeId() == QMetaType::QDate)
        return raw.toDate().startOfDay();
    if (raw.typeId() == QMetaType::QString) {
        const QString text = raw.toString();
        QDateTime value = daydate::parseDbText(text);
        if (!value.isValid())
            value = QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
        if (!value.isValid())
            throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text));
        return value;
    }
    return daydate::toDateTime(rawToDouble(raw));
}

} // namespace

QVariant toFieldValue(const QVariant& raw, FieldType type)
{
    if (raw.isNull())
        return {};
    switch (type) {
    case FieldType::Double:
    case FieldType::BCD:
    case FieldType::FmtBCD:
        return rawToDouble(raw);
    case FieldType::SByte:
    case FieldType::Int16:
    case FieldType::Int32:
        return int(std::llround(rawToDouble(raw)));
    case FieldType::Int64:
        return qlonglong(std::llround(rawToDouble(raw)));
    case FieldType::DateTime:
    case FieldType::DateTimeStamp:
        return rawToDateTime(raw);
    case FieldType::Blob:
        return raw.typeId() == QMetaType::QByteArray ? raw : QVariant(raw.toString().toUtf8());
    case FieldType::Text:
        if (raw.typeId() == QMetaType::QString)
            return raw;
        if (raw.typeId() == QMetaType::QDateTime)
            return daydate::toDbText(raw.toDateTime());
        if (raw.typeId() == QMetaType::QByteArray)
            return QString::fromUtf8(raw.toByteArray());
        return raw.toString();
    case FieldType::Unknown:
        break;
    }
    return raw;
}

} // namespace r01::data
