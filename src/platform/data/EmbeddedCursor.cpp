#include "platform/data/EmbeddedCursor.h"

#include "platform/core/Error.h"
#include "platform/data/EmbeddedSession.h"
#include "platform/data/SqliteValue.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace r01::data {

namespace {

constexpr int kMaxPrecision = 38;
constexpr int kDefaultScale = 4;

SourceColumn numberWithoutPrecision()
{
    return {{}, FieldType::FmtBCD, kMaxPrecision, kDefaultScale};
}

// A declared type such as NUMBER(10,2), VARCHAR2(40), DATE or INTEGER; Unknown when not one of ours.
SourceColumn fromDeclaredType(const QString& declared)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_ ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?(?:BYTE|CHAR)?\s*\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(declared);
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).toUpper();
    const bool hasPrecision = match.hasCaptured(2);
    const int precision = match.captured(2).toInt();
    const int scale = match.captured(3).toInt();
    if (name == u"NUMBER" || name == u"NUMERIC" || name == u"DECIMAL") {
        if (!hasPrecision)
            return numberWithoutPrecision();
        if (scale > 0)
            return {{}, FieldType::FmtBCD, precision, scale};
        return {{}, FieldType::BCD, precision, 0};
    }
    if (name == u"INTEGER" || name == u"INT" || name == u"SMALLINT")
        return {{}, FieldType::BCD, kMaxPrecision, 0};
    if (name == u"FLOAT" || name == u"REAL" || name == u"DOUBLE" || name == u"DOUBLE PRECISION")
        return {{}, FieldType::Double, 0, 0};
    if (name == u"DATE" || name == u"DATETIME" || name == u"TIMESTAMP")
        return {{}, FieldType::DateTime, 0, 0};
    if (name == u"TEXT" || name == u"VARCHAR2" || name == u"VARCHAR" || name == u"CHAR" || name == u"NVARCHAR2"
        || name == u"NCHAR" || name == u"CLOB")
        return {{}, FieldType::Text, precision, 0};
    if (name == u"BLOB" || name == u"RAW" || name == u"LONG RAW")
        return {{}, FieldType::Blob, 0, 0};
    return {};
}

SourceColumn fromValueType(sql::ValueType type)
{
    switch (type) {
    case sql::ValueType::Number:
        return numberWithoutPrecision();
    case sql::ValueType::Text:
        return {{}, FieldType::Text, 0, 0};
    case sql::ValueType::Date:
        return {{}, FieldType::DateTime, 0, 0};
    case sql::ValueType::Unknown:
        break;
    }
    return {};
}

SourceColumn fromBoundValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return {{}, FieldType::DateTime, 0, 0};
    case QMetaType::QString:
        return {{}, FieldType::Text, 0, 0};
    case QMetaType::QByteArray:
        return {{}, FieldType::Blob, 0, 0};
    default:
        return value.isNull() ? SourceColumn{} : numberWithoutPrecision();
    }
}

SourceColumn fromStoredValue(int storageClass)
{
    switch (storageClass) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return numberWithoutPrecision();
    case SQLITE_BLOB:
        return {{}, FieldType::Blob, 0, 0};
    default:
        return {{}, FieldType::Text, 0, 0};
    }
}

} // namespace

EmbeddedCursor::EmbeddedCursor(EmbeddedSession& session, sqlite3_stmt* statement, QString sqliteSql,
                               QString context, const sql::Translation& translation, const BindValues& binds)
    : m_session(session), m_statement(statement), m_sqliteSql(std::move(sqliteSql)), m_context(std::move(context))
{
    try {
        step();
    } catch (...) {
        m_session.returnStatement(m_sqliteSql, m_statement);
        throw;
    }
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        SourceColumn column;
        if (const char* declared = sqlite3_column_decltype(m_statement, i))
            column = fromDeclaredType(QString::fromUtf8(declared));
        if (column.type == FieldType::Unknown && i < translation.columns.size()) {
            const sql::ResultColumn& known = translation.columns[i];
            column = known.bindName.isEmpty() ? fromValueType(known.type) : fromBoundValue(binds.value(known.bindName));
        }
        if (column.type == FieldType::Unknown)
            column = fromStoredValue(m_hasRow ? sqlite3_column_type(m_statement, i) : SQLITE_NULL);
        column.name = QString::fromUtf8(sqlite3_column_name(m_statement, i));
        m_columns.append(column);
    }
}

EmbeddedCursor::~EmbeddedCursor()
{
    m_session.returnStatement(m_sqliteSql, m_statement);
}

void EmbeddedCursor::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        m_hasRow = true;
    else if (rc == SQLITE_DONE)
        m_hasRow = false;
    else
        m_session.raise(rc, m_context);
}

bool EmbeddedCursor::fetch(QVariantList& row)
{
    if (!m_hasRow)
        return false;
    row.clear();
    row.reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        row.append(read(i));
    step();
    return true;
}

QVariant EmbeddedCursor::read(int column) const
{
    try {
        return toFieldValue(sqlite::columnValue(m_statement, column), m_columns[column].type);
    } catch (const ConversionError& e) {
        throw DatabaseError::platform(DatabaseError::Category::Data,
                                      QStringLiteral("Column %1: %2").arg(m_columns[column].name, e.text()), m_context);
    }
}

} // namespace r01::data
