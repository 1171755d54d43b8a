#include "platform/core/DayDate.h"

#include <QTest>

using namespace r01;

class tst_DayDate : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<double>("days");
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("noon a day later") << QDateTime(QDate(1899, 12, 31), QTime(12, 0)) << 1.5;
        QTest::newRow("before epoch, time counts forward") << QDateTime(QDate(1899, 12, 29), QTime(18, 0)) << -1.75;
        QTest::newRow("modern date") << QDateTime(QDate(2025, 3, 5), QTime(6, 0)) << 45721.25;
    }
    void roundTrip()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(double, days);
        QCOMPARE(daydate::fromDateTime(dateTime), days);
        QCOMPARE(daydate::toDateTime(days), dateTime);
    }
    void secondsSurviveRoundTrip()
    {
        const QDateTime t(QDate(2026, 12, 15), QTime(23, 59, 59));
        QCOMPARE(daydate::toDateTime(daydate::fromDateTime(t)), t);
    }
    void dbText()
    {
        const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5));
        QCOMPARE(daydate::toDbText(t), QStringLiteral("2026-01-02 03:04:05"));
        QCOMPARE(daydate::parseDbText(QStringLiteral("2026-01-02 03:04:05")), t);
        QVERIFY(!daydate::parseDbText(QStringLiteral("02/01/2026")).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_DayDate)
#include "tst_DayDate.moc"
