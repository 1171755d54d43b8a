/*
 * Runs the r01 executable as a child process, through support::runR01 or a bash wrapper from
 * support::runProgram, and checks its exit status, standard output, standard error and the files
 * it leaves. initTestCase builds a demo database with two lots once in a temporary directory, and
 * the tests reach it through m_connection. cleanup runs after each test and each data row, and
 * removes every file and link in that directory except "db". That is why outputsLeft can show that
 * a run left no stray file. The tests expect code 2 for usage and bad input, 1 when the database
 * or login refuses, and 3 when an output cannot be written.
 */
#include "hostdb/DemoDatabase.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The host program as a shell runs it: usage, help, exit codes, and outputs that are
// whole or absent when the disk, the directory or the target itself says no.
class tst_HostProgram : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the demo database's connection file, set in initTestCase. report() passes it as
    // --connection, and connectionLines reads it as "NAME=VALUE" lines.
    QString m_connection;

    using Result = support::ProgramResult;

    // Runs r01 without a runtime directory, standard output to `stdoutFile` when given,
    // with `settings` ("NAME=VALUE"; "NAME=" removes it) over the test's environment.
    static Result run(const QStringList& args, const QString& stdoutFile = {}, const QStringList& settings = {})
    {
        // XDG_RUNTIME_DIR is removed in every run. So the empty standard error several tests
        // require also shows that Qt's runtime-directory warning never appears.
        return support::runR01(args, {{}, QStringList{QStringLiteral("XDG_RUNTIME_DIR=")} + settings, stdoutFile});
    }

    // r01 with a file-size limit of `kilobytes`, as a full disk refuses the bytes beyond it.
    static Result runWithFileLimit(int kilobytes, const QStringList& args)
    {
        // trap '' XFSZ ignores the signal a write past the limit would raise, so the write fails
        // with an error instead of killing the process. bash counts ulimit -f in 1024-byte blocks,
        // so 32 means 32 KB. Under bash -c, the word after the script becomes $0, here
        // r01Program(), and the arguments become $@. exec replaces the shell with r01, which keeps
        // the limit.
        return support::runProgram(QStringLiteral("bash"),
                                   QStringList{QStringLiteral("-c"),
                                               QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$0\" \"$@\"").arg(kilobytes),
                                               support::r01Program()}
                                       + args);
    }

    // Builds a report command over the demo connection, for the same day initTestCase gave the
    // demo database, followed by the given output options.
    QStringList report(const QStringList& outputs) const
    {
        return QStringList{QStringLiteral("report"), QStringLiteral("--connection"), m_connection,
                           QStringLiteral("--date"), QStringLiteral("2026-03-10")}
             + outputs;
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failing QVERIFY or QCOMPARE here returns only from this helper. The calling test is marked
    // failed but goes on running.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // The demo connection's lines but those named in `without`.
    QStringList connectionLines(const QStringList& without = {}) const
    {
        QStringList lines;
        // The name is the text before the first '=': "PASSWORD=x" gives "PASSWORD". A line without
        // '=' is compared whole, and empty lines are dropped.
        for (const QString& line : QString::fromUtf8(contents(m_connection)).split(u'\n', Qt::SkipEmptyParts))
            if (!without.contains(line.section(u'=', 0, 0)))
                lines << line;
        return lines;
    }
    // Everything in the test directory but the database: no temporary file may stay.
    QStringList outputsLeft() const
    {
        // Hidden is included so that dot-files also count as leftovers.
        QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The database directory is neither reported nor removed by cleanup.
        names.removeAll(QStringLiteral("db"));
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        r01::hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 2;
        // Creates the database under "db" inside the temporary directory.
        r01::hostdb::createDemoDatabase(file(QStringLiteral("db")), options, false);
        m_connection = file(QStringLiteral("db/connection.txt"));
    }

    void cleanup()
    {
        // QFile::remove deletes files and links but not directories. Tests that make directories
        // remove them themselves, as in commandsWithoutWindowsIgnoreTheDisplay and the clear
        // lambda below.
        for (const QString& name : outputsLeft())
            QFile::remove(file(name));
    }

    void usageWithoutACommand_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no arguments crashed at exit") << QStringList{};
        QTest::newRow("unknown command") << QStringList{QStringLiteral("print")};
    }
    void usageWithoutACommand()
    {
        QFETCH(QStringList, args);
        const Result r = run(args);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 2);
        // The usage lists each command indented by two spaces and followed by a space. So "  sql "
        // cannot match inside another word.
        for (const char* command : {"sql", "demo-db", "report", "gui"})
            QVERIFY2(r.err.contains(QStringLiteral("  %1 ").arg(QLatin1String(command))), qPrintable(r.err));
    }

    void everyCommandAnswersHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("option");
        // An empty command means the top-level --help. The option column is text the help must
        // contain.
        QTest::newRow("the program itself") << "" << "demo-db";
        QTest::newRow("sql") << "sql" << "--explain";
        QTest::newRow("demo-db parsed by hand") << "demo-db" << "--force";
        QTest::newRow("report said unknown option") << "report" << "--archive FILE";
        QTest::newRow("gui") << "gui" << "--modeless";
    }
    void everyCommandAnswersHelp()
    {
        QFETCH(QString, command);
        QFETCH(QString, option);
        const Result r = run(command.isEmpty() ? QStringList{QStringLiteral("--help")}
                                               : QStringList{command, QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        // Example: command "sql" expects the output to begin "usage: r01 sql ".
        const QString usage = command.isEmpty() ? QStringLiteral("usage: r01 ") : QStringLiteral("usage: r01 %1 ").arg(command);
        QVERIFY2(r.out.startsWith(usage), qPrintable(r.out));
        QVERIFY2(r.out.contains(option), qPrintable(r.out));
        // Nothing else on standard error, Qt's runtime-directory warning included.
        QCOMPARE(r.err, QString());
    }

    // A display left behind by a closed ssh -X session, or a platform Qt does not know,
    // aborted every command; those that show nothing never look for a display at all.
    void commandsWithoutWindowsIgnoreTheDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("settings");
        // DISPLAY points at :99 and QT_QPA_PLATFORM is removed. So any attempt to open a display
        // would go there, and Qt would print a warning or fail.
        const QStringList unreachable{QStringLiteral("DISPLAY=:99"), QStringLiteral("QT_QPA_PLATFORM=")};
        QTest::newRow("statements under DISPLAY=:99") << QStringList{QStringLiteral("statements")} << unreachable;
        // "@" stands for the output path. The test function replaces it with a file in the test
        // directory.
        QTest::newRow("report --pdf under DISPLAY=:99")
            << report({QStringLiteral("--pdf"), QStringLiteral("@")}) << unreachable;
        QTest::newRow("demo-db under DISPLAY=:99")
            << QStringList{QStringLiteral("demo-db"), QStringLiteral("@"), QStringLiteral("--lots"), QStringLiteral("1")}
            << unreachable;
        QTest::newRow("sql under QT_QPA_PLATFORM=bogus")
            << QStringList{QStringLiteral("sql"), QStringLiteral("--connection"), m_connection,
                           QStringLiteral("SELECT 1 FROM DUAL")}
            << QStringList{QStringLiteral("DISPLAY=garbage"), QStringLiteral("QT_QPA_PLATFORM=bogus")};
    }
    void commandsWithoutWindowsIgnoreTheDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, settings);
        const QString output = file(QStringLiteral("out"));
        // replaceInStrings replaces the "@" inside each argument.
        args.replaceInStrings(QStringLiteral("@"), output);
        const Result r = run(args, {}, settings);
        // The output is removed before any check, because a failing check returns at once. An
        // output that is a directory would not be removed by cleanup.
        QFileInfo(output).isDir() ? QDir(output).removeRecursively() : QFile::remove(output);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Not even Qt's word that it fell back: no display was tried.
        QCOMPARE(r.err, QString());
    }

    // Where the program fell back to a platform that shows nothing, the form or dialog
    // waited for ever for a person who cannot see it.
    void windowsNobodyCanSeeAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("settings");
        // WAYLAND_DISPLAY is removed as well, so that only the unreachable X display remains.
        QTest::newRow("gui under DISPLAY=:99")
            << QStringList{QStringLiteral("gui"), QStringLiteral("--connection"), m_connection}
            << QStringList{QStringLiteral("DISPLAY=:99"), QStringLiteral("WAYLAND_DISPLAY="), QStringLiteral("QT_QPA_PLATFORM=")};
        QTest::newRow("lookup without any display")
            << QStringList{QStringLiteral("lookup"), QStringLiteral("--multi"), QStringLiteral("--connection"),
                           m_connection, QStringLiteral("SELECT 1 A, 2 B, 3 C FROM DUAL")}
            << QStringList{QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="), QStringLiteral("QT_QPA_PLATFORM=")};
    }
    void windowsNobodyCanSeeAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, settings);
        const Result r = run(args, {}, settings);
        QCOMPARE(r.status, QProcess::NormalExit);
        // The program must refuse with code 2 and a "no screen" message, not open a window and
        // wait.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QLatin1String("no screen")), qPrintable(r.err));
    }

    // The module's refusal reaches the host after the library was released and closed:
    // the message is whole, without the password, and the program ends normally.
    void guiReportsTheModulesRefusal_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "not-the-password" << 1 << "ORA-01017";
        // An empty password means wrong.txt is never written, so the connection file is missing.
        // cleanup removes the file the first row wrote before this row runs.
        QTest::newRow("connection file missing") << QString() << 2 << "connection file";
    }
    void guiReportsTheModulesRefusal()
    {
        QFETCH(QString, password);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString connection = file(QStringLiteral("wrong.txt"));
        if (!password.isEmpty()) {
            // Split without SkipEmptyParts, so the copy keeps every line of the original and
            // changes only the PASSWORD line.
            QStringList lines = QString::fromUtf8(contents(m_connection)).split(u'\n');
            for (QString& line : lines)
                if (line.startsWith(QLatin1String("PASSWORD=")))
                    line = QStringLiteral("PASSWORD=") + password;
            QFile out(connection);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file is closed when out goes out of scope at the end of the block, so the bytes
            // are on disk before r01 reads them.
            out.write(lines.join(u'\n').toUtf8());
        }
        const Result r = run({QStringLiteral("gui"), QStringLiteral("--connection"), connection});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.startsWith(QStringLiteral("r01 gui: ")) && r.err.contains(message), qPrintable(r.err));
        // The wrong password must not appear in the message.
        if (!password.isEmpty())
            QVERIFY(!r.err.contains(password));
    }

    // Lines run together where a line break was meant: the server name swallows the
    // password, and the connection error showed it.
    void noSecretInAnyMessage_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("separator");
        // Characters that a reader of the file might take as a line or word break, but that are
        // not '\n'.
        const QList<std::pair<const char*, QString>> separators = {
            {"space", QStringLiteral(" ")},
            {"semicolon", QStringLiteral(";")},
            {"U+2028", QString(QChar(0x2028))},
            {"U+2029", QString(QChar(0x2029))},
            {"NEL", QString(QChar(0x85))},
            {"vertical tab", QStringLiteral("\v")},
            {"form feed", QStringLiteral("\f")},
            {"tab", QStringLiteral("\t")},
        };
        // Each separator is tried after three server forms: a plain name, a path into the test
        // directory, and a file: URI to that path.
        for (const auto& [name, separator] : separators) {
            QTest::addRow("%s after an Oracle name", name) << "orcl" << separator;
            QTest::addRow("%s after the stand-in's directory", name) << "@db" << separator;
            QTest::addRow("%s after the stand-in's file: URI", name) << "file:@db" << separator;
        }
    }
    void noSecretInAnyMessage()
    {
        QFETCH(QString, server);
        QFETCH(QString, separator);
        // Example: "file:@db" becomes "file:" followed by the test directory, "/db".
        server.replace(u'@', m_dir.path() + u'/');
        QString password;
        // bounded(26) gives 0 to 25, so the password is 24 random lowercase letters that cannot
        // turn up in any output by chance.
        for (int i = 0; i < 24; ++i)
            password += QChar(u'a' + QRandomGenerator::system()->bounded(26));
        // The four settings share one line, so SERVER NAME's value runs on through the separator
        // into the password.
        const QString joined = QStringList{QStringLiteral("SERVER NAME=") + server, QStringLiteral("USER NAME=DEMO"),
                                           QStringLiteral("PASSWORD=") + password, QStringLiteral("DEFAULT COMPANY=1")}
                                   .join(separator);
        const QString connection = file(QStringLiteral("joined.txt"));
        // The other lines of the demo connection follow on their own lines, so only those four
        // settings are affected.
        writeFile(connection,
                  (joined + u'\n' + connectionLines({"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"}).join(u'\n'))
                      .toUtf8());
        // The LogPDV folder beside the program binary. Every file in it is searched for the
        // password below.
        const QString logFolder = QFileInfo(support::r01Program()).dir().filePath(QStringLiteral("LogPDV"));

        const Result r = run({QStringLiteral("sql"), QStringLiteral("--connection"), connection,
                              QStringLiteral("SELECT 1 FROM DUAL")});

        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        // The server is named, up to where the password begins.
        QVERIFY2(r.err.contains(QStringLiteral("PASSWORD=***")), qPrintable(r.err));
        QVERIFY2(!r.err.contains(password), qPrintable(r.err));
        QVERIFY(!r.out.contains(password));
        QDirIterator logs(logFolder, QDir::Files);
        while (logs.hasNext())
            QVERIFY2(!contents(logs.next()).contains(password.toUtf8()), qPrintable(logs.filePath()));
        // Only the connection file this test wrote may remain in the test directory.
        QCOMPARE(outputsLeft(), QStringList{QStringLiteral("joined.txt")});
    }

    // A setting the host must give is bad input, as a wrong argument is, not a database error.
    void aMissingSettingIsBadInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("sql said database error") << "sql";
        QTest::newRow("report said database error") << "report";
        QTest::newRow("gui, through the loaded module, said database error") << "gui";
    }
    void aMissingSettingIsBadInput()
    {
        QFETCH(QString, command);
        const QString connection = file(QStringLiteral("no-role-password.txt"));
        writeFile(connection, connectionLines({"ROLE PASSWORD"}).join(u'\n').toUtf8());
        QStringList args{command, QStringLiteral("--connection"), connection};
        // Only sql takes a statement argument.
        if (command == QLatin1String("sql"))
            args << QStringLiteral("SELECT 1 FROM DUAL");
        const Result r = run(args, {}, {QStringLiteral("R01_ROLE_PASSWORD")});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 2);
        // Each command prefixes its message with "r01 <command>: ". The message must name both the
        // file setting and the environment variable that can supply it.
        QVERIFY2(r.err.startsWith(QStringLiteral("r01 %1: ").arg(command)), qPrintable(r.err));
        QVERIFY2(r.err.contains(QLatin1String("ROLE PASSWORD")) && r.err.contains(QLatin1String("R01_ROLE_PASSWORD")),
                 qPrintable(r.err));
    }

    // Help and every plain printout to a full standard output ended with 0.
    void aFullStandardOutputExitsWith3_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("the program's help") << QStringList{"--help"};
        for (const char* command : {"sql", "demo-db", "report", "lookup", "gui", "statements"})
            QTest::addRow("%s --help", command) << QStringList{QString::fromLatin1(command), "--help"};
        QTest::newRow("statements") << QStringList{"statements"};
        QTest::newRow("sql --explain") << QStringList{"sql", "--explain", "SELECT 1 FROM DUAL"};
        QTest::newRow("--version reported success") << QStringList{"--version"};
    }
    void aFullStandardOutputExitsWith3()
    {
        QFETCH(QStringList, args);
        // /dev/full accepts the open but fails every write with "No space left on device".
        const Result r = run(args, QStringLiteral("/dev/full"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(QLatin1String("cannot write standard output: No space left on device")), qPrintable(r.err));
    }

    void outputFailuresExitWith3_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("stdoutFile");
        QTest::addColumn<QString>("message");
        // full.csv is a link to /dev/full, created by the test function.
        QTest::newRow("rows through a link to a full device")
            << QStringList{"--rows", "@/full.csv"} << QString() << "full.csv: No space left on device";
        QTest::newRow("PDF to a full device reported success")
            << QStringList{"--pdf", "/dev/full"} << QString() << "cannot write /dev/full: No space left on device";
        // Nobody may create a file in /proc, root included.
        QTest::newRow("archive into a read-only directory")
            << QStringList{"--archive", "/proc/R01.raf"} << QString() << "cannot write /proc/R01.raf";
        QTest::newRow("PDF onto a directory") << QStringList{"--pdf", "@"} << QString() << "it is a directory";
        QTest::newRow("sql to a full standard output")
            << QStringList{"sql", "--connection", "@connection", "SELECT 1 FROM DUAL"} << "/dev/full"
            << "cannot write standard output: No space left on device";
    }
    void outputFailuresExitWith3()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, stdoutFile);
        QFETCH(QString, message);
        args.replaceInStrings(QStringLiteral("@connection"), m_connection);
        // "@connection" is replaced first. Otherwise the "@" inside it would become the directory
        // path followed by "connection".
        args.replaceInStrings(QStringLiteral("@"), m_dir.path());
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), file(QStringLiteral("full.csv"))));
        // sql rows run as given, and every other row becomes report options.
        const Result r = run(args.constFirst() == QLatin1String("sql") ? args : report(args), stdoutFile);
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The link must still be a link afterwards. The failed write must not have replaced it
        // with a regular file.
        QCOMPARE(outputsLeft(), QStringList{QStringLiteral("full.csv")});
        QVERIFY(QFileInfo(file(QStringLiteral("full.csv"))).isSymLink());
    }

    // Two outputs on one file: the second replaced the first and both were reported written.
    void twoOutputsOnOneFileAreRefused_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("rows and PDF by one name") << QStringList{"--rows", "@/out.csv", "--pdf", "@/out.csv"};
        // The second path goes through sub and back up, so it spells the same file differently.
        QTest::newRow("legends and rows by two spellings")
            << QStringList{"--legends", "@/out.json", "--rows", "@/sub/../out.json"};
        QTest::newRow("archive through the user's own link to the PDF")
            << QStringList{"--pdf", "@/out.pdf", "--archive", "@/link.raf"};
        QTest::newRow("a new file through the user's link to a directory")
            << QStringList{"--rows", "@/dir/new.csv", "--legends", "@/sub/new.csv"};
        QTest::newRow("a new file and the user's dangling link to it")
            << QStringList{"--legends", "@/dangling.csv", "--rows", "@/sub/dangling.csv"};
        // deep links to sub/inner, so deep/.. is sub. Then "@/deep/../out.pdf" names sub/out.pdf,
        // not the out.pdf in the test directory.
        QTest::newRow("\"..\" after a link, taken where the link leads")
            << QStringList{"--pdf", "@/deep/../out.pdf", "--archive", "@/sub/out.pdf"};
    }
    void twoOutputsOnOneFileAreRefused()
    {
        QFETCH(QStringList, outputs);
        outputs.replaceInStrings(QStringLiteral("@"), m_dir.path());
        // What a failed row left would fail the next rows' set-up.
        const auto clear = [this] {
            for (const char* link : {"link.raf", "dir", "dangling.csv", "deep"})
                QFile::remove(file(QLatin1String(link)));
            return QDir(file(QStringLiteral("sub"))).removeRecursively();
        };
        QVERIFY(clear());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub/inner")));
        // out.pdf holds "old", so any write by a refused run would show.
        writeFile(file(QStringLiteral("out.pdf")), "old");
        QVERIFY(QFile::link(file(QStringLiteral("out.pdf")), file(QStringLiteral("link.raf"))));
        // dir/new.csv and sub/new.csv name one file that does not exist yet.
        QVERIFY(QFile::link(file(QStringLiteral("sub")), file(QStringLiteral("dir"))));
        // dangling.csv points at sub/dangling.csv, which is never created.
        QVERIFY(QFile::link(file(QStringLiteral("sub/dangling.csv")), file(QStringLiteral("dangling.csv"))));
        QVERIFY(QFile::link(file(QStringLiteral("sub/inner")), file(QStringLiteral("deep"))));
        const Result r = run(report(outputs));
        // The program must refuse with code 2 before writing anything, so out.pdf still holds
        // "old".
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QLatin1String("name the same file")), qPrintable(r.err));
        QCOMPARE(contents(file(QStringLiteral("out.pdf"))), QByteArray("old"));
        QVERIFY(clear());
    }

    // A statement's text echoed in an error reached the terminal with its escape sequences.
    void controlCharactersInMessagesAreShownEscaped()
    {
        // The statement carries ESC and BEL bytes. The error must show them as the text \x1b and
        // \x07, never as raw bytes.
        const Result r = run({QStringLiteral("sql"), QStringLiteral("--connection"), m_connection,
                              QStringLiteral("SELECT \x1b]0;owned\x07 FROM DUAL")});
        QCOMPARE(r.code, 1);
        QVERIFY2(!r.err.contains(QChar(0x1b)) && !r.err.contains(QChar(0x07)), qPrintable(r.err));
        QVERIFY2(r.err.contains(QLatin1String("\\x1b]0;owned\\x07")), qPrintable(r.err));
    }

    void aFullDiskKeepsTheOldFile()
    {
        const QString pdf = file(QStringLiteral("R01.pdf"));
        // A first run writes a full PDF to compare with after the failed run.
        QCOMPARE(run(report({QStringLiteral("--pdf"), pdf})).code, 0);
        const QByteArray good = contents(pdf);
        // The limit leaves room for the database's write-ahead-log index (a 32 KB -shm
        // file), which a session needs to read at all, not for the PDF.
        QVERIFY(good.size() > 32 * 1024);

        // 32 KB leaves room for the database's index file but not for the PDF, so writing the PDF
        // must fail.
        const Result r = runWithFileLimit(32, report({QStringLiteral("--pdf"), pdf}));
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(QStringLiteral("cannot write ") + pdf), qPrintable(r.err));
        // The failed run must neither truncate the existing PDF nor leave a partial file beside
        // it.
        QCOMPARE(contents(pdf), good);
        QCOMPARE(outputsLeft(), QStringList{QStringLiteral("R01.pdf")});
    }

    void outputsWrittenBeforeAFailureStayWhole()
    {
        const QString rows = file(QStringLiteral("rows.csv"));
        const QString legends = file(QStringLiteral("legends.json"));
        // No file can be created in /proc, so the PDF fails after the rows and legends are given.
        const Result r = run(report({QStringLiteral("--rows"), rows, QStringLiteral("--legends"), legends,
                                     QStringLiteral("--pdf"), QStringLiteral("/proc/R01.pdf")}));
        QCOMPARE(r.code, 3);
        // The rows and legends files must be whole even though the run ends with code 3: the CSV
        // with its header and a final newline, the JSON with its closing brace.
        QVERIFY(contents(rows).startsWith("EMPRESA,"));
        QVERIFY(contents(rows).endsWith("\n"));
        QVERIFY(contents(legends).trimmed().endsWith("}"));
    }

    void aFifoIsWrittenInPlaceNotReplaced()
    {
        const QString fifo = file(QStringLiteral("pages.raf"));
        // mkfifo must succeed here, or the rest of the test would write a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // O_NONBLOCK keeps this open from waiting for a writer. With the reader open, r01's open
        // for writing does not block.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QProcess p;
        p.start(support::r01Program(), report({QStringLiteral("--archive"), fifo}));
        QByteArray received;
        // Reads until the pipe is empty. A non-blocking read then returns -1, or 0 once no writer
        // is left, and either ends the loop.
        const auto drain = [&] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
                received.append(buffer, n);
        };
        // Draining every 20 ms keeps the pipe buffer from filling, which would block r01's writes
        // forever.
        while (!p.waitForFinished(20))
            drain();
        // A last drain picks up what was written just before r01 exited.
        drain();
        ::close(reader);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(received.startsWith("R01A"));
        struct stat info {};
        // lstat checks the path itself, so the path must still be a FIFO, not replaced by a
        // regular file or a link.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
};

// The program under test runs as a separate process, so this test needs no GUI application of its
// own.
QTEST_GUILESS_MAIN(tst_HostProgram)
#include "tst_HostProgram.moc"
