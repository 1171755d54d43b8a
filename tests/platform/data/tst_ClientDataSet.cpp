#include "StandInFixture.h"

#include "platform/core/Error.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"

#include <QTest>

using namespace r01;
using namespace r01::data;

namespace {

QList<int> sequence(ClientDataSet& cds)
{
    QList<int> seqs;
    for (cds.first(); !cds.eof(); cds.next())
        seqs << cds.fieldByName(QStringLiteral("SEQ")).asInteger();
    return seqs;
}

} // namespace

class TestClientDataSet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sortsByIndexFields_data();
    void sortsByIndexFields();
    void unknownIndexFieldIsRefused();
    void holdsAllRowsAndClosesTheQuery();
    void navigationBounds();
    void locateByKeyValues();
    void editsStayInMemory();
    void requiredFieldRefusesAnEmptyPost();

private:
    StandInFixture m_fixture;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Query> m_query;
    std::unique_ptr<Provider> m_provider;
    std::unique_ptr<ClientDataSet> m_cds;
};

void TestClientDataSet::initTestCase()
{
    // Fetch order is SEQ; ties must keep it.
    m_fixture.run(QStringLiteral("server.db"),
                  QStringLiteral("CREATE TABLE SORTME (SEQ NUMBER(4), GRP NUMBER(4), NAME VARCHAR2(20), WHEN_ DATE,"
                                 " AMT NUMBER(10,2));"
                                 "INSERT INTO SORTME VALUES (1, 10, 'b', '2024-01-02 00:00:00', 2.5);"
                                 "INSERT INTO SORTME VALUES (2, 2, 'B', '2023-12-31 23:59:59', NULL);"
                                 "INSERT INTO SORTME VALUES (3, NULL, 'a', NULL, 10);"
                                 "INSERT INTO SORTME VALUES (4, 10, 'É', '2024-01-02 00:00:00', 2.5);"
                                 "INSERT INTO SORTME VALUES (5, 2, NULL, '2024-01-01 00:00:00', -1);"
                                 "INSERT INTO SORTME VALUES (6, 10, 'b', '2024-01-01 12:00:00', 2.5);"
                                 "INSERT INTO SORTME VALUES (7, NULL, '\uFF21', NULL, NULL);"
                                 "INSERT INTO SORTME VALUES (8, NULL, '\U0001F600', NULL, NULL);"));
}

void TestClientDataSet::init()
{
    m_connection = std::make_unique<Connection>();
    m_fixture.configure(*m_connection);
    m_connection->open();
    m_query = std::make_unique<Query>(*m_connection);
    m_query->sql() = QStringList{QStringLiteral("SELECT * FROM SORTME WHERE SEQ <= :MAXSEQ")};
    m_query->params().byName(QStringLiteral("MAXSEQ")).setAsFloat(6);
    m_provider = std::make_unique<Provider>(*m_query);
    m_cds = std::make_unique<ClientDataSet>(m_provider.get());
}

void TestClientDataSet::cleanup()
{
    m_cds.reset();
    m_provider.reset();
    m_query.reset();
    m_connection.reset();
}

void TestClientDataSet::sortsByIndexFields_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("maxSeq");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("no index keeps fetch order") << "" << 6 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("numbers by value, NULL first, ties stable") << "GRP" << 6 << QList<int>{3, 2, 5, 1, 4, 6};
    QTest::newRow("text by code point, NULL first") << "NAME" << 6 << QList<int>{5, 2, 3, 1, 6, 4};
    QTest::newRow("code points beyond the BMP after U+FF21") << "NAME" << 8 << QList<int>{5, 2, 3, 1, 6, 4, 7, 8};
    QTest::newRow("dates chronologically") << "WHEN_" << 6 << QList<int>{3, 2, 5, 6, 1, 4};
    QTest::newRow("number then text") << "GRP;NAME" << 6 << QList<int>{3, 5, 2, 1, 6, 4};
    QTest::newRow("three keys, last tie stable") << "GRP;WHEN_;AMT" << 6 << QList<int>{3, 2, 5, 6, 1, 4};
    QTest::newRow("names ignore case, negative numbers") << "amt" << 6 << QList<int>{2, 5, 1, 4, 6, 3};
}

void TestClientDataSet::sortsByIndexFields()
{
    QFETCH(QString, index);
    QFETCH(int, maxSeq);
    QFETCH(QList<int>, order);

    m_query->params().byName(QStringLiteral("MAXSEQ")).setAsFloat(maxSeq);
    m_cds->setIndexFieldNames(index);
    m_cds->open();
    QCOMPARE(sequence(*m_cds), order);

    m_cds->setIndexFieldNames(QStringLiteral("SEQ"));  // re-sorts while open
    QCOMPARE(sequence(*m_cds).mid(0, 6), (QList<int>{1, 2, 3, 4, 5, 6}));
}

