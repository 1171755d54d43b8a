#pragma once

#include "platform/data/Catalogue.h"
#include "platform/data/DriverSession.h"
#include "platform/data/ServerSession.h"
#include "platform/sql/SessionContext.h"
#include "platform/sql/Translation.h"

#include <QSet>
#include <exception>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace r01::data {

// A session on the stand-in database: <directory>/server.db as main, one
// <directory>/<SCHEMA>.db ATTACHed per catalogue schema, the Oracle built-ins and the
// catalogue's functions registered, statements translated from the Oracle dialect.
// Every file is in write-ahead-log mode and a lock is waited for (kBusyTimeoutMs), so
// sessions of several processes read and write at once as on a server.
class EmbeddedSession final : public DriverSession, public ServerSession {
public:
    // How long a statement waits for another session's lock before ORA-00054.
    static constexpr int kBusyTimeoutMs = 5000;

    // True when database names a stand-in database: a file: URI, or a directory that
    // holds server.db.
    static bool handles(const QString& database);

    // Opens the database, sets the session up and runs the login check; raises
    // DatabaseError (never naming the password).
    EmbeddedSession(const QString& database, const QString& user, const QString& password,
                    std::shared_ptr<const Catalogue> catalogue);
    ~EmbeddedSession() override;
    EmbeddedSession(const EmbeddedSession&) = delete;
    EmbeddedSession& operator=(const EmbeddedSession&) = delete;

    std::unique_ptr<DriverCursor> execute(const QString& statement, const BindValues& binds) override;

    QString userName() const override { return m_context.user; }
    QString databaseDirectory() const override { return m_directory; }
    QVariant value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    sql::SessionContext& context() override { return m_context; }
    QList<QVariantList> select(const QString& sqliteSql, const QVariantList& args = {}) override;
    void exec(const QString& sqliteSql, const QVariantList& args = {}) override;

private:
    friend class EmbeddedCursor;

    // Prepared statements are cached by text and lent out to one user at a time; the
    // server objects' statements apart from the session's, as they were authorised apart.
    enum class Origin { Session, Server };
    sqlite3_stmt* takeStatement(const QString& sqliteSql, const QString& context, Origin origin = Origin::Session);
    void returnStatement(const QString& sqliteSql, sqlite3_stmt* statement, Origin origin = Origin::Session);
    // SQLite's authorizer: with a private main database, the session's own statements
    // may not touch it; server objects may.
    static int authorize(void* session, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    // Raises the failure of a SQLite call: the server object's own exception when one
    // caused it, else a DatabaseError built from SQLite's code and message.
    [[noreturn]] void raise(int resultCode, const QString& context);

    struct FunctionBinding {
        EmbeddedSession* session;
        const Catalogue::FunctionEntry* entry;
    };
    static void callFunction(sqlite3_context* context, int argc, sqlite3_value** argv);
    QVariant callServerFunction(const Catalogue::FunctionEntry& entry, const QVariantList& args);

    void open(const QString& user, const QString& password);
    void writeAheadLog(const QString& schema);
    void registerFunctions();
    void runPositional(const QString& sqliteSql, const QVariantList& args, QList<QVariantList>* rows);
    void bindNamed(sqlite3_stmt* statement, const BindValues& binds, const QString& context);
    void runCalls(const sql::Translation& translation, const BindValues& binds);
    void setRole(const sql::Translation& translation);
    void closeDatabase();

    QString m_directory;
    std::shared_ptr<const Catalogue> m_catalogue;
    sql::SessionContext m_context;
    sqlite3* m_db = nullptr;
    QHash<QString, QList<sqlite3_stmt*>> m_idleStatements;
    QHash<QString, QList<sqlite3_stmt*>> m_idleServerStatements;
    // Above zero while a server object (or the session set-up) runs its statements.
    int m_serverDepth = 0;
    QHash<QString, QVariant> m_values;
    QSet<QString> m_mainTables;  // upper case, for the authorizer
    std::vector<std::unique_ptr<FunctionBinding>> m_functionBindings;
    std::exception_ptr m_pendingError;
    // Results of the functions cached per statement, by name and arguments.
    QHash<QString, QVariant> m_statementResults;
};

} // namespace r01::data
