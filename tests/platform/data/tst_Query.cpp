#include "platform/core/DayDate.h"
#include "platform/core/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/StandInFixture.h"

#include <QTest>

using namespace r01;
using namespace r01::data;
using support::StandInFixture;

class TestQuery : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_connection.reset(); }

    void repeatedParameterSharesOneValue();
    void namesIgnoreCase();
    void parametersFollowEditedLines();
    void unsetParameterIsNamed();
    void emptyTextBindsAsNull();
    void dateBindRoundTrip_data();
    void dateBindRoundTrip();
    void fetchFailureRaisesNeverShortens_data();
    void fetchFailureRaisesNeverShortens();
    void procedureCallWithBinds();
    void sqliteErrorKeepsTheStatement();
    void roleStatementOpenedForRowsHidesThePassword();
    void eachStatementCommits();
    void cachedFunctionRunsOncePerArgumentsAndStatement();

private:
    StandInFixture m_fixture;
    std::unique_ptr<Connection> m_connection;
};

void TestQuery::init()
{
    m_connection = std::make_unique<Connection>();
    m_fixture.configure(*m_connection);
    m_connection->open();
}

void TestQuery::repeatedParameterSharesOneValue()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SELECT ID, NAME FROM APP.ITEMS"),
                          QStringLiteral(" WHERE ID >= :lim AND ID < :LIM + 2 ORDER BY ID")};
    QCOMPARE(q.params().count(), 1);
    q.params().byName(QStringLiteral("Lim")).setAsFloat(2);
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.fieldByName(QStringLiteral("name")).asString();
    QCOMPARE(names, (QStringList{"two", "three"}));
}

void TestQuery::namesIgnoreCase()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SELECT APP.PKG.TWICE(:Valor) Dobro, 'x' \"Quoted\" FROM DUAL")};
    q.params().byName(QStringLiteral("VALOR")).setAsInteger(21);
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("dobro")).asInteger(), 42);
    QCOMPARE(q.fieldByName(QStringLiteral("quoted")).asString(), QStringLiteral("x"));
    QCOMPARE(q.field(0).name(), QStringLiteral("DOBRO"));
    QVERIFY_THROWS_EXCEPTION(FieldNotFound, q.fieldByName(QStringLiteral("DOBR")));
    QVERIFY_THROWS_EXCEPTION(Error, q.params().byName(QStringLiteral("OTHER")));
}

// The lookup dialogs insert and remove lines between opens; values set before stay.
void TestQuery::parametersFollowEditedLines()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SELECT * FROM (SELECT ID, NAME FROM APP.ITEMS WHERE QTY > :MINQTY)"),
                          QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */")};
    q.params().byName(QStringLiteral("minqty")).setAsFloat(2);
    q.open();
    QCOMPARE(q.recordCount(), 3);
    q.close();

    q.sql().insert(2, QStringLiteral("WHERE NAME LIKE :P1 -- :NOT_A_PARAM"));
    q.sql().append(QStringLiteral("ORDER BY \"NAME\""));
    q.params().byName(QStringLiteral("P1")).setAsString(QStringLiteral("t%"));
    QCOMPARE(q.params().count(), 2);
    q.open();
    QCOMPARE(q.recordCount(), 2);
    QCOMPARE(q.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("three"));
    q.close();

    q.sql().removeAt(2);
    QCOMPARE(q.params().count(), 1);
    QVERIFY(!q.params().find(QStringLiteral("P1")));
    q.open();
    QCOMPARE(q.recordCount(), 3);
}

void TestQuery::unsetParameterIsNamed()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SELECT ID FROM APP.ITEMS WHERE ID = :SET_ONE OR ID = :Left_Out")};
    q.params().byName(QStringLiteral("SET_ONE")).setAsFloat(1);
    try {
        q.open();
        QFAIL("an unset parameter must not run");
    } catch (const DatabaseError& e) {
        QVERIFY2(e.text().contains(QLatin1String("LEFT_OUT")), qPrintable(e.text()));
    }
    QVERIFY(!q.isActive());
}

void TestQuery::emptyTextBindsAsNull()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("INSERT INTO APP.ITEMS (ID, NAME) VALUES (90, :NAME)")};
    q.params().byName(QStringLiteral("NAME")).setAsString(QString());
    q.execSql();
    q.sql() = QStringList{QStringLiteral("SELECT NVL(:T, 'was null') R, NAME FROM APP.ITEMS WHERE ID = 90")};
    q.params().byName(QStringLiteral("T")).setAsString(QStringLiteral(""));
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("R")).asString(), QStringLiteral("was null"));
    QVERIFY(q.fieldByName(QStringLiteral("NAME")).isNull());
}

void TestQuery::dateBindRoundTrip_data()
{
    QTest::addColumn<Param::Type>("type");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime moment(QDate(2025, 3, 5), QTime(17, 4, 33));
    QTest::newRow("date-time keeps the time to the second") << Param::Type::DateTime << moment;
    QTest::newRow("date drops the time") << Param::Type::Date << moment.date().startOfDay();
}

