#include "hostdb/DemoDatabase.h"
#include "hostdb/PasswordHash.h"
#include "Command.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sqlite3.h>

using namespace r01::hostdb;

namespace {

// A digest of every row of every table of the schema files (server.db holds salted
// hashes and the creation time, which differ by design).
QByteArray contentDigest(const QString& directory)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const QStringList files = QDir(directory).entryList({QStringLiteral("ORVEK_*.db")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QDir(directory).filePath(file).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const QByteArray table(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
            digest.addData(file.toUtf8() + '.' + table);
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY rowid").constData(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                    const char type = char('0' + sqlite3_column_type(rows, c));
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, c));
                    digest.addData(QByteArrayView(&type, 1));
                    digest.addData(QByteArray(bytes, sqlite3_column_bytes(rows, c)));
                }
            sqlite3_finalize(rows);
        }
        sqlite3_finalize(tables);
        sqlite3_close(db);
    }
    return digest.result().toHex();
}

QHash<QString, QString> connectionLines(const QString& directory)
{
    QFile file(QDir(directory).filePath(QStringLiteral("connection.txt")));
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QHash<QString, QString> lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    return lines;
}

QString storedHash(const QString& directory, const char* table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QDir(directory).filePath(QStringLiteral("server.db")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("SELECT SENHA_HASH FROM ") + table).constData(), -1, &statement, nullptr);
    QString hash;
    if (sqlite3_step(statement) == SQLITE_ROW)
        hash = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return hash;
}

int run(const QStringList& args)
{
    return r01::cli::runDemoDb(args);
}

QStringList entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

void writeNotes(const QString& directory)
{
    QDir().mkpath(directory);
    QFile notes(QDir(directory).filePath(QStringLiteral("notes.txt")));
    notes.open(QIODevice::WriteOnly);
    notes.write("keep me");
}

DemoDayOptions oneLot()
{
    DemoDayOptions options;
    options.date = QDate(2025, 3, 5);
    options.lots = 1;
    return options;
}

// The child process of the interrupt test: builds a database and is interrupted by the
// signal in R01_TEST_INTERRUPT once the database is complete, before it is moved into place.
int interruptedChild()
{
    const int signal = qEnvironmentVariableIntValue("R01_TEST_INTERRUPT");
    createDemoDatabase(qEnvironmentVariable("R01_TEST_INTERRUPT_DIR"), oneLot(), false,
                       [signal] { ::raise(signal); });
    return 0;
}

// What happens at the target between the build and the claim, as another process would do it.
enum class Meanwhile { Nothing, DirectoryMade, OtherRunFinished, StandInSwappedForFolder, StandInSwappedForLink, Removed };

// What an earlier run left beside the target, and why it may or may not go.
enum class Leftover { Killed, MakerRuns, OtherUser, Locked };

} // namespace

class TestDemoDatabase : public QObject {
    Q_OBJECT
private slots:
    void sameArgumentsGiveTheSameDay()
    {
        QTemporaryDir tmp;
        const QString a = tmp.filePath(QStringLiteral("a")), b = tmp.filePath(QStringLiteral("b")),
                      c = tmp.filePath(QStringLiteral("c")), d = tmp.filePath(QStringLiteral("d"));
        QCOMPARE(run({a, QStringLiteral("--date"), QStringLiteral("2025-03-05"), QStringLiteral("--seed"), QStringLiteral("7")}), 0);
        QCOMPARE(run({b, QStringLiteral("--date"), QStringLiteral("2025-03-05"), QStringLiteral("--seed"), QStringLiteral("7")}), 0);
        QCOMPARE(run({c, QStringLiteral("--date"), QStringLiteral("2025-03-05"), QStringLiteral("--seed"), QStringLiteral("8")}), 0);
        QCOMPARE(run({d, QStringLiteral("--date"), QStringLiteral("2025-03-06"), QStringLiteral("--seed"), QStringLiteral("7")}), 0);
        QCOMPARE(contentDigest(a), contentDigest(b));
        QVERIFY(contentDigest(a) != contentDigest(c));
        QVERIFY(contentDigest(a) != contentDigest(d));
        // Fresh passwords every time, never stored in the clear.
        QVERIFY(connectionLines(a).value(QStringLiteral("PASSWORD")) != connectionLines(b).value(QStringLiteral("PASSWORD")));
    }

