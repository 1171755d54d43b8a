#include "StandInFixture.h"

#include "platform/core/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QTest>
#include <QUrl>

using namespace r01;
using namespace r01::data;

Q_DECLARE_METATYPE(r01::data::FieldType)

namespace {

// The rules the module's shared data module sets on its main connection.
void addModuleRules(Connection& c)
{
    using R = TypeMappingRule;
    c.mapRules() = {
        {FieldType::FmtBCD, 0, 38, 1, 38, FieldType::Double},
        {FieldType::BCD, 0, 2, 0, 0, FieldType::SByte},
        {FieldType::BCD, 3, 4, 0, 0, FieldType::Int16},
        {FieldType::BCD, 5, 8, 0, 0, FieldType::Int32},
        {FieldType::DateTime, R::Any, R::Any, R::Any, R::Any, FieldType::DateTimeStamp},
    };
}

QString messageOf(const std::function<void()>& action, DatabaseError::Category* category = nullptr)
{
    try {
        action();
    } catch (const DatabaseError& e) {
        if (category)
            *category = e.category();
        return e.text() + u'\n' + e.statement();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestConnection : public QObject {
    Q_OBJECT

private slots:
    void deliveredTypes_data();
    void deliveredTypes();
    void firstMatchingRuleWins();
    void handlersRunAroundTheConnect();
    void failingAfterConnectLeavesItClosed();
    void loginRefusedWithoutThePassword();
    void unusableDatabaseIsAConnectionError_data();
    void unusableDatabaseIsAConnectionError();
    void setRoleGoesThroughTheRoleCheck();
    void missingOracleDriverIsClear();
    void serverNameDispatch_data();
    void serverNameDispatch();
    void parametersKeepOrderAndIgnoreCase();

private:
    StandInFixture m_fixture;
};

void TestConnection::deliveredTypes_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("NUMBER(10) id is not squeezed into an int") << "ID" << FieldType::Double << QVariant(1234567890.0);
    QTest::newRow("NUMBER(4) code is Int16") << "CODE" << FieldType::Int16 << QVariant(1234);
    QTest::newRow("NUMBER(2) is SByte") << "TINY" << FieldType::SByte << QVariant(12);
    QTest::newRow("NUMBER(8) is Int32") << "MID" << FieldType::Int32 << QVariant(12345678);
    QTest::newRow("NUMBER(12) falls back to Double") << "BIG" << FieldType::Double << QVariant(123456789012.0);
    QTest::newRow("NUMBER(12,2) is Double") << "AMOUNT" << FieldType::Double << QVariant(10.25);
    QTest::newRow("NUMBER without precision is Double") << "FREE" << FieldType::Double << QVariant(0.5);
    QTest::newRow("INTEGER is a 38-digit BCD, so Double") << "COUNTER" << FieldType::Double << QVariant(7.0);
    QTest::newRow("numeric expression is Double") << "CODE + 1" << FieldType::Double << QVariant(1235.0);
    QTest::newRow("VARCHAR2 is Text") << "NAME" << FieldType::Text << QVariant(QStringLiteral("Ana"));
    QTest::newRow("DATE column is a timestamp")
        << "BORN" << FieldType::DateTimeStamp << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    QTest::newRow("BLOB is bytes") << "PHOTO" << FieldType::Blob << QVariant(QByteArray("\x00\xff", 2));
}

void TestConnection::deliveredTypes()
{
    QFETCH(QString, expression);
    QFETCH(FieldType, type);
    QFETCH(QVariant, value);

    Connection c;
    m_fixture.configure(c);
    addModuleRules(c);
    c.open();
    Query q(c);
    q.sql() = QStringList{QStringLiteral("SELECT %1 X").arg(expression), QStringLiteral("  FROM T_TYPES")};
    q.open();
    QCOMPARE(q.fieldByName("X").dataType(), type);
    QCOMPARE(q.fieldByName("X").value(), value);
    QCOMPARE(q.fieldByName("X").value().typeId(), value.typeId());
}

void TestConnection::firstMatchingRuleWins()
{
    Connection c;
    m_fixture.configure(c);
    c.open();
    Query q(c);
    q.sql() = QStringList{QStringLiteral("SELECT CODE, TINY, MID, BORN FROM T_TYPES")};

    q.open();
    QCOMPARE(q.fieldByName("CODE").dataType(), FieldType::Double);  // no rules: BCD defaults to Double
    QCOMPARE(q.fieldByName("BORN").dataType(), FieldType::DateTime);
    q.close();

    c.mapRules() = {
        {FieldType::BCD, 3, 4, 0, 0, FieldType::Int32},
        {FieldType::BCD, 0, 38, 0, 0, FieldType::Int16},
    };
    q.open();
    QCOMPARE(q.fieldByName("CODE").dataType(), FieldType::Int32);
    QCOMPARE(q.fieldByName("TINY").dataType(), FieldType::Int16);
    QCOMPARE(q.fieldByName("MID").dataType(), FieldType::Int16);
}

void TestConnection::handlersRunAroundTheConnect()
{
    Connection c;
    m_fixture.configure(c);
    const QString realDatabase = c.database();
    c.setDatabase(QStringLiteral("placeholder"));
    QStringList calls;
    c.setBeforeConnect([&](Connection& fired) {
        calls << QStringLiteral("before connected=%1").arg(fired.isConnected());
        fired.setDatabase(realDatabase);  // the handler may rewrite what the connect uses
    });
    c.setAfterConnect([&](Connection& fired) {
        calls << QStringLiteral("after connected=%1").arg(fired.isConnected());
        Query q(fired);
        q.sql() = QStringList{QStringLiteral("SELECT USER U, APP.PKG.GET_VALUE('STARTED_AS') S FROM DUAL")};
        q.open();
        calls << q.fieldByName("U").asString() + u'/' + q.fieldByName("S").asString();
    });
    c.open();
    QCOMPARE(calls, (QStringList{"before connected=0", "after connected=1", "SCOTT/SCOTT"}));
    QVERIFY(c.isConnected());

    c.open();
    QCOMPARE(calls.size(), 3);  // already open: nothing runs again
    c.close();
    QVERIFY(!c.isConnected());
    c.open();
    QCOMPARE(calls.size(), 6);  // every new connect sets the session up again
}

void TestConnection::failingAfterConnectLeavesItClosed()
{
    Connection c;
    m_fixture.configure(c);
    c.setAfterConnect([](Connection& fired) {
        Query q(fired);
        q.sql() = QStringList{QStringLiteral("BEGIN APP.PKG.NO_SUCH_PROC; END;")};
        q.execSql();
    });
    DatabaseError::Category category{};
    const QString message = messageOf([&] { c.open(); }, &category);
    QVERIFY2(message.contains(QLatin1String("NO_SUCH_PROC")), qPrintable(message));
    QCOMPARE(category, DatabaseError::Category::UnknownObject);
    QVERIFY(!c.isConnected());
}

void TestConnection::loginRefusedWithoutThePassword()
{
    Connection c;
    m_fixture.configure(c);
    c.setPassword(QStringLiteral("wrong-pass-123"));
    DatabaseError::Category category{};
    const QString message = messageOf([&] { c.open(); }, &category);
    QVERIFY2(message.contains(QLatin1String("ORA-01017")), qPrintable(message));
    QVERIFY(!message.contains(QLatin1String("wrong-pass-123")));
    QCOMPARE(category, DatabaseError::Category::Authentication);
    QVERIFY(!c.isConnected());
}

void TestConnection::unusableDatabaseIsAConnectionError_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("file URI of a missing directory") << "missing";
    QTest::newRow("directory without server.db") << "empty";
    QTest::newRow("server.db is not a database") << "garbage";
    QTest::newRow("schema file missing") << "noschema";
}

void TestConnection::unusableDatabaseIsAConnectionError()
{
    QFETCH(QString, setup);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("db"));
    if (setup != QLatin1String("missing"))
        QVERIFY(QDir().mkpath(target));
    if (setup == QLatin1String("garbage")) {
        QFile file(QDir(target).filePath(QStringLiteral("server.db")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    if (setup == QLatin1String("noschema")) {
        QVERIFY(QFile::copy(QDir(m_fixture.directory()).filePath(QStringLiteral("server.db")),
                            QDir(target).filePath(QStringLiteral("server.db"))));
    }

    Connection c;
    m_fixture.configure(c);
    c.setDatabase(QUrl::fromLocalFile(target).toString());
    DatabaseError::Category category{};
    const QString message = messageOf([&] { c.open(); }, &category);
    QCOMPARE(category, DatabaseError::Category::Connection);
    QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
    QVERIFY(!message.contains(StandInFixture::password));
    QVERIFY(!c.isConnected());
}

void TestConnection::setRoleGoesThroughTheRoleCheck()
{
    Connection c;
    m_fixture.configure(c);
    c.open();
    Query q(c);

    q.sql() = QStringList{QStringLiteral("SET ROLE APP_USER IDENTIFIED BY wrongrolepw")};
    DatabaseError::Category category{};
    const QString message = messageOf([&] { q.execSql(); }, &category);
    QCOMPARE(category, DatabaseError::Category::Authentication);
    QVERIFY2(message.contains(QLatin1String("ORA-01979")), qPrintable(message));
    QVERIFY(!message.contains(QLatin1String("wrongrolepw")));

    q.sql() = QStringList{QStringLiteral("SET ROLE APP_USER IDENTIFIED BY ") + StandInFixture::rolePassword};
    q.execSql();
    q.sql() = QStringList{QStringLiteral("SELECT APP.PKG.GET_VALUE('ROLE') R FROM DUAL")};
    q.open();
    QCOMPARE(q.fieldByName("R").asString(), QStringLiteral("APP_USER"));
}

void TestConnection::missingOracleDriverIsClear()
{
    Connection c;
    c.setDatabase(QStringLiteral("prodhost:1521/ORCL"));
    c.setUserName(QStringLiteral("scott"));
    c.setPassword(QStringLiteral("ora-secret-9"));
    DatabaseError::Category category{};
    const QString message = messageOf([&] { c.open(); }, &category);
    QCOMPARE(category, DatabaseError::Category::Connection);
    QVERIFY2(message.contains(QLatin1String("QOCI")), qPrintable(message));
    QVERIFY(!message.contains(QLatin1String("ora-secret-9")));
    QVERIFY(!c.isConnected());
}

void TestConnection::serverNameDispatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("standIn");
    QTest::newRow("folder named like an Oracle alias is still Oracle") << "PROD" << false;
    QTest::newRow("folder without server.db is Oracle") << "EMPTY/" << false;
    QTest::newRow("directory holding server.db is the stand-in") << "STANDIN" << true;
    QTest::newRow("file URI is the stand-in") << "file:STANDIN" << true;
}

void TestConnection::serverNameDispatch()
{
    QFETCH(QString, name);
    QFETCH(bool, standIn);
    QTemporaryDir dir;
    for (const char* folder : {"PROD", "EMPTY", "STANDIN"})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(folder)));
    for (const QString& file : QDir(m_fixture.directory()).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(m_fixture.directory()).filePath(file), dir.filePath("STANDIN/" + file)));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Connection c;
    m_fixture.configure(c);
    c.setDatabase(name.startsWith("file:") ? QUrl::fromLocalFile(dir.filePath(name.mid(5))).toString() : name);
    const QString message = messageOf([&] { c.open(); });
    QDir::setCurrent(previous);
    QCOMPARE(c.isConnected(), standIn);
    if (!standIn)
        QVERIFY2(message.contains(QLatin1String("QOCI")), qPrintable(message));
}

void TestConnection::parametersKeepOrderAndIgnoreCase()
{
    Connection c;
    c.params().set(QStringLiteral("DriverID"), QStringLiteral("Ora"));
    c.setDatabase(QStringLiteral("x"));
    c.params().set(QStringLiteral("database"), QStringLiteral("y"));
    c.params().set(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    c.params().remove(QStringLiteral("driverid"));
    QCOMPARE(c.database(), QStringLiteral("y"));
    QCOMPARE(c.params().toStringList(), (QStringList{"DATABASE=y", "DEFAULT COMPANY=1"}));
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_Connection.moc"
