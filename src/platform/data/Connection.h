#pragma once

#include "platform/data/Catalogue.h"
#include "platform/data/ConnectionParams.h"
#include "platform/data/DriverSession.h"
#include "platform/data/TypeMappingRule.h"

#include <functional>
#include <memory>

namespace r01::data {

// A database connection: driver id, name, an ordered parameter list, connect
// handlers and the type-mapping rules for result columns. Each statement commits on
// its own; there are no explicit transactions. A DATABASE that is a file: URI or a
// directory holding server.db opens the embedded stand-in; anything else is an Oracle
// connect string, even where a folder of that name exists.
class Connection {
public:
    using Handler = std::function<void(Connection&)>;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString driverId() const { return m_driverId; }
    void setDriverId(const QString& id) { m_driverId = id; }
    QString connectionName() const { return m_connectionName; }
    void setConnectionName(const QString& name) { m_connectionName = name; }
    // Nobody is ever prompted here: the flag is kept for the stored settings only.
    bool loginPrompt() const { return m_loginPrompt; }
    void setLoginPrompt(bool prompt) { m_loginPrompt = prompt; }
    // Each statement commits on its own.
    bool autoCommit() const { return true; }

    ConnectionParams& params() { return m_params; }
    const ConnectionParams& params() const { return m_params; }
    // The DATABASE, USER_NAME and PASSWORD parameters.
    QString database() const { return m_params.value(QStringLiteral("DATABASE")); }
    void setDatabase(const QString& database) { m_params.set(QStringLiteral("DATABASE"), database); }
    QString userName() const { return m_params.value(QStringLiteral("USER_NAME")); }
    void setUserName(const QString& user) { m_params.set(QStringLiteral("USER_NAME"), user); }
    QString password() const { return m_params.value(QStringLiteral("PASSWORD")); }
    void setPassword(const QString& password) { m_params.set(QStringLiteral("PASSWORD"), password); }

    void setBeforeConnect(Handler handler) { m_beforeConnect = std::move(handler); }
    void setAfterConnect(Handler handler) { m_afterConnect = std::move(handler); }

    // Applied in order to every result column; the first match wins. BCD and FmtBCD
    // columns that no rule matches are delivered as Double.
    QList<TypeMappingRule>& mapRules() { return m_mapRules; }
    FieldType deliveredType(const SourceColumn& column) const;

    // The server objects the embedded stand-in offers (schemas, functions, checks).
    void setServerObjects(std::shared_ptr<const Catalogue> catalogue) { m_catalogue = std::move(catalogue); }

    // Runs before-connect, connects, then after-connect. Any failure leaves the
    // connection closed and propagates. Opening an open connection does nothing.
    void open();
    void close();
    bool isConnected() const { return m_session != nullptr; }

    // Runs one statement on the open session (for Query).
    std::unique_ptr<DriverCursor> execute(const QString& statement, const BindValues& binds);

private:
    QString m_driverId;
    QString m_connectionName;
    bool m_loginPrompt = false;
    ConnectionParams m_params;
    Handler m_beforeConnect;
    Handler m_afterConnect;
    QList<TypeMappingRule> m_mapRules;
    std::shared_ptr<const Catalogue> m_catalogue;
    std::unique_ptr<DriverSession> m_session;
};

} // namespace r01::data
