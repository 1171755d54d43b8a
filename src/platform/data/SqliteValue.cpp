#include "platform/data/SqliteValue.h"

#include "platform/core/DayDate.h"

#include <QDateTime>
#include <sqlite3.h>

namespace r01::data::sqlite {

namespace {

QString text(const unsigned char* data, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), bytes);
}

// The value in the form SQLite stores it: one of null, qlonglong, double, QString, QByteArray.
QVariant storable(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QDateTime:
        return daydate::toDbText(value.toDateTime());
    case QMetaType::QDate:
        return daydate::toDbText(value.toDate().startOfDay());
    default: {
        const QString asText = value.toString();
        return asText.isEmpty() ? QVariant() : QVariant(asText);
    }
    }
}

} // namespace

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    }
    default:
        return {};
    }
}

QVariant argumentValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return text(sqlite3_value_text(value), sqlite3_value_bytes(value));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    default:
        return {};
    }
}

int bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    const QVariant v = storable(value);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, v.toDouble());
    case QMetaType::QString: {
        const QByteArray utf8 = v.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_null(statement, index);
    }
}

void setResult(sqlite3_context* context, const QVariant& value)
{
    const QVariant v = storable(value);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        sqlite3_result_int64(context, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(context, v.toDouble());
        break;
    case QMetaType::QString: {
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_result_text64(context, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_result_null(context);
    }
}

} // namespace r01::data::sqlite
