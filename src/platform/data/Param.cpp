#include "platform/data/Param.h"

#include "platform/core/DayDate.h"

#include <QDateTime>

namespace r01::data {

namespace {

QDateTime asDateTime(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return daydate::parseDbText(value.toString());
    default:
        return daydate::toDateTime(value.toDouble());
    }
}

} // namespace

void Param::setAsFloat(double value)
{
    setValue(value, Type::Float);
}

void Param::setAsInteger(int value)
{
    setValue(value, Type::Integer);
}

void Param::setAsString(const QString& value)
{
    setValue(value, Type::Text);
}

void Param::setAsDate(double days)
{
    setValue(days, Type::Date);
}

void Param::setAsDateTime(double days)
{
    setValue(days, Type::DateTime);
}

void Param::setValue(const QVariant& value, Type type)
{
    m_type = type;
    m_value = value;
    m_set = true;
}

void Param::setValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        setValue(value, Type::Integer);
        break;
    case QMetaType::QString:
        setValue(value, Type::Text);
        break;
    case QMetaType::QDate:
        setValue(value, Type::Date);
        break;
    case QMetaType::QDateTime:
        setValue(value, Type::DateTime);
        break;
    default:
        setValue(value, value.canConvert<double>() ? Type::Float : Type::Unknown);
    }
}

void Param::clear()
{
    m_type = Type::Unknown;
    m_value = QVariant();
    m_set = false;
}

QVariant Param::bindValue() const
{
    if (m_value.isNull())
        return {};
    switch (m_type) {
    case Type::Float:
        return m_value.toDouble();
    case Type::Integer:
        return m_value.toLongLong();
    case Type::Text:
        return m_value.toString();
    case Type::Date:
        return asDateTime(m_value).date().startOfDay();
    case Type::DateTime:
        return asDateTime(m_value);
    case Type::Unknown:
        break;
    }
    return m_value;
}

} // namespace r01::data