void TestClientDataSet::unknownIndexFieldIsRefused()
{
    m_cds->setIndexFieldNames(QStringLiteral("GRP;NOPE"));
    QVERIFY_THROWS_EXCEPTION(FieldNotFound, m_cds->open());
    QVERIFY(!m_cds->isActive());
}

void TestClientDataSet::holdsAllRowsAndClosesTheQuery()
{
    m_cds->setIndexFieldNames(QStringLiteral("SEQ"));
    m_cds->open();
    QCOMPARE(m_cds->recordCount(), 6);
    QVERIFY(!m_query->isActive());

    m_cds->open();  // already open: the provider does not run again
    m_query->params().byName(QStringLiteral("MAXSEQ")).setAsFloat(3);
    m_cds->open();
    QCOMPARE(m_cds->recordCount(), 6);

    m_cds->close();
    QVERIFY(!m_cds->isActive());
    m_cds->open();
    QCOMPARE(sequence(*m_cds), (QList<int>{1, 2, 3}));
}

void TestClientDataSet::navigationBounds()
{
    m_query->params().byName(QStringLiteral("MAXSEQ")).setAsFloat(2);
    m_cds->setIndexFieldNames(QStringLiteral("SEQ"));
    m_cds->open();
    QVERIFY(m_cds->bof());
    QVERIFY(!m_cds->eof());
    QCOMPARE(m_cds->recNo(), 1);
    m_cds->prior();
    QCOMPARE(m_cds->recNo(), 1);
    m_cds->next();
    QVERIFY(!m_cds->bof());
    QVERIFY(!m_cds->eof());
    m_cds->next();
    QVERIFY(m_cds->eof());
    QCOMPARE(m_cds->recNo(), 2);  // stays on the last record
    m_cds->prior();
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asInteger(), 1);

    m_cds->close();
    m_query->params().byName(QStringLiteral("MAXSEQ")).setAsFloat(0);
    m_cds->open();
    QVERIFY(m_cds->bof() && m_cds->eof());
    QCOMPARE(m_cds->recNo(), 0);
    QVERIFY(m_cds->fieldByName(QStringLiteral("SEQ")).isNull());
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asFloat(), 0.0);
}

void TestClientDataSet::locateByKeyValues()
{
    m_cds->setIndexFieldNames(QStringLiteral("SEQ"));
    m_cds->open();
    QVERIFY(m_cds->locate(QStringLiteral("grp;name"), QVariantList{10.0, QStringLiteral("É")}));
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asInteger(), 4);
    QVERIFY(m_cds->locate(QStringLiteral("NAME"), QVariant()));
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asInteger(), 5);

    QVERIFY(!m_cds->locate(QStringLiteral("GRP"), 99));
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asInteger(), 5);
    // NaN found the first row with a number, so `--line nan` passed for a permitted line.
    QVERIFY(!m_cds->locate(QStringLiteral("GRP"), qQNaN()));
    QCOMPARE(m_cds->fieldByName(QStringLiteral("SEQ")).asInteger(), 5);
}

void TestClientDataSet::editsStayInMemory()
{
    m_cds->setIndexFieldNames(QStringLiteral("NAME;SEQ"));
    m_cds->open();
    QVERIFY(m_cds->locate(QStringLiteral("SEQ"), 3));
    QVERIFY_THROWS_EXCEPTION(Error, m_cds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("z")));

    m_cds->edit();
    m_cds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("z"));
    m_cds->cancel();
    QCOMPARE(m_cds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("a"));

    m_cds->edit();
    m_cds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("z"));
    QCOMPARE(m_cds->state(), ClientDataSet::State::Edit);
    m_cds->post();
    QCOMPARE(m_cds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("z"));
    QCOMPARE(sequence(*m_cds), (QList<int>{5, 2, 1, 6, 3, 4}));  // the index still holds

    m_cds->close();
    m_cds->open();
    QVERIFY(m_cds->locate(QStringLiteral("SEQ"), 3));
    QCOMPARE(m_cds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("a"));
}

void TestClientDataSet::requiredFieldRefusesAnEmptyPost()
{
    m_cds->open();
    QVERIFY(m_cds->locate(QStringLiteral("SEQ"), 1));
    Field& name = m_cds->fieldByName(QStringLiteral("NAME"));
    name.setRequired(true);
    m_cds->edit();
    name.setValue(QVariant());
    QVERIFY_THROWS_EXCEPTION(Error, m_cds->post());
    QCOMPARE(m_cds->state(), ClientDataSet::State::Edit);
    name.setValue(QStringLiteral("c"));
    m_cds->post();
    QCOMPARE(name.asString(), QStringLiteral("c"));

    name.setRequired(false);
    m_cds->edit();
    name.setValue(QVariant());
    m_cds->post();
    QVERIFY(name.isNull());
}

QTEST_GUILESS_MAIN(TestClientDataSet)
#include "tst_ClientDataSet.moc"
