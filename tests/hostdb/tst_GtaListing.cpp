#include "hostdb/GtaListing.h"

#include <QTest>

using r01::hostdb::GtaNumber;

Q_DECLARE_METATYPE(QList<r01::hostdb::GtaNumber>)

class TestGtaListing : public QObject {
    Q_OBJECT
private slots:
    void lists_data()
    {
        QTest::addColumn<QList<GtaNumber>>("permits");
        QTest::addColumn<bool>("oneByOne");
        QTest::addColumn<QString>("text");
        const QList<GtaNumber> mixed{{"B", 7}, {"A", 12}, {"A", 10}, {"A", 11}, {"A", 15}, {"B", 8}, {"A", 16}};
        QTest::newRow("runs compressed per series") << mixed << false << QStringLiteral("A: 10-12, 15-16; B: 7-8");
        QTest::newRow("one by one lists every number") << mixed << true << QStringLiteral("A: 10, 11, 12, 15, 16; B: 7, 8");
        QTest::newRow("gap of one breaks a run") << QList<GtaNumber>{{"A", 1}, {"A", 3}} << false << QStringLiteral("A: 1, 3");
        QTest::newRow("repeated permit listed once")
            << QList<GtaNumber>{{"A", 5}, {"A", 5}, {"A", 6}} << false << QStringLiteral("A: 5-6");
        QTest::newRow("same number in two series is no run")
            << QList<GtaNumber>{{"A", 5}, {"B", 6}} << false << QStringLiteral("A: 5; B: 6");
        QTest::newRow("single permit") << QList<GtaNumber>{{"C", 104233}} << false << QStringLiteral("C: 104233");
        QTest::newRow("none") << QList<GtaNumber>{} << false << QString();
    }
    void lists()
    {
        QFETCH(QList<GtaNumber>, permits);
        QFETCH(bool, oneByOne);
        QFETCH(QString, text);
        QCOMPARE(r01::hostdb::formatGtaListing(permits, oneByOne), text);
    }
};

QTEST_GUILESS_MAIN(TestGtaListing)
#include "tst_GtaListing.moc"
