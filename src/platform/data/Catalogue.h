#pragma once

#include "platform/data/ServerSession.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace r01::data {

// The server objects an embedded database offers: schemas, functions callable from
// SQL under their dotted Oracle names, procedures for BEGIN ... END blocks, and the
// checks run at connect and by SET ROLE. The stand-in database fills one; the
// embedded driver consults it. Names are compared in upper case.
class Catalogue {
public:
    using Function = std::function<QVariant(ServerSession&, const QVariantList& args)>;
    using Procedure = std::function<void(ServerSession&, const QVariantList& args)>;
    using SessionHook = std::function<void(ServerSession&)>;
    using LoginCheck = std::function<void(ServerSession&, const QString& user, const QString& password)>;
    using RoleCheck = std::function<void(ServerSession&, const QString& role, const QString& password)>;

    // Whether a function may be called once per distinct argument list in a statement.
    enum class Caching {
        None,          // called for every row (reads session state, has effects, ...)
        PerStatement,  // reads only data that no running statement changes
    };

    struct FunctionEntry {
        QString name;
        int minArgs = 0;
        int maxArgs = 0;
        Function body;
        Caching caching = Caching::None;
    };

    // A schema stored as <directory>/<NAME>.db and ATTACHed under NAME at connect.
    void addSchema(const QString& name);
    void addFunction(const QString& name, int minArgs, int maxArgs, Function body,
                     Caching caching = Caching::None);
    void addProcedure(const QString& name, Procedure body);
    // Runs at connect after the schemas are attached, before the login check
    // (for per-session objects such as a temporary schema).
    void setSessionStart(SessionHook hook) { m_sessionStart = std::move(hook); }
    // Refuses a login by raising DatabaseError (Category::Authentication).
    void setLoginCheck(LoginCheck check) { m_loginCheck = std::move(check); }
    // Serves SET ROLE r IDENTIFIED BY p; refuses by raising DatabaseError.
    void setRoleCheck(RoleCheck check) { m_roleCheck = std::move(check); }
    // The main database file holds the server's own tables (users, password hashes,
    // grants): only the server objects above may read or write it, the session's own
    // statements are refused as a real server's grants would refuse them.
    void setMainDatabasePrivate(bool isPrivate) { m_mainDatabasePrivate = isPrivate; }

    const QStringList& schemas() const { return m_schemas; }
    const QHash<QString, FunctionEntry>& functions() const { return m_functions; }
    const Procedure* procedure(const QString& name) const;
    const SessionHook& sessionStart() const { return m_sessionStart; }
    const LoginCheck& loginCheck() const { return m_loginCheck; }
    const RoleCheck& roleCheck() const { return m_roleCheck; }
    bool mainDatabasePrivate() const { return m_mainDatabasePrivate; }

private:
    QStringList m_schemas;
    QHash<QString, FunctionEntry> m_functions;
    QHash<QString, Procedure> m_procedures;
    SessionHook m_sessionStart;
    LoginCheck m_loginCheck;
    RoleCheck m_roleCheck;
    bool m_mainDatabasePrivate = false;
};

} // namespace r01::data
