#pragma once

#include <QString>
#include <QVariant>

namespace r01::data {

// A named, typed statement parameter. Setting a value also sets the type; a
// parameter never set has no value, and running the statement then fails naming it.
class Param {
public:
    enum class Type { Unknown, Float, Integer, Text, Date, DateTime };

    explicit Param(QString name) : m_name(std::move(name)) {}

    QString name() const { return m_name; }
    Type type() const { return m_type; }
    bool isSet() const { return m_set; }
    bool isNull() const { return m_value.isNull(); }
    QVariant value() const { return m_value; }

    void setAsFloat(double value);
    void setAsInteger(int value);
    void setAsString(const QString& value);
    // Day-based date-times; a date keeps only the whole day.
    void setAsDate(double days);
    void setAsDateTime(double days);
    // A value of the given type: a number, text, QDate/QDateTime (or day-based number
    // for dates), or null.
    void setValue(const QVariant& value, Type type);
    // The type follows the value: a number is Float (Integer for whole types), a
    // QString Text, a QDate Date, a QDateTime DateTime.
    void setValue(const QVariant& value);
    void clear();

    // The value as the driver binds it: double, qlonglong, QString, QDateTime or null.
    QVariant bindValue() const;

private:
    QString m_name;
    Type m_type = Type::Unknown;
    QVariant m_value;
    bool m_set = false;
};

} // namespace r01::data