void TestQuery::dateBindRoundTrip()
{
    QFETCH(Param::Type, type);
    QFETCH(QDateTime, expected);
    const double days = daydate::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(17, 4, 33)));

    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("INSERT INTO APP.ITEMS (ID, MADE) VALUES (91, :D)")};
    q.params().byName(QStringLiteral("D")).setValue(days, type);
    q.execSql();

    q.sql() = QStringList{QStringLiteral("SELECT MADE, :D ECHO FROM APP.ITEMS WHERE MADE = :D")};
    q.open();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("MADE")).value().toDateTime(), expected);
    QCOMPARE(q.fieldByName(QStringLiteral("MADE")).asDateTime(), daydate::fromDateTime(expected));
    QCOMPARE(q.fieldByName(QStringLiteral("ECHO")).dataType(), FieldType::DateTime);
    QCOMPARE(q.fieldByName(QStringLiteral("ECHO")).value().toDateTime(), expected);
}

void TestQuery::fetchFailureRaisesNeverShortens_data()
{
    QTest::addColumn<int>("failingId");
    QTest::newRow("error on the first row") << 1;
    QTest::newRow("error part-way, on the third row") << 3;
}

void TestQuery::fetchFailureRaisesNeverShortens()
{
    QFETCH(int, failingId);
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SELECT APP.PKG.FAIL_ON(ID, :K) ID FROM APP.ITEMS WHERE ID <= 4")};
    q.params().byName(QStringLiteral("K")).setAsInteger(failingId);
    try {
        q.open();
        QFAIL("the server function's error must reach the caller");
    } catch (const DatabaseError& e) {
        QCOMPARE(e.code(), 20001);
        QCOMPARE(e.category(), DatabaseError::Category::Server);
        QCOMPARE(e.text(), QStringLiteral("ORA-20001: item %1 is locked").arg(failingId));
    }
    QVERIFY(!q.isActive());

    q.params().byName(QStringLiteral("K")).setAsInteger(0);
    q.open();
    QCOMPARE(q.recordCount(), 4);  // the session is usable after the failure
}

void TestQuery::procedureCallWithBinds()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("BEGIN APP.PKG.SET_VALUE(:key, :value); END;")};
    q.params().byName(QStringLiteral("KEY")).setAsString(QStringLiteral("COMPANY"));
    q.params().byName(QStringLiteral("VALUE")).setValue(QVariant(7));  // type follows the value
    q.execSql();

    q.sql() = QStringList{QStringLiteral("SELECT APP.PKG.GET_VALUE('COMPANY') C FROM DUAL")};
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("C")).asFloat(), 7.0);
}

void TestQuery::sqliteErrorKeepsTheStatement()
{
    Query q(*m_connection);
    const QString text = QStringLiteral("SELECT NO_SUCH_COLUMN FROM APP.ITEMS");
    q.sql() = QStringList{text};
    try {
        q.open();
        QFAIL("expected an error");
    } catch (const DatabaseError& e) {
        QCOMPARE(e.category(), DatabaseError::Category::UnknownObject);
        QCOMPARE(e.code(), 904);
        QVERIFY2(e.message().contains(QLatin1String("NO_SUCH_COLUMN")), qPrintable(e.message()));
        QCOMPARE(e.statement(), text);
    }
}

// SET ROLE runs, then open() finds no rows: the error names the statement without its password.
void TestQuery::roleStatementOpenedForRowsHidesThePassword()
{
    Query q(*m_connection);
    q.sql() = QStringList{QStringLiteral("SET ROLE APP_USER IDENTIFIED BY"), StandInFixture::rolePassword};
    try {
        q.open();
        QFAIL("expected an error");
    } catch (const DatabaseError& e) {
        QCOMPARE(e.codeKind(), DatabaseError::CodeKind::None);
        QVERIFY2(!e.statement().contains(StandInFixture::rolePassword), qPrintable(e.statement()));
        QVERIFY(!e.text().contains(StandInFixture::rolePassword));
        QVERIFY(e.statement().endsWith(QLatin1String("***")));
    }
}

void TestQuery::eachStatementCommits()
{
    Query insert(*m_connection);
    insert.sql() = QStringList{QStringLiteral("INSERT INTO APP.ITEMS (ID) VALUES (92)")};
    insert.execSql();

    Connection other;
    m_fixture.configure(other);
    other.open();
    Query q(other);
    q.sql() = QStringList{QStringLiteral("SELECT COUNT(*) N FROM APP.ITEMS WHERE ID = 92")};
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("N")).asInteger(), 1);
}

void TestQuery::cachedFunctionRunsOncePerArgumentsAndStatement()
{
    Query q(*m_connection);
    // Four rows, two distinct arguments (1, and NULL for odd ids), and one text argument.
    q.sql() = QStringList{QStringLiteral("SELECT APP.PKG.COUNTED(CASE WHEN ID IN (2, 4) THEN 1 END) A,"),
                          QStringLiteral("       APP.PKG.COUNTED('2') B FROM APP.ITEMS WHERE ID <= 4 ORDER BY ID")};
    q.open();
    QCOMPARE(q.recordCount(), 4);
    QCOMPARE(m_fixture.calls(), 3);
    q.last();
    QCOMPARE(q.fieldByName(QStringLiteral("A")).asInteger(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("B")).asString(), QStringLiteral("2"));

    q.close();
    q.open();
    QCOMPARE(m_fixture.calls(), 6);
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_Query.moc"
