#include "platform/data/EmbeddedSession.h"

#include "platform/data/EmbeddedCursor.h"
#include "platform/data/ServerName.h"
#include "platform/data/SqliteError.h"
#include "platform/data/SqliteValue.h"
#include "platform/sql/OracleBuiltins.h"
#include "platform/sql/Translator.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstring>
#include <sqlite3.h>

namespace r01::data {

namespace {

using Category = DatabaseError::Category;

QString directoryOf(const QString& database)
{
    if (database.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(database).toLocalFile();
    return database;
}

QString quotedIdentifier(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// A statement that ran no rows: what Modify, Call and SET ROLE give back.
class NoRows final : public DriverCursor {
public:
    const QList<SourceColumn>& columns() const override { return m_columns; }
    bool fetch(QVariantList&) override { return false; }

private:
    QList<SourceColumn> m_columns;
};

DatabaseError unsetBind(const QString& name, const QString& context)
{
    return DatabaseError::oracle(Category::Data, 1008,
                                 QStringLiteral("not all variables bound: :%1 has no value").arg(name), context);
}

} // namespace

// A bare name is an Oracle connect string unless it is a directory that holds the
// stand-in's main file: a folder that merely shares an alias's name must not turn a
// production connect into a stand-in attempt.
bool EmbeddedSession::handles(const QString& database)
{
    if (database.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return true;
    return !database.isEmpty() && QFileInfo(database).isDir()
        && QFileInfo(QDir(database).filePath(QStringLiteral("server.db"))).isFile();
}

EmbeddedSession::EmbeddedSession(const QString& database, const QString& user, const QString& password,
                                 std::shared_ptr<const Catalogue> catalogue)
    : m_directory(directoryOf(database)),
      m_catalogue(catalogue ? std::move(catalogue) : std::make_shared<const Catalogue>())
{
    try {
        open(user, password);
    } catch (...) {
        closeDatabase();
        throw;
    }
}

EmbeddedSession::~EmbeddedSession()
{
    closeDatabase();
}

void EmbeddedSession::closeDatabase()
{
    for (auto* pool : {&m_idleStatements, &m_idleServerStatements}) {
        for (const auto& statements : std::as_const(*pool)) {
            for (sqlite3_stmt* statement : statements)
                sqlite3_finalize(statement);
        }
        pool->clear();
    }
    // Version 2 defers the close if a statement is still out; nothing may be left open here.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void EmbeddedSession::open(const QString& user, const QString& password)
{
    const QString nativeDir = ServerName::shown(QDir::toNativeSeparators(m_directory));
    if (m_directory.isEmpty() || !QFileInfo(m_directory).isDir())
        throw DatabaseError::engine(Category::Connection, SQLITE_CANTOPEN,
                                    QStringLiteral("Database directory '%1' does not exist").arg(nativeDir));

    const QByteArray serverFile = QFile::encodeName(QDir(m_directory).filePath(QStringLiteral("server.db")));
    int rc = sqlite3_open_v2(serverFile.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errstr(rc));
        throw DatabaseError::engine(Category::Connection, rc,
                                    QStringLiteral("Cannot open the database in '%1': server.db: %2").arg(nativeDir, reason));
    }
    // Sessions wait for each other as on a server: a writer waits for the lock instead of
    // failing, and with write-ahead logging readers and the writer never block each other.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (m_catalogue->mainDatabasePrivate())
        sqlite3_set_authorizer(m_db, &EmbeddedSession::authorize, this);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    writeAheadLog(QStringLiteral("main"));
    for (const QVariantList& row : select(QStringLiteral("SELECT upper(name) FROM main.sqlite_schema WHERE type IN ('table', 'view')")))
        m_mainTables.insert(row.value(0).toString());

    for (const QString& schema : m_catalogue->schemas()) {
        const QString file = QDir(m_directory).filePath(schema + QStringLiteral(".db"));
        if (!QFileInfo(file).isFile())
            throw DatabaseError::engine(Category::Connection, SQLITE_CANTOPEN,
                                        QStringLiteral("Cannot open the database in '%1': schema file %2.db is missing")
                                            .arg(nativeDir, schema));
        exec(QStringLiteral("ATTACH DATABASE ? AS ") + quotedIdentifier(schema), {file});
        writeAheadLog(schema);
    }

    rc = sql::registerOracleBuiltins(m_db, &m_context);
    if (rc != SQLITE_OK)
        raise(rc, QStringLiteral("registering the Oracle built-ins"));
    registerFunctions();
    exec(QStringLiteral("CREATE TEMP TABLE DUAL(DUMMY TEXT)"));
    exec(QStringLiteral("INSERT INTO temp.DUAL(DUMMY) VALUES ('X')"));

    m_context.user = user.toUpper();
    if (m_catalogue->sessionStart())
        m_catalogue->sessionStart()(*this);
    if (m_catalogue->loginCheck())
        m_catalogue->loginCheck()(*this, user, password);
}

// The mode is kept in the file; a database the demo generator wrote has it already.
void EmbeddedSession::writeAheadLog(const QString& schema)
{
    const QList<QVariantList> mode = select(QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(quotedIdentifier(schema)));
    if (mode.value(0).value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        throw DatabaseError::platform(Category::Connection,
                                      QStringLiteral("Cannot open the database in '%1': %2 cannot use write-ahead logging")
                                          .arg(QDir::toNativeSeparators(m_directory), schema));
}

void EmbeddedSession::registerFunctions()
{
    for (const Catalogue::FunctionEntry& entry : m_catalogue->functions()) {
        m_functionBindings.push_back(std::make_unique<FunctionBinding>(FunctionBinding{this, &entry}));
        void* binding = m_functionBindings.back().get();
        const QByteArray name = entry.name.toUtf8();
        // One registration per accepted argument count, so a wrong count fails at prepare.
        const bool fixedRange = entry.maxArgs >= entry.minArgs && entry.minArgs >= 0;
        const int first = fixedRange ? entry.minArgs : -1;
        const int last = fixedRange ? entry.maxArgs : -1;
        for (int argc = first; argc <= last; ++argc) {
            const int rc = sqlite3_create_function_v2(m_db, name.constData(), argc, SQLITE_UTF8, binding,
                                                      &EmbeddedSession::callFunction, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                raise(rc, QStringLiteral("registering function %1").arg(entry.name));
        }
    }
}

void EmbeddedSession::callFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto* binding = static_cast<FunctionBinding*>(sqlite3_user_data(context));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.append(sqlite::argumentValue(argv[i]));
    // No exception may cross SQLite's C frames: keep it and rethrow it from the statement.
    try {
        sqlite::setResult(context, binding->session->callServerFunction(*binding->entry, args));
    } catch (const std::exception& e) {
        binding->session->m_pendingError = std::current_exception();
        sqlite3_result_error(context, e.what(), -1);
    } catch (...) {
        binding->session->m_pendingError = std::current_exception();
        sqlite3_result_error(context, "server function failed", -1);
    }
}

QVariant EmbeddedSession::callServerFunction(const Catalogue::FunctionEntry& entry, const QVariantList& args)
{
    if (entry.caching == Catalogue::Caching::None)
        return entry.body(*this, args);
    // A statement calls such functions once per row with few distinct arguments (a lot's
    // raiser on every animal of the lot); each distinct call runs once per statement.
    QString key = entry.name;
    for (const QVariant& arg : args)
        key += u'\x1f' + QString::number(arg.typeId()) + u':'
             + (arg.typeId() == QMetaType::Double ? QString::number(arg.toDouble(), 'g', 17) : arg.toString());
    const auto cached = m_statementResults.constFind(key);
    if (cached != m_statementResults.constEnd())
        return cached.value();
    const QVariant result = entry.body(*this, args);
    m_statementResults.insert(key, result);
    return result;
}

void EmbeddedSession::raise(int resultCode, const QString& context)
{
    if (m_pendingError) {
        std::exception_ptr pending = std::exchange(m_pendingError, nullptr);
        std::rethrow_exception(pending);
    }
    throw sqlite::error(m_db, resultCode, context);
}

int EmbeddedSession::authorize(void* session, int action, const char* first, const char* second,
                                const char* database, const char*)
{
    const auto* self = static_cast<EmbeddedSession*>(session);
    if (self->m_serverDepth > 0)
        return SQLITE_OK;
    // Reading, writing, creating or dropping anything of the main database names it here;
    // attaching its file again under another name would be the way around that.
    bool main = database && std::strcmp(database, "main") == 0;
    // A table read without any of its columns (COUNT(*), EXISTS) comes with an empty
    // column and, when the statement does not qualify the table, no database: an
    // unqualified name is main's when main has it (the session's temp schema holds DUAL only).
    if (action == SQLITE_READ && !database && second && !*second && first)
        main = self->m_mainTables.contains(QString::fromUtf8(first).toUpper());
    return main || action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

sqlite3_stmt* EmbeddedSession::takeStatement(const QString& sqliteSql, const QString& context, Origin origin)
{
    auto& pool = origin == Origin::Server ? m_idleServerStatements : m_idleStatements;
    auto it = pool.find(sqliteSql);
    if (it != pool.end() && !it->isEmpty())
        return it->takeLast();
    const QByteArray utf8 = sqliteSql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, context);
    return statement;
}

void EmbeddedSession::returnStatement(const QString& sqliteSql, sqlite3_stmt* statement, Origin origin)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    (origin == Origin::Server ? m_idleServerStatements : m_idleStatements)[sqliteSql].append(statement);
}

void EmbeddedSession::runPositional(const QString& sqliteSql, const QVariantList& args, QList<QVariantList>* rows)
{
    struct ServerCall {
        int& depth;
        explicit ServerCall(int& d) : depth(++d) {}
        ~ServerCall() { --depth; }
    } serverCall(m_serverDepth);
    sqlite3_stmt* statement = takeStatement(sqliteSql, sqliteSql, Origin::Server);
    struct Lend {
        EmbeddedSession* session;
        const QString& sql;
        sqlite3_stmt* statement;
        ~Lend() { session->returnStatement(sql, statement, Origin::Server); }
    } lend{this, sqliteSql, statement};

    for (int i = 0; i < args.size(); ++i) {
        const int rc = sqlite::bind(statement, i + 1, args[i]);
        if (rc != SQLITE_OK)
            raise(rc, sqliteSql);
    }
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            raise(rc, sqliteSql);
        if (rows) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(sqlite::columnValue(statement, c));
            rows->append(row);
        }
    }
}

QList<QVariantList> EmbeddedSession::select(const QString& sqliteSql, const QVariantList& args)
{
    QList<QVariantList> rows;
    runPositional(sqliteSql, args, &rows);
    return rows;
}

void EmbeddedSession::exec(const QString& sqliteSql, const QVariantList& args)
{
    runPositional(sqliteSql, args, nullptr);
}

void EmbeddedSession::bindNamed(sqlite3_stmt* statement, const BindValues& binds, const QString& context)
{
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(statement, i);
        const QString name = rawName ? QString::fromUtf8(rawName + 1).toUpper() : QString();
        const auto it = binds.constFind(name);
        if (it == binds.constEnd())
            throw unsetBind(name, context);
        const int rc = sqlite::bind(statement, i, it.value());
        if (rc != SQLITE_OK)
            raise(rc, context);
    }
}

std::unique_ptr<DriverCursor> EmbeddedSession::execute(const QString& statement, const BindValues& binds)
{
    m_context.beginStatement();
    m_statementResults.clear();
    m_pendingError = nullptr;
    const std::shared_ptr<const sql::Translation> translation = sql::Translator::translate(statement);

    const QString& context = translation->context;
    switch (translation->kind) {
    case sql::Translation::Kind::Call:
        runCalls(*translation, binds);
        return std::make_unique<NoRows>();
    case sql::Translation::Kind::SetRole:
        setRole(*translation);
        return std::make_unique<NoRows>();
    case sql::Translation::Kind::Select:
    case sql::Translation::Kind::Modify:
        break;
    }

    sqlite3_stmt* prepared = takeStatement(translation->sql, context);
    try {
        bindNamed(prepared, binds, context);
    } catch (...) {
        returnStatement(translation->sql, prepared);
        throw;
    }
    auto cursor = std::make_unique<EmbeddedCursor>(*this, prepared, translation->sql, context, *translation, binds);
    if (translation->kind == sql::Translation::Kind::Modify)
        return std::make_unique<NoRows>();
    return cursor;
}

void EmbeddedSession::runCalls(const sql::Translation& translation, const BindValues& binds)
{
    for (const sql::ProcedureCall& call : translation.calls) {
        const Catalogue::Procedure* procedure = m_catalogue->procedure(call.name);
        if (!procedure)
            throw DatabaseError::oracle(Category::UnknownObject, 6550,
                                        QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(call.name),
                                        translation.context);
        QVariantList args;
        for (const sql::CallArgument& argument : call.arguments) {
            if (argument.kind == sql::CallArgument::Kind::Literal) {
                args.append(argument.value);
                continue;
            }
            const auto it = binds.constFind(argument.bindName);
            if (it == binds.constEnd())
                throw unsetBind(argument.bindName, translation.context);
            const bool emptyText = it->typeId() == QMetaType::QString && it->toString().isEmpty();
            args.append(emptyText ? QVariant() : it.value());
        }
        (*procedure)(*this, args);
    }
}

void EmbeddedSession::setRole(const sql::Translation& translation)
{
    if (!m_catalogue->roleCheck())
        throw DatabaseError::oracle(Category::Authentication, 1924,
                                    QStringLiteral("role '%1' not granted or does not exist").arg(translation.role),
                                    translation.context);
    m_catalogue->roleCheck()(*this, translation.role, translation.password);
}

} // namespace r01::data
