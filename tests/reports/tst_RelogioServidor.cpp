#include "reports/RelogioServidor.h"

#include <QTest>

using r01::reports::RelogioServidor;

namespace {

constexpr double kMinuto = 1.0 / (24 * 60);
// A working afternoon as a day-based date-time.
constexpr double kLocal = 46091.6;

} // namespace

// The modal display's clock check on day-based values: the form shows while the server
// lies within three hours of the workstation, both ways, and still at exactly three.
class tst_RelogioServidor : public QObject {
    Q_OBJECT

private slots:
    void confere_data()
    {
        QTest::addColumn<double>("diferenca");
        QTest::addColumn<bool>("confere");
        QTest::newRow("same time") << 0.0 << true;
        QTest::newRow("2:59 ahead shows the form") << 179 * kMinuto << true;
        QTest::newRow("exactly 3:00 ahead still shows it") << 0.125 << true;
        QTest::newRow("3:01 ahead warns") << 181 * kMinuto << false;
        QTest::newRow("2:59 behind shows the form") << -179 * kMinuto << true;
        QTest::newRow("exactly 3:00 behind still shows it") << -0.125 << true;
        QTest::newRow("3:01 behind warns") << -181 * kMinuto << false;
        QTest::newRow("a day ahead warns") << 1.0 << false;
    }

    void confere()
    {
        QFETCH(double, diferenca);
        QFETCH(bool, confere);
        QCOMPARE(RelogioServidor::confere(kLocal + diferenca, kLocal), confere);
    }
};

QTEST_APPLESS_MAIN(tst_RelogioServidor)
#include "tst_RelogioServidor.moc"
