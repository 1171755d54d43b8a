#include "hostdb/DemoDatabase.h"
#include "support/ProgramRun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The host program as a user runs it: output formats, exit codes and messages.
class tst_R01Sql : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_connection;

    using Result = support::ProgramResult;
    static Result run(const QStringList& args, const QByteArray& input = {})
    {
        return support::runR01(QStringList{QStringLiteral("sql")} + args, {input, {}, {}});
    }

private slots:
    void initTestCase()
    {
        r01::hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 2;
        r01::hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        m_connection = m_dir.filePath("db/connection.txt");
        QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600) == 0);
        QFile big(m_dir.filePath("big.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(64 * 1024 + 1, '\n'));
    }

    QByteArray password() const
    {
        QFile file(m_connection);
        file.open(QIODevice::ReadOnly);
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("PASSWORD="))
                return line.mid(9);
        return {};
    }

    // Neither the password nor the statement needs the command line, where every user sees it.
    void inputsFromFilesAndStandardInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        const QByteArray statement = "SELECT 'ok' R FROM DUAL\n";
        QTest::newRow("statement from standard input") << QStringList{"--connection", "@", "-"} << statement;
        QTest::newRow("statement from a file") << QStringList{"--connection", "@", "--file", "@statement"} << QByteArray();
        QTest::newRow("password from a file")
            << QStringList{"--server", "@dir", "--user", "DEMO", "--password-file", "@password", "--file", "@statement"}
            << QByteArray();
        QTest::newRow("password from standard input")
            << QStringList{"--server", "@dir", "--user", "DEMO", "--password-file", "-", "--file", "@statement"}
            << QByteArray("@password\n");
    }
    void inputsFromFilesAndStandardInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFile statement(m_dir.filePath("statement.sql"));
        QVERIFY(statement.open(QIODevice::WriteOnly));
        statement.write("SELECT 'ok' R FROM DUAL");
        statement.close();
        QFile passwordFile(m_dir.filePath("password.txt"));
        QVERIFY(passwordFile.open(QIODevice::WriteOnly));
        passwordFile.write(password() + "\r\n");
        passwordFile.close();
        args.replaceInStrings(QStringLiteral("@dir"), m_dir.filePath("db"));
        args.replaceInStrings(QStringLiteral("@statement"), statement.fileName());
        args.replaceInStrings(QStringLiteral("@password"), passwordFile.fileName());
        args.replaceInStrings(QRegularExpression(QStringLiteral("^@$")), m_connection);
        input.replace("@password", password());
        const Result r = run(args, input);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("R\nok\n"));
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
        QTest::newRow("an empty connection file name read the default one")
            << QStringList{"--connection", "", "SELECT 1 FROM DUAL"} << 2 << "--connection needs a value";
        QTest::newRow("unreadable connection file")
            << QStringList{"--connection", "/nonexistent/c.txt", "SELECT 1 FROM DUAL"} << 2 << "/nonexistent/c.txt";
        QTest::newRow("unknown function names its place")
            << QStringList{"--connection", "@", "SELECT FOO(1) FROM DUAL"} << 1 << "line 1, column 8";
        QTest::newRow("unbalanced parenthesis")
            << QStringList{"--connection", "@", "SELECT (1 FROM DUAL"} << 1 << "ORA-00907";
        QTest::newRow("connection file that never ends")
            << QStringList{"--connection", "/dev/zero", "SELECT 1 FROM DUAL"} << 2 << "not a regular file";
        QTest::newRow("connection file that hangs")
            << QStringList{"--connection", "@fifo", "SELECT 1 FROM DUAL"} << 2 << "not a regular file";
        QTest::newRow("connection file far too large")
            << QStringList{"--connection", "@big", "SELECT 1 FROM DUAL"} << 2 << "larger than 64 KB";
        QTest::newRow("two inputs from standard input")
            << QStringList{"--server", "@dir", "--user", "DEMO", "--password-file", "-", "-"} << 2 << "standard input";
        QTest::newRow("a statement both given and in a file")
            << QStringList{"--file", "@big", "SELECT 1 FROM DUAL"} << 2 << "exactly one statement";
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
        args.replaceInStrings(QStringLiteral("@fifo"), m_dir.filePath("fifo"));
        args.replaceInStrings(QStringLiteral("@big"), m_dir.filePath("big.txt"));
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
