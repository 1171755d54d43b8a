#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace r01;

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The failure's text, empty when the write went through.
QString written(const QString& fileName, const QByteArray& content)
{
    try {
        OutputFile::write(fileName, content);
    } catch (const Error& e) {
        return e.text();
    }
    return {};
}

} // namespace

// Where an output lands when a symbolic link stands at its name, and what a failed
// write says.
class tst_OutputFile : public QObject {
    Q_OBJECT

private slots:
    // The user's secret file, a directory where the output goes and a link there; the
    // test runs as root (as the fault did) so that it can hand the link to nobody.
    void anotherUsersLinkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<bool>("nobodysDirectory");
        QTest::addColumn<QStringList>("chain"); // links from the output's name on, by owner; then the target
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("followed");
        QTest::newRow("nobody's link in a sticky directory overwrote a root-only file")
            << true << false << QStringList{"nobody"} << true << false;
        QTest::newRow("nobody's dangling link in a sticky directory created the file it names")
            << true << false << QStringList{"nobody"} << false << false;
        QTest::newRow("nobody's link in a plain directory")
            << false << false << QStringList{"nobody"} << true << false;
        QTest::newRow("nobody's link behind the user's own")
            << true << false << QStringList{"user", "nobody"} << true << false;
        QTest::newRow("the user's own link in a sticky directory is followed")
            << true << false << QStringList{"user"} << true << true;
        QTest::newRow("the directory owner's link is followed, as the kernel does")
            << true << true << QStringList{"nobody"} << true << true;
    }
    void anotherUsersLinkIsNotFollowed()
    {
        QFETCH(bool, sticky);
        QFETCH(bool, nobodysDirectory);
        QFETCH(QStringList, chain);
        QFETCH(bool, targetExists);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("handing a link to another user needs root");
        const struct passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);

        QTemporaryDir tmp;
        const QString secret = tmp.filePath(QStringLiteral("secret"));
        if (targetExists) {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("root only");
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        const QString shared = tmp.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(native(shared).constData(), sticky ? 01777 : 0755), 0);
        if (nobodysDirectory)
            QCOMPARE(::chown(native(shared).constData(), nobody->pw_uid, nobody->pw_gid), 0);

        // shared/R01.pdf -> shared/link1 -> ... -> secret
        for (int i = int(chain.size()) - 1; i >= 0; --i) {
            const QString link = QDir(shared).filePath(i == 0 ? QStringLiteral("R01.pdf") : QStringLiteral("link%1").arg(i));
            const QString to = i + 1 < chain.size() ? QDir(shared).filePath(QStringLiteral("link%1").arg(i + 1)) : secret;
            QVERIFY(QFile::link(to, link));
            if (chain[i] == QLatin1String("nobody"))
                QCOMPARE(::lchown(native(link).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        const QString output = QDir(shared).filePath(QStringLiteral("R01.pdf"));

        const QString failure = written(output, "%PDF-1.4 pages");

        if (followed) {
            QCOMPARE(failure, QString());
            QCOMPARE(contents(secret), QByteArray("%PDF-1.4 pages"));
        } else {
            QVERIFY2(failure.contains(QLatin1String("symbolic link of another user")), qPrintable(failure));
            QVERIFY(failure.startsWith(QStringLiteral("cannot write ") + output));
            QCOMPARE(QFile::exists(secret), targetExists);
            if (targetExists)
                QCOMPARE(contents(secret), QByteArray("root only"));
        }
        QVERIFY(QFileInfo(output).isSymLink());
        // Nothing of the write is left beside the target.
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 chain.size());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 targetExists || followed ? (QStringList{"secret", "shared"}) : QStringList{"shared"});
    }

    // A link to a directory in the middle of the path was followed whoever planted it:
    // shared/dir -> private, the output named shared/dir/secret.
    void anotherUsersDirectoryLinkIsNotFollowed_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("followed");
        QTest::newRow("nobody's directory link in a sticky directory") << "nobody" << false;
        QTest::newRow("the user's own directory link") << "user" << true;
    }
    void anotherUsersDirectoryLinkIsNotFollowed()
    {
        QFETCH(QString, owner);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("handing a link to another user needs root");
        const struct passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);

        QTemporaryDir tmp;
        const QString privateDir = tmp.filePath(QStringLiteral("private"));
        QVERIFY(QDir().mkdir(privateDir));
        const QString secret = QDir(privateDir).filePath(QStringLiteral("secret"));
        QCOMPARE(written(secret, "root only"), QString());
        const QString shared = tmp.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(native(shared).constData(), 01777), 0);
        const QString link = QDir(shared).filePath(QStringLiteral("dir"));
        QVERIFY(QFile::link(privateDir, link));
        if (owner == QLatin1String("nobody"))
            QCOMPARE(::lchown(native(link).constData(), nobody->pw_uid, nobody->pw_gid), 0);

        // Relative to the shared directory too, as a user typing --pdf dir/secret there would.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(shared));
        const QString failure = written(QStringLiteral("dir/secret"), "%PDF-1.4 pages");
        QVERIFY(QDir::setCurrent(before));

        if (followed) {
            QCOMPARE(failure, QString());
            QCOMPARE(contents(secret), QByteArray("%PDF-1.4 pages"));
        } else {
            QVERIFY2(failure.contains(QLatin1String("symbolic link of another user")), qPrintable(failure));
            QCOMPARE(contents(secret), QByteArray("root only"));
        }
    }

    // A write cut short by a full disk or the file-size limit said "Unknown error" (the
    // buffered file saw a short write as no error), and the partial file replaced the old one.
    void aShortWriteSaysWhyAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk said Unknown error") << true << "No space left on device";
        QTest::newRow("file-size limit said Unknown error") << false << "File too large";
    }
    void aShortWriteSaysWhyAndKeepsTheOldFile()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        const QString disk = tmp.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        if (fullDisk && ::mount("tmpfs", native(disk).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("mounting a small file system needs root");
        const QString file = QDir(disk).filePath(QStringLiteral("R01.pdf"));
        QCOMPARE(written(file, "old"), QString());

        struct rlimit before {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit limit = before;
        limit.rlim_cur = 64 * 1024;
        const auto previous = ::signal(SIGXFSZ, SIG_IGN);
        if (!fullDisk)
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const QString failure = written(file, QByteArray(1024 * 1024, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, previous);
        const QByteArray kept = contents(file);
        const QStringList left =
            QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (fullDisk)
            ::umount(native(disk).constData());

        QCOMPARE(failure, QStringLiteral("cannot write %1: %2").arg(file, reason));
        QCOMPARE(kept, QByteArray("old"));
        QCOMPARE(left, QStringList{"R01.pdf"});
    }

    void aReplacedFileKeepsItsPermissions()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("rows.csv"));
        QCOMPARE(written(file, "old"), QString());
        QCOMPARE(::chmod(native(file).constData(), 0640), 0);
        QCOMPARE(written(file, "new"), QString());
        struct stat info {};
        QCOMPARE(::stat(native(file).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(contents(file), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(tst_OutputFile)
#include "tst_OutputFile.moc"
