#include "platform/data/ValueOrder.h"

#include <QTest>
#include <algorithm>

using r01::data::compareValues;

// The order the client datasets sort and search by.
class TestValueOrder : public QObject {
    Q_OBJECT
private slots:
    void nanHasOnePlace_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<int>("sign");
        const QVariant nan = qQNaN();
        QTest::newRow("NaN equalled every number") << nan << QVariant(101.0) << 1;
        QTest::newRow("a number before NaN") << QVariant(101) << nan << -1;
        QTest::newRow("NaN after infinity") << nan << QVariant(qInf()) << 1;
        QTest::newRow("NaN equals NaN") << nan << nan << 0;
        QTest::newRow("NULL before NaN") << QVariant() << nan << -1;
    }
    void nanHasOnePlace()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(int, sign);
        QCOMPARE((compareValues(a, b) > 0) - (compareValues(a, b) < 0), sign);
        QCOMPARE((compareValues(b, a) > 0) - (compareValues(b, a) < 0), -sign);
    }

    void sortsWithNanInAStrictOrder()
    {
        QVariantList values{3.0, qQNaN(), 1.0, QVariant(), qQNaN(), -qInf(), 2};
        std::sort(values.begin(), values.end(),
                  [](const QVariant& x, const QVariant& y) { return compareValues(x, y) < 0; });
        QVERIFY(values[0].isNull());
        QCOMPARE(values[1].toDouble(), -qInf());
        QCOMPARE(values[2].toDouble(), 1.0);
        QCOMPARE(values[3].toInt(), 2);
        QCOMPARE(values[4].toDouble(), 3.0);
        QVERIFY(qIsNaN(values[5].toDouble()) && qIsNaN(values[6].toDouble()));
    }
};

QTEST_GUILESS_MAIN(TestValueOrder)
#include "tst_ValueOrder.moc"
