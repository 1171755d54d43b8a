#include "hostdb/DemoDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The host program as a user runs it: output formats, exit codes and messages.
class tst_R01Sql : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_connection;

    struct Result {
        int code;
        QString out;
        QString err;
    };
    Result run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(R01_EXECUTABLE), QStringList{QStringLiteral("sql")} + args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        r01::hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 2;
        r01::hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        m_connection = m_dir.filePath("db/connection.txt");
    }

    void csvAndJson()
    {
        const QString statement = QStringLiteral(
            "SELECT 'a,b' TXT, NULL VAZIO, 2.5 NUM, ORVEK.PKG_ORVEK.GET_EMPRESA EMPRESA, "
            "TO_DATE('10/03/2026 08:15', 'dd/mm/yyyy hh24:mi') QUANDO FROM DUAL");
        const Result csv = run({"--connection", m_connection, statement});
        QCOMPARE(csv.code, 0);
        QCOMPARE(csv.out, QStringLiteral("TXT,VAZIO,NUM,EMPRESA,QUANDO\n\"a,b\",,2.5,1,2026-03-10 08:15:00\n"));

        const Result json = run({"--json", "--connection", m_connection, statement});
        QCOMPARE(json.code, 0);
        QCOMPARE(json.out, QStringLiteral("[\n{\"TXT\":\"a,b\",\"VAZIO\":null,\"NUM\":2.5,\"EMPRESA\":1,"
                                          "\"QUANDO\":\"2026-03-10 08:15:00\"}\n]\n"));
    }

    void explainNeedsNoDatabase()
    {
        const Result r = run({"--explain", "SELECT NVL(A, 0) FROM T"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.trimmed(), QStringLiteral("SELECT ORA_NVL(A, 0) AS \"NVL(A,0)\" FROM T"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no statement") << QStringList{} << 2 << "exactly one statement";
        QTest::newRow("unknown option") << QStringList{"--nope", "SELECT 1 FROM DUAL"} << 2 << "nope";
        QTest::newRow("unreadable connection file")
            << QStringList{"--connection", "/nonexistent/c.txt", "SELECT 1 FROM DUAL"} << 2 << "/nonexistent/c.txt";
        QTest::newRow("unknown function names its place")
            << QStringList{"--connection", "@", "SELECT FOO(1) FROM DUAL"} << 1 << "line 1, column 8";
        QTest::newRow("unbalanced parenthesis")
            << QStringList{"--connection", "@", "SELECT (1 FROM DUAL"} << 1 << "ORA-00907";
        QTest::newRow("wrong password is refused without echo")
            << QStringList{"--server", "@dir", "--user", "DEMO", "--password", "guessed-secret", "SELECT 1 FROM DUAL"}
            << 1 << "ORA-01017";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        args.replaceInStrings(QStringLiteral("@dir"), m_dir.filePath("db"));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^@$")), m_connection);
        const Result r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!r.err.contains(QLatin1String("guessed-secret")));
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_R01Sql)
#include "tst_R01Sql.moc"
