#include "hostdb/DemoDatabase.h"
#include "hostdb/StandIn.h"
#include "platform/data/EmbeddedSession.h"
#include "support/ProgramRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace r01;

// Sessions of several processes on one stand-in database, as on a server: reports read
// while another session writes, and nobody fails because someone else holds a lock.
class tst_ConcurrentSessions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    hostdb::DemoAccess m_access;

    std::unique_ptr<QProcess> startReport(int index)
    {
        auto p = std::make_unique<QProcess>();
        p->start(support::r01Program(),
                 {QStringLiteral("report"), QStringLiteral("--connection"), m_dir.filePath(QStringLiteral("db/connection.txt")),
                  QStringLiteral("--date"), QStringLiteral("2026-03-10"), QStringLiteral("--rows"),
                  m_dir.filePath(QStringLiteral("rows-%1.csv").arg(index))});
        return p;
    }

private slots:
    void initTestCase()
    {
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 10;
        m_access = hostdb::createDemoDatabase(m_dir.filePath(QStringLiteral("db")), options, false);
    }

    // With no busy timeout and the rollback journal, 19 of 25 such updates failed with
    // "database is locked" while 16 reports ran.
    void reportsAndAWriterAtOnce()
    {
        constexpr int kReports = 4;
        constexpr int kUpdates = 25;
        std::vector<std::unique_ptr<QProcess>> reports;
        for (int i = 0; i < kReports; ++i)
            reports.push_back(startReport(i));
        for (const auto& p : reports)
            QVERIFY(p->waitForStarted());

        data::EmbeddedSession writer(m_dir.filePath(QStringLiteral("db")), m_access.userName, m_access.password,
                                     hostdb::standInCatalogue());
        int reportsRun = 0;
        for (int update = 0; update < kUpdates; ++update) {
            try {
                writer.execute(QStringLiteral("UPDATE ORVEK_PEC.LOTE_ABATE SET SEQUENCIA = SEQUENCIA"), {});
            } catch (const DatabaseError& e) {
                QFAIL(qPrintable(QStringLiteral("update %1: %2").arg(update).arg(e.text())));
            }
            // A finished report must have succeeded; another takes its place, so that
            // every update meets reports running.
            for (int i = 0; i < kReports; ++i) {
                QProcess& p = *reports[size_t(i)];
                if (!p.waitForFinished(update % 5 == 0 ? 200 : 0) && p.state() != QProcess::NotRunning)
                    continue;
                QCOMPARE(p.exitStatus(), QProcess::NormalExit);
                QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
                ++reportsRun;
                reports[size_t(i)] = startReport(i);
                QVERIFY(reports[size_t(i)]->waitForStarted());
            }
        }
        for (const auto& p : reports) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            ++reportsRun;
        }
        QVERIFY(reportsRun > kReports);
        QVERIFY(QFile(m_dir.filePath(QStringLiteral("rows-0.csv"))).size() > 0);
    }
};

QTEST_GUILESS_MAIN(tst_ConcurrentSessions)
#include "tst_ConcurrentSessions.moc"