    void writesThePrivateConnectionFile()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("demo"));
        QCOMPARE(run({dir, QStringLiteral("--lots"), QStringLiteral("3")}), 0);
        const QFile::Permissions permissions = QFile::permissions(QDir(dir).filePath(QStringLiteral("connection.txt")));
        QCOMPARE(permissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::Permissions());
        const auto lines = connectionLines(dir);
        QCOMPARE(lines.value(QStringLiteral("SERVER NAME")), QFileInfo(dir).absoluteFilePath());
        QCOMPARE(lines.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("1"));
        QCOMPARE(lines.value(QStringLiteral("ROLE NAME")), QStringLiteral("ORVEK_USER"));
        const QString password = lines.value(QStringLiteral("PASSWORD"));
        const QString rolePassword = lines.value(QStringLiteral("ROLE PASSWORD"));
        QVERIFY(password.size() >= 16 && rolePassword.size() >= 16 && password != rolePassword);
        // The role password must survive as a plain identifier in SET ROLE.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$")).match(rolePassword).hasMatch(),
                 "role password is no plain identifier");
        QVERIFY(PasswordHash::verify(password, storedHash(dir, "USUARIO")));
        QVERIFY(PasswordHash::verify(rolePassword, storedHash(dir, "PAPEL")));
        for (const QString& file : QDir(dir).entryList({QStringLiteral("*.db")}, QDir::Files)) {
            QFile db(QDir(dir).filePath(file));
            db.open(QIODevice::ReadOnly);
            const QByteArray bytes = db.readAll();
            QVERIFY2(!bytes.contains(password.toUtf8()) && !bytes.contains(rolePassword.toUtf8()), qPrintable(file));
        }
        // Built beside the target and moved in: nothing else is left in the parent.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("demo")});
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no directory") << QStringList{QStringLiteral("--lots"), QStringLiteral("3")} << 2;
        QTest::newRow("two directories") << QStringList{QStringLiteral("NEW"), QStringLiteral("other")} << 2;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("NEW"), QStringLiteral("--fast")} << 2;
        QTest::newRow("date not ISO") << QStringList{QStringLiteral("NEW"), QStringLiteral("--date"), QStringLiteral("05/03/2025")} << 2;
        QTest::newRow("date before 1900") << QStringList{QStringLiteral("NEW"), QStringLiteral("--date"), QStringLiteral("1899-12-31")} << 2;
        QTest::newRow("date missing its value") << QStringList{QStringLiteral("NEW"), QStringLiteral("--date")} << 2;
        QTest::newRow("zero lots") << QStringList{QStringLiteral("NEW"), QStringLiteral("--lots"), QStringLiteral("0")} << 2;
        QTest::newRow("negative seed") << QStringList{QStringLiteral("NEW"), QStringLiteral("--seed"), QStringLiteral("-1")} << 2;
        QTest::newRow("existing stand-in without --force") << QStringList{QStringLiteral("STANDIN")} << 2;
        QTest::newRow("other directory even with --force") << QStringList{QStringLiteral("OTHER"), QStringLiteral("--force")} << 2;
        QTest::newRow("a file even with --force") << QStringList{QStringLiteral("OTHER/notes.txt"), QStringLiteral("--force")} << 2;
        QTest::newRow("parent is a file: output failure") << QStringList{QStringLiteral("OTHER/notes.txt/demo")} << 3;
        QTest::newRow("empty directory name was an output failure") << QStringList{QString()} << 2;
    }
    void refusesBadInput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QTemporaryDir tmp;
        const QString standIn = tmp.filePath(QStringLiteral("STANDIN"));
        QCOMPARE(run({standIn, QStringLiteral("--lots"), QStringLiteral("1")}), 0);
        const QByteArray before = contentDigest(standIn);
        const QString standInPassword = connectionLines(standIn).value(QStringLiteral("PASSWORD"));
        QDir(tmp.path()).mkdir(QStringLiteral("OTHER"));
        QFile notes(tmp.filePath(QStringLiteral("OTHER/notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("keep me");
        notes.close();
        for (QString& arg : args)
            if (!arg.isEmpty() && !arg.startsWith(u'-') && arg.at(0).isUpper())
                arg = tmp.filePath(arg);

        QCOMPARE(run(args), exitCode);

        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("OTHER"), QStringLiteral("STANDIN")}));
        QCOMPARE(QDir(tmp.filePath(QStringLiteral("OTHER"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(contentDigest(standIn), before);
        QCOMPARE(connectionLines(standIn).value(QStringLiteral("PASSWORD")), standInPassword);
    }

    void anotherProcessesDirectoryIsLeftAlone_data()
    {
        QTest::addColumn<bool>("standInFirst");
        QTest::addColumn<bool>("force");
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("directory made while building was wiped") << false << false << Meanwhile::DirectoryMade << false;
        QTest::newRow("two runs on one directory both succeeded") << false << false << Meanwhile::OtherRunFinished << false;
        QTest::newRow("forced onto a directory made while building") << false << true << Meanwhile::DirectoryMade << false;
        QTest::newRow("stand-in swapped for a folder while building")
            << true << true << Meanwhile::StandInSwappedForFolder << false;
        QTest::newRow("stand-in swapped for a symbolic link while building")
            << true << true << Meanwhile::StandInSwappedForLink << false;
        QTest::newRow("stand-in removed while building") << true << true << Meanwhile::Removed << true;
    }
    void anotherProcessesDirectoryIsLeftAlone()
    {
        QFETCH(bool, standInFirst);
        QFETCH(bool, force);
        QFETCH(Meanwhile, meanwhile);
        QFETCH(bool, succeeds);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("demo"));
        const QString other = tmp.filePath(QStringLiteral("other"));
        if (standInFirst)
            createDemoDatabase(dir, oneLot(), false);
        createDemoDatabase(other, oneLot(), false);
        const QString otherPassword = connectionLines(other).value(QStringLiteral("PASSWORD"));

        const auto race = [&] {
            switch (meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::DirectoryMade:
                writeNotes(dir);
                break;
            case Meanwhile::OtherRunFinished:
                QDir().rename(other, dir);
                break;
            case Meanwhile::StandInSwappedForFolder:
                QDir(dir).removeRecursively();
                writeNotes(dir);
                break;
            case Meanwhile::StandInSwappedForLink:
                QDir(dir).removeRecursively();
                QFile::link(other, dir);
                break;
            case Meanwhile::Removed:
                QDir(dir).removeRecursively();
                break;
            }
        };
        bool refused = false;
        try {
            createDemoDatabase(dir, oneLot(), force, race);
        } catch (const DemoRequestError&) {
            refused = true;
        }

        QCOMPARE(refused, !succeeds);
        QStringList expected{QStringLiteral("demo")};
        if (meanwhile != Meanwhile::OtherRunFinished)
            expected.append(QStringLiteral("other"));
        QCOMPARE(entries(tmp.path()), expected);
        if (meanwhile == Meanwhile::DirectoryMade || meanwhile == Meanwhile::StandInSwappedForFolder)
            QCOMPARE(entries(dir), QStringList{QStringLiteral("notes.txt")});
        if (meanwhile == Meanwhile::OtherRunFinished)
            QCOMPARE(connectionLines(dir).value(QStringLiteral("PASSWORD")), otherPassword);
        if (meanwhile == Meanwhile::StandInSwappedForLink) {
            QVERIFY(QFileInfo(dir).isSymLink());
            QCOMPARE(connectionLines(other).value(QStringLiteral("PASSWORD")), otherPassword);
        }
        if (succeeds)
            QVERIFY(PasswordHash::verify(connectionLines(dir).value(QStringLiteral("PASSWORD")),
                                         storedHash(dir, "USUARIO")));
    }

    void neverReplacesThroughASymbolicLink()
    {
        QTemporaryDir tmp;
        const QString standIn = tmp.filePath(QStringLiteral("standin"));
        createDemoDatabase(standIn, oneLot(), false);
        const QString password = connectionLines(standIn).value(QStringLiteral("PASSWORD"));
        const QString link = tmp.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(standIn, link));
        QCOMPARE(run({link, QStringLiteral("--force"), QStringLiteral("--lots"), QStringLiteral("1")}), 2);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(connectionLines(standIn).value(QStringLiteral("PASSWORD")), password);
        QCOMPARE(entries(tmp.path()), (QStringList{QStringLiteral("link"), QStringLiteral("standin")}));
    }

    void anInterruptLeavesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void anInterruptLeavesNothing()
    {
        QFETCH(int, signal);
        QTemporaryDir tmp;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("R01_TEST_INTERRUPT"), QString::number(signal));
        environment.insert(QStringLiteral("R01_TEST_INTERRUPT_DIR"), tmp.filePath(QStringLiteral("demo")));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(entries(tmp.path()), QStringList());
    }

    // A run killed outright (SIGKILL) left its hidden build directory for ever; the next
    // run beside the same target removes such a leftover, and only such a one.
    void aKilledRunsLeftoverGoesAtTheNextRun_data()
    {
        QTest::addColumn<Leftover>("leftover");
        QTest::addColumn<bool>("removed");
        QTest::newRow("killed run's directory stayed for ever") << Leftover::Killed << true;
        QTest::newRow("a running build's directory") << Leftover::MakerRuns << false;
        QTest::newRow("another user's leftover") << Leftover::OtherUser << false;
        QTest::newRow("a leftover still locked (its maker in another pid namespace)") << Leftover::Locked << false;
    }
    void aKilledRunsLeftoverGoesAtTheNextRun()
    {
        QFETCH(Leftover, leftover);
        QFETCH(bool, removed);
        QTemporaryDir tmp;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("R01_TEST_INTERRUPT"), QString::number(SIGKILL));
        environment.insert(QStringLiteral("R01_TEST_INTERRUPT_DIR"), tmp.filePath(QStringLiteral("demo")));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const qint64 maker = child.processId();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = entries(tmp.path());
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith(QStringLiteral(".demo-%1-").arg(maker)), qPrintable(left.first()));
        QString name = left.first();
        const QByteArray path = QFile::encodeName(tmp.filePath(name));
        int lock = -1;
        switch (leftover) {
        case Leftover::Killed:
            break;
        case Leftover::MakerRuns:
            name = QStringLiteral(".demo-%1-abcdef").arg(QCoreApplication::applicationPid());
            QVERIFY(QDir(tmp.path()).rename(left.first(), name));
            break;
        case Leftover::OtherUser:
            if (::geteuid() != 0)
                QSKIP("handing a directory to another user needs root");
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
            break;
        case Leftover::Locked:
            lock = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
            QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
            break;
        }

        QCOMPARE(run({tmp.filePath(QStringLiteral("demo")), QStringLiteral("--lots"), QStringLiteral("1")}), 0);

        if (lock >= 0)
            ::close(lock);
        QStringList expected{QStringLiteral("demo")};
        if (!removed)
            expected.prepend(name);
        QCOMPARE(entries(tmp.path()), expected);
    }

    void forceReplacesAStandIn()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("demo"));
        QCOMPARE(run({dir, QStringLiteral("--lots"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("1")}), 0);
        const QString oldPassword = connectionLines(dir).value(QStringLiteral("PASSWORD"));
        const QByteArray oldContent = contentDigest(dir);
        QCOMPARE(run({dir, QStringLiteral("--lots"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("2"),
                      QStringLiteral("--force")}),
                 0);
        QVERIFY(connectionLines(dir).value(QStringLiteral("PASSWORD")) != oldPassword);
        QVERIFY(contentDigest(dir) != oldContent);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("demo")});
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("R01_TEST_INTERRUPT"))
        return interruptedChild();
    QCoreApplication application(argc, argv);
    TestDemoDatabase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DemoDatabase.moc"
