#pragma once

#include "platform/data/FieldType.h"

#include <QByteArray>
#include <QFlags>
#include <QString>

namespace r01::data {

class DataSet;

// What a provider's generated update statements do with a field, one bit each.
enum ProviderFlag : quint8 {
    pfInUpdate = 0x1,  // written by the generated insert and update statements
    pfInWhere = 0x2,   // compared in the generated WHERE clause
    pfInKey = 0x4,     // identifies the row
    pfHidden = 0x8,
};
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

// One column of a dataset, read on the dataset's current record. Values are null, a
// double, an int or qlonglong, a QDateTime, a QString or a QByteArray by dataType().
class Field {
public:
    Field(DataSet& owner, int index, QString name, FieldType type);

    QString name() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int index() const { return m_index; }

    // Null when there is no current record.
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    // Null reads as '' or 0. Text that is no number (or date) raises ConversionError.
    QString asString() const { return displayText(value(), m_type); }
    double asFloat() const;
    int asInteger() const;
    // Day-based date-time (days since 1899-12-30).
    double asDateTime() const;
    QByteArray asBytes() const;

    // Changes the current record's value; the dataset must be in edit mode.
    void setValue(const QVariant& value);

    ProviderFlags providerFlags() const { return m_providerFlags; }
    void setProviderFlags(ProviderFlags flags) { m_providerFlags = flags; }
    // A required field must not be empty when a record is posted.
    bool required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }

    // The text a value of this type shows: numbers in their shortest form with the
    // default locale's decimal point, dates as dd/MM/yyyy plus the time when there is one.
    static QString displayText(const QVariant& value, FieldType type);

private:
    DataSet& m_owner;
    int m_index;
    QString m_name;
    FieldType m_type;
    ProviderFlags m_providerFlags = {pfInUpdate, pfInWhere};
    bool m_required = false;
};

} // namespace r01::data
