#include "platform/data/OracleSession.h"

#include "platform/core/Error.h"
#include "platform/data/ServerName.h"
#include "platform/sql/SecretRedaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace r01::data {

namespace {

using Category = DatabaseError::Category;

// The server's number is the Oracle error number (none when the driver gives no number).
DatabaseError sqlError(const QSqlError& error, Category category, const QString& context)
{
    return DatabaseError::server(category, error.nativeErrorCode().toInt(), error.text(), context);
}

SourceColumn sourceColumn(const QSqlField& field)
{
    SourceColumn column{field.name(), FieldType::Text, 0, 0};
    switch (field.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // Qt reports a NUMBER's precision as the length and its scale as the precision.
        const int precision = field.length() > 0 ? field.length() : 38;
        const int scale = field.precision() > 0 ? field.precision() : 0;
        if (field.length() <= 0)
            column = {field.name(), FieldType::FmtBCD, 38, 4};
        else
            column = {field.name(), scale > 0 ? FieldType::FmtBCD : FieldType::BCD, precision, scale};
        break;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        column.type = FieldType::DateTime;
        break;
    case QMetaType::QByteArray:
        column.type = FieldType::Blob;
        break;
    default:
        break;
    }
    return column;
}

class OracleCursor final : public DriverCursor {
public:
    OracleCursor(QSqlQuery&& query, QString context) : m_query(std::move(query)), m_context(std::move(context))
    {
        const QSqlRecord record = m_query.record();
        for (int i = 0; i < record.count(); ++i)
            m_columns.append(sourceColumn(record.field(i)));
    }

    const QList<SourceColumn>& columns() const override { return m_columns; }

    bool fetch(QVariantList& row) override
    {
        if (!m_query.next()) {
            if (m_query.lastError().isValid())
                throw sqlError(m_query.lastError(), Category::Internal, m_context);
            return false;
        }
        row.clear();
        for (int i = 0; i < m_columns.size(); ++i)
            row.append(m_query.value(i));
        return true;
    }

private:
    QSqlQuery m_query;
    QString m_context;
    QList<SourceColumn> m_columns;
};

} // namespace

OracleSession::OracleSession(const QString& connectString, const QString& user, const QString& password)
{
    static std::atomic<int> sequence{0};
    m_connectionName = QStringLiteral("r01-oracle-%1").arg(++sequence);
    const QString driver = QSqlDatabase::isDriverAvailable(QStringLiteral("QOCI")) ? QStringLiteral("QOCI")
                           : QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")) ? QStringLiteral("QODBC")
                                                                                       : QString();
    if (driver.isEmpty())
        throw DatabaseError::platform(Category::Connection,
                                      QStringLiteral("Cannot connect to '%1': no Oracle driver is installed "
                                           "(the Qt SQL drivers QOCI and QODBC are both missing)")
                                .arg(ServerName::shown(connectString)));
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_connectionName);
    db.setDatabaseName(connectString);
    db.setUserName(user);
    db.setPassword(password);
    if (!db.open()) {
        const DatabaseError error = sqlError(db.lastError(), Category::Connection, {});
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw error;
    }
}

OracleSession::~OracleSession()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<DriverCursor> OracleSession::execute(const QString& statement, const BindValues& binds)
{
    // What an error may show of the statement: a SET ROLE password never.
    const QString context = sql::SecretRedaction::redacted(statement);
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw sqlError(query.lastError(), Category::Syntax, context);
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it) {
        const bool emptyText = it->typeId() == QMetaType::QString && it->toString().isEmpty();
        query.bindValue(u':' + it.key(), emptyText ? QVariant(QMetaType(QMetaType::QString)) : it.value());
    }
    if (!query.exec())
        throw sqlError(query.lastError(), Category::Internal, context);
    return std::make_unique<OracleCursor>(std::move(query), context);
}

} // namespace r01::data
