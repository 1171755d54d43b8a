#include "datamodule/PdvLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using r01::Clock;
using r01::PdvLog;

class tst_PdvLog : public QObject {
    Q_OBJECT
private:
    QDateTime m_now;
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        Clock::setLocal([this] { return m_now; });
    }
    void cleanup()
    {
        Clock::setLocal({});
    }

    void markersAndTimestamps()
    {
        QTemporaryDir dir;
        m_now = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9));
        const PdvLog log(dir.path());
        log.save(QStringLiteral("INICIO e FIM da carga"), {});
        log.save(QStringLiteral("linha comum"), {});
        log.save(QStringLiteral("inicio e fim em minúsculas"), {});
        log.save(QStringLiteral("--FIM--"), {});
        QCOMPARE(read(dir.filePath("LogPDV/Notificacoes_250305.txt")),
                 QByteArray("INICIO e FIM da carga\r\n"
                            "05/03/2025 14:07:09 - linha comum\r\n"
                            "05/03/2025 14:07:09 - inicio e fim em min\xc3\xbasculas\r\n"
                            "--FIM--\r\n\r\n"));
    }

    void namedFileAppendsUntilMidnight()
    {
        QTemporaryDir dir;
        const PdvLog log(dir.path());
        m_now = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59));
        log.save(QStringLiteral("a"), QStringLiteral("Carga_"));
        log.save(QStringLiteral("b"), QStringLiteral("Carga_"));
        m_now = m_now.addSecs(1);
        log.save(QStringLiteral("c"), QStringLiteral("Carga_"));
        QCOMPARE(read(dir.filePath("LogPDV/Carga_261215.txt")).count('\n'), 2);
        QCOMPARE(read(dir.filePath("LogPDV/Carga_261216.txt")),
                 QByteArray("16/12/2026 00:00:00 - c\r\n"));
    }

    void nameStaysInTheLogFolder_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("parent folder wrote beside LogPDV") << QStringLiteral("../Fora_");
        QTest::newRow("subfolder") << QStringLiteral("sub/Carga_");
        QTest::newRow("absolute path") << QStringLiteral("/tmp/Carga_");
        QTest::newRow("Windows separator") << QStringLiteral("..\\Fora_");
    }
    void nameStaysInTheLogFolder()
    {
        QFETCH(QString, nome);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        m_now = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9));
        QVERIFY_THROWS_EXCEPTION(r01::Error, PdvLog(dir.path()).save(QStringLiteral("x"), nome));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("sub")});
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/Carga_250305.txt")));
    }

    void uncreatableFolderSkipsSilently()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("LogPDV"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_now = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
        PdvLog(dir.path()).save(QStringLiteral("x"), {});
        QVERIFY(QFileInfo(dir.filePath("LogPDV")).isFile());
    }
};

QTEST_GUILESS_MAIN(tst_PdvLog)
#include "tst_PdvLog.moc"
