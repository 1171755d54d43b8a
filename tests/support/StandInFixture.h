#pragma once

#include "platform/data/Catalogue.h"
#include "platform/data/Connection.h"

#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

namespace support {

// A throw-away stand-in database: <dir>/server.db and <dir>/APP.db, built with the
// SQLite C API, and a small catalogue of server objects:
//   APP.PKG.TWICE(x)          2 * x
//   APP.PKG.FAIL_ON(n, k)     n, but raises ORA-20001 when n = k
//   APP.PKG.GET_VALUE(key)    the session value stored under key
//   APP.PKG.COUNTED(x)        x, cached per statement; counts its real calls in calls()
//   APP.PKG.SET_VALUE(k, v)   procedure storing a session value
//   session start stores STARTED_AS = the session's user, which the login check requires;
//   login SCOTT / tiger-secret, role APP_USER / rolesecret1 (stores ROLE).
class StandInFixture {
public:
    static inline const QString user = QStringLiteral("scott");
    static inline const QString password = QStringLiteral("tiger-secret");
    static inline const QString rolePassword = QStringLiteral("rolesecret1");

    StandInFixture();

    QString directory() const { return m_dir.path(); }
    std::shared_ptr<r01::data::Catalogue> catalogue() const { return m_catalogue; }
    int calls() const { return *m_calls; }

    // Runs SQLite SQL directly on <dir>/<file>.
    void run(const QString& file, const QString& sql) const;
    // Points the connection at this database with the good credentials.
    void configure(r01::data::Connection& connection) const;

private:
    QTemporaryDir m_dir;
    std::shared_ptr<r01::data::Catalogue> m_catalogue;
    std::shared_ptr<int> m_calls = std::make_shared<int>(0);
};

// Sessions on any stand-in database (this fixture's or one the stand-in wrote):
// connecting through the data layer with a catalogue, and running one statement with
// positional binds :P0, :P1, ...
std::unique_ptr<r01::data::Connection> logIn(const QString& directory, const QString& user, const QString& password,
                                               std::shared_ptr<const r01::data::Catalogue> catalogue);
// The first column of the first row; an invalid QVariant for NULL or no row.
QVariant scalar(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});
QList<QVariantList> rows(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});
void exec(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});

} // namespace support
