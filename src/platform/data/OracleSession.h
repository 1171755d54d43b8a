#pragma once

#include "platform/data/DriverSession.h"

namespace r01::data {

// A session on a real Oracle server through Qt Sql: the "QOCI" driver, else "QODBC"
// with an Oracle ODBC driver. Statements go unchanged, binds by name.
class OracleSession final : public DriverSession {
public:
    // Connects; raises DatabaseError (Category::Connection when no driver is installed).
    OracleSession(const QString& connectString, const QString& user, const QString& password);
    ~OracleSession() override;
    OracleSession(const OracleSession&) = delete;
    OracleSession& operator=(const OracleSession&) = delete;

    std::unique_ptr<DriverCursor> execute(const QString& statement, const BindValues& binds) override;

private:
    QString m_connectionName;
};

} // namespace r01::data
