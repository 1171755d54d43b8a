#include "platform/data/ClientDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"
#include "support/StandInFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace r01::data;
using support::StandInFixture;

class TestDataSource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheRecords();
    void followsTheCurrentRecord();
    void resetsOnReopenAndLetsGoOfADeletedDataSet();

private:
    void openOn(double maxId);

    StandInFixture m_fixture;
    Connection m_connection;
    std::unique_ptr<Query> m_query;
    std::unique_ptr<Provider> m_provider;
    std::unique_ptr<ClientDataSet> m_cds;
};

void TestDataSource::initTestCase()
{
    m_fixture.configure(m_connection);
    m_connection.open();
    m_query = std::make_unique<Query>(m_connection);
    m_query->sql() = QStringList{QStringLiteral("SELECT ID, NAME, QTY, MADE FROM APP.ITEMS WHERE ID <= :MAXID")};
    m_provider = std::make_unique<Provider>(*m_query);
    m_cds = std::make_unique<ClientDataSet>(m_provider.get());
    m_cds->setIndexFieldNames(QStringLiteral("ID"));
}

void TestDataSource::openOn(double maxId)
{
    m_cds->close();
    m_query->params().byName(QStringLiteral("MAXID")).setAsFloat(maxId);
    m_cds->open();
}

void TestDataSource::showsTheRecords()
{
    openOn(4);
    DataSource model(m_cds.get());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("MADE"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("two"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("2.5"));
    QCOMPARE(model.data(model.index(1, 3)).toString(), QStringLiteral("02/01/2024 08:00:00"));
    QCOMPARE(model.data(model.index(1, 3), Qt::EditRole).toDateTime(),
             QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    QCOMPARE(model.data(model.index(1, 0), Qt::EditRole), QVariant(2.0));
}

void TestDataSource::followsTheCurrentRecord()
{
    openOn(4);
    DataSource model(m_cds.get());
    QSignalSpy moved(&model, &DataSource::currentRowChanged);
    QCOMPARE(model.currentRow(), 0);

    m_cds->next();
    QCOMPARE(moved.takeLast().at(0).toInt(), 1);

    model.setCurrentRow(3);
    QCOMPARE(m_cds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("four"));
    QCOMPARE(moved.takeLast().at(0).toInt(), 3);

    m_cds->edit();
    m_cds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("FOUR"));
    QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("FOUR"));  // the edit shows at once
    m_cds->cancel();
}

void TestDataSource::resetsOnReopenAndLetsGoOfADeletedDataSet()
{
    openOn(4);
    DataSource model(m_cds.get());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moved(&model, &DataSource::currentRowChanged);
    m_cds->last();

    openOn(2);
    QVERIFY(!resets.isEmpty());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(moved.last().at(0).toInt(), 0);

    m_cds.reset();
    QVERIFY(!model.dataSet());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.currentRow(), -1);
}

QTEST_GUILESS_MAIN(TestDataSource)
#include "tst_DataSource.moc"
