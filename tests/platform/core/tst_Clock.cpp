#include "platform/core/Clock.h"

#include <QTest>

using r01::Clock;

namespace {

const QDateTime kLocal(QDate(2026, 3, 10), QTime(21, 0, 1));
const QDateTime kServer(QDate(2026, 3, 11), QTime(0, 30));

} // namespace

// The one clock: what a pinned reading gives each side, and the system clock once it is
// taken away.
class tst_Clock : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Clock::setLocal({});
        Clock::setServer({});
    }

    void readings_data()
    {
        QTest::addColumn<bool>("pinLocal");
        QTest::addColumn<bool>("pinServer");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QDateTime>("server");
        QTest::newRow("server follows a pinned workstation (one machine)") << true << false << kLocal << kLocal;
        QTest::newRow("server set apart keeps its own time") << true << true << kLocal << kServer;
    }
    void readings()
    {
        QFETCH(bool, pinLocal);
        QFETCH(bool, pinServer);
        if (pinLocal)
            Clock::setLocal([] { return kLocal; });
        if (pinServer)
            Clock::setServer([] { return kServer; });
        QTEST(Clock::local(), "local");
        QTEST(Clock::server(), "server");
    }

    // The real clock is read only here, bracketed, so the test holds at any moment.
    void emptyReadingsRestoreTheSystemClock()
    {
        Clock::setLocal([] { return kLocal; });
        Clock::setServer([] { return kServer; });
        Clock::setLocal({});
        Clock::setServer({});
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime local = Clock::local();
        const QDateTime server = Clock::server();
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(before <= local && local <= server && server <= after);
    }
};

QTEST_APPLESS_MAIN(tst_Clock)
#include "tst_Clock.moc"
