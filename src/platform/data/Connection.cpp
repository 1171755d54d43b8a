#include "platform/data/Connection.h"

#include "platform/core/Error.h"
#include "platform/data/EmbeddedSession.h"
#include "platform/data/OracleSession.h"
#include "platform/sql/SecretRedaction.h"

namespace r01::data {

Connection::Connection() = default;

Connection::~Connection() = default;

FieldType Connection::deliveredType(const SourceColumn& column) const
{
    for (const TypeMappingRule& rule : m_mapRules) {
        if (rule.matches(column))
            return rule.target;
    }
    if (column.type == FieldType::BCD || column.type == FieldType::FmtBCD)
        return FieldType::Double;
    return column.type;
}

void Connection::open()
{
    if (isConnected())
        return;
    if (m_beforeConnect)
        m_beforeConnect(*this);
    const QString db = database();
    if (EmbeddedSession::handles(db))
        m_session = std::make_unique<EmbeddedSession>(db, userName(), password(), m_catalogue);
    else
        m_session = std::make_unique<OracleSession>(db, userName(), password());
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Connection::close()
{
    m_session.reset();
}

std::unique_ptr<DriverCursor> Connection::execute(const QString& statement, const BindValues& binds)
{
    if (!m_session)
        throw DatabaseError::platform(DatabaseError::Category::Connection,
                                      QStringLiteral("Connection '%1' is not open").arg(m_connectionName),
                                      sql::SecretRedaction::redacted(statement));
    return m_session->execute(statement, binds);
}

} // namespace r01::data
