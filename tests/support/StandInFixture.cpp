#include "support/StandInFixture.h"

#include "platform/core/Error.h"
#include "platform/data/Query.h"
#include "platform/data/ServerSession.h"

#include <QDir>
#include <QTest>
#include <sqlite3.h>

namespace support {

using r01::DatabaseError;
using namespace r01::data;

namespace {

void bind(Query& query, const QVariantList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& value = args[i];
        const Param::Type type = value.typeId() == QMetaType::QString ? Param::Type::Text
                               : value.typeId() == QMetaType::Int     ? Param::Type::Integer
                                                                      : Param::Type::Float;
        query.params().byName(QStringLiteral("P%1").arg(i)).setValue(value, type);
    }
}

} // namespace

StandInFixture::StandInFixture() : m_catalogue(std::make_shared<Catalogue>())
{
    run(QStringLiteral("server.db"),
        QStringLiteral("CREATE TABLE T_TYPES (ID NUMBER(10), CODE NUMBER(4), TINY NUMBER(2), MID NUMBER(8),"
                       " BIG NUMBER(12), AMOUNT NUMBER(12,2), FREE NUMBER, COUNTER INTEGER, NAME VARCHAR2(40),"
                       " BORN DATE, PHOTO BLOB);"
                       "INSERT INTO T_TYPES VALUES (1234567890, 1234, 12, 12345678, 123456789012, 10.25, 0.5,"
                       " 7, 'Ana', '2024-02-29 13:45:10', x'00FF');"));
    run(QStringLiteral("APP.db"),
        QStringLiteral("CREATE TABLE ITEMS (ID NUMBER(10), NAME VARCHAR2(40), QTY NUMBER(12,2), MADE DATE);"
                       "INSERT INTO ITEMS VALUES (1, 'one', 1.5, '2024-01-01 08:00:00');"
                       "INSERT INTO ITEMS VALUES (2, 'two', 2.5, '2024-01-02 08:00:00');"
                       "INSERT INTO ITEMS VALUES (3, 'three', 3.5, '2024-01-03 08:00:00');"
                       "INSERT INTO ITEMS VALUES (4, 'four', 4.5, '2024-01-04 08:00:00');"));

    m_catalogue->addSchema(QStringLiteral("APP"));
    m_catalogue->addFunction(QStringLiteral("APP.PKG.TWICE"), 1, 1,
                             [](ServerSession&, const QVariantList& args) { return QVariant(2 * args[0].toDouble()); });
    m_catalogue->addFunction(QStringLiteral("APP.PKG.FAIL_ON"), 2, 2, [](ServerSession&, const QVariantList& args) {
        if (args[0].toLongLong() == args[1].toLongLong())
            throw DatabaseError::oracle(DatabaseError::Category::Server, 20001,
                                        QStringLiteral("item %1 is locked").arg(args[0].toLongLong()));
        return args[0];
    });
    m_catalogue->addFunction(
        QStringLiteral("APP.PKG.COUNTED"), 1, 1,
        [calls = m_calls](ServerSession&, const QVariantList& args) {
            ++*calls;
            return args[0];
        },
        Catalogue::Caching::PerStatement);
    m_catalogue->addFunction(QStringLiteral("APP.PKG.GET_VALUE"), 1, 1,
                             [](ServerSession& s, const QVariantList& args) { return s.value(args[0].toString()); });
    m_catalogue->addProcedure(QStringLiteral("APP.PKG.SET_VALUE"), [](ServerSession& s, const QVariantList& args) {
        s.setValue(args[0].toString(), args[1]);
    });
    m_catalogue->setSessionStart(
        [](ServerSession& s) { s.setValue(QStringLiteral("STARTED_AS"), s.userName()); });
    m_catalogue->setLoginCheck([](ServerSession& s, const QString& name, const QString& secret) {
        if (s.value(QStringLiteral("STARTED_AS")).toString() != name.toUpper())
            throw DatabaseError::platform(DatabaseError::Category::Internal, QStringLiteral("session not started"));
        if (name.toUpper() != QLatin1String("SCOTT") || secret != password)
            throw DatabaseError::oracle(DatabaseError::Category::Authentication, 1017,
                                        QStringLiteral("invalid username/password; logon denied"));
    });
    m_catalogue->setRoleCheck([](ServerSession& s, const QString& role, const QString& secret) {
        if (role != QLatin1String("APP_USER") || secret != rolePassword)
            throw DatabaseError::oracle(DatabaseError::Category::Authentication, 1979,
                                        QStringLiteral("missing or invalid password for role '%1'").arg(role));
        s.setValue(QStringLiteral("ROLE"), role);
    });
}

void StandInFixture::run(const QString& file, const QString& sql) const
{
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(QDir(m_dir.path()).filePath(file));
    QCOMPARE(sqlite3_open(path.constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

void StandInFixture::configure(Connection& connection) const
{
    connection.setDriverId(QStringLiteral("Ora"));
    connection.setDatabase(directory());
    connection.setUserName(user);
    connection.setPassword(password);
    connection.setServerObjects(m_catalogue);
}

std::unique_ptr<Connection> logIn(const QString& directory, const QString& user, const QString& password,
                                  std::shared_ptr<const Catalogue> catalogue)
{
    auto connection = std::make_unique<Connection>();
    connection->setDatabase(directory);
    connection->setUserName(user);
    connection->setPassword(password);
    connection->setServerObjects(std::move(catalogue));
    connection->open();
    return connection;
}

QList<QVariantList> rows(Connection& connection, const QString& sql, const QVariantList& args)
{
    Query query(connection);
    query.setSql({sql});
    bind(query, args);
    query.open();
    return query.rows();
}

QVariant scalar(Connection& connection, const QString& sql, const QVariantList& args)
{
    const QList<QVariantList> result = rows(connection, sql, args);
    return result.isEmpty() ? QVariant() : result.first().value(0);
}

void exec(Connection& connection, const QString& sql, const QVariantList& args)
{
    Query query(connection);
    query.setSql({sql});
    bind(query, args);
    query.execSql();
}

} // namespace support
