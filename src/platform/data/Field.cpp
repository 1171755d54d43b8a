#include "platform/data/Field.h"

#include "platform/core/DayDate.h"
#include "platform/core/Error.h"
#include "platform/data/DataSet.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace r01::data {

Field::Field(DataSet& owner, int index, QString name, FieldType type)
    : m_owner(owner), m_index(index), m_name(std::move(name)), m_type(type) {}

QVariant Field::value() const
{
    return m_owner.currentValue(m_index);
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QByteArray)
        throw ConversionError(QStringLiteral("Field '%1' cannot be read as a number").arg(m_name));
    try {
        return toFieldValue(v, FieldType::Double).toDouble();
    } catch (const ConversionError&) {
        bool ok = false;
        const double localised = QLocale().toDouble(v.toString().trimmed(), &ok);
        if (!ok)
            throw;
        return localised;
    }
}

int Field::asInteger() const
{
    return int(std::llround(asFloat()));
}

double Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QByteArray)
        throw ConversionError(QStringLiteral("Field '%1' cannot be read as a date").arg(m_name));
    return daydate::fromDateTime(toFieldValue(v, FieldType::DateTime).toDateTime());
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : asString().toUtf8();
}

void Field::setValue(const QVariant& value)
{
    m_owner.setCurrentValue(m_index, toFieldValue(value, m_type));
}

QString Field::displayText(const QVariant& value, FieldType type)
{
    if (value.isNull())
        return {};
    if (isNumericType(type) || value.typeId() == QMetaType::Double) {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'g', 15);
    }
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        const bool withTime = dateTime.time() != QTime(0, 0);
        return dateTime.toString(withTime ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : QStringLiteral("dd/MM/yyyy"));
    }
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

} // namespace r01::data
