#include "hostdb/DemoDatabase.h"

#include "hostdb/BuildDirectory.h"
#include "hostdb/SqliteWriter.h"
#include "hostdb/StandInFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace r01::hostdb {

namespace {

// Letters and digits only, starting with a letter: the role password travels as a plain
// identifier in the session's role statement.
QString randomPassword()
{
    static const QLatin1String letters("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz");
    static const QLatin1String alphabet("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QRandomGenerator* random = QRandomGenerator::system();
    QString password(letters[random->bounded(int(letters.size()))]);
    for (int i = 1; i < 20; ++i)
        password.append(alphabet[random->bounded(int(alphabet.size()))]);
    return password;
}

bool isStandIn(const QString& directory)
{
    const QString file = QDir(directory).filePath(QStringLiteral("server.db"));
    if (!QFileInfo(file).isFile())
        return false;
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT VERSAO FROM STAND_IN", -1, &statement, nullptr) == SQLITE_OK)
            found = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

void writeDatabase(const QString& directory, const DemoDayOptions& options, const DemoAccess& access)
{
    const std::unique_ptr<SqliteWriter> writer = createStandInFiles(directory);
    // The demo user may see the first two companies, not the third.
    addUser(*writer, access.userName, access.password, {1, 2});
    addRole(*writer, access.roleName, access.rolePassword);
    writeDemoDay(*writer, options);
    writer->exec(QStringLiteral("COMMIT"));
}

void writeConnectionFile(const QString& directory, const DemoAccess& access)
{
    QFile file(QDir(directory).filePath(QStringLiteral("connection.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Error(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    const QString text = QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=%4\n"
                                        "ROLE NAME=%5\nROLE PASSWORD=%6\n")
                             .arg(access.serverName, access.userName, access.password)
                             .arg(access.defaultCompany)
                             .arg(access.roleName, access.rolePassword);
    if (file.write(text.toUtf8()) < 0 || !file.flush())
        throw Error(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

enum class Found { Nothing, StandIn, SymbolicLink, Other };

// What is at `path` itself; a symbolic link is never followed.
Found whatIsAt(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Found::Nothing;
        throw Error(QStringLiteral("cannot examine %1: %2").arg(path, systemError()));
    }
    if (S_ISLNK(info.st_mode))
        return Found::SymbolicLink;
    return S_ISDIR(info.st_mode) && isStandIn(path) ? Found::StandIn : Found::Other;
}

void requireReplaceable(const QString& path, Found found)
{
    if (found == Found::SymbolicLink)
        throw DemoRequestError(QStringLiteral("%1 is a symbolic link; refusing to replace it").arg(path));
    if (found != Found::StandIn)
        throw DemoRequestError(QStringLiteral("%1 is not a stand-in database; refusing to replace it").arg(path));
}

[[noreturn]] void takenMeanwhile(const QString& path)
{
    throw DemoRequestError(QStringLiteral("%1 was created by someone else while the database was built; left alone")
                               .arg(path));
}

// Moves the complete database into place only if nothing is there: a directory someone
// else made meanwhile is theirs.
void claim(BuildDirectory& build, const QString& path)
{
    const QByteArray from = QFile::encodeName(build.path());
    const QByteArray to = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        build.release();
        return;
    }
    if (errno == EEXIST)
        takenMeanwhile(path);
    if (errno != EINVAL && errno != ENOSYS)
        throw Error(QStringLiteral("cannot move the new database to %1: %2").arg(path, systemError()));
    // A file system without RENAME_NOREPLACE: claim the name by making it (which fails when
    // it is taken), then move over that empty directory, which fails if anything got into it.
    if (::mkdir(to.constData(), 0700) != 0) {
        if (errno == EEXIST)
            takenMeanwhile(path);
        throw Error(QStringLiteral("cannot create directory %1: %2").arg(path, systemError()));
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        const QString reason = systemError();
        if (errno == ENOTEMPTY || errno == EEXIST)
            takenMeanwhile(path);
        ::rmdir(to.constData());
        throw Error(QStringLiteral("cannot move the new database to %1: %2").arg(path, reason));
    }
    build.release();
}

// Swaps the new database with the stand-in at `path` in one step, then removes the old
// one with its passwords. Whatever got to `path` since it was checked is swapped back
// unless it is a stand-in database itself.
void replace(BuildDirectory& build, const QString& path)
{
    const QByteArray from = QFile::encodeName(build.path());
    const QByteArray to = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return claim(build, path);
        if (errno == EINVAL || errno == ENOSYS)
            throw Error(QStringLiteral("cannot replace %1 in one step on this file system; remove it first").arg(path));
        throw Error(QStringLiteral("cannot move the new database to %1: %2").arg(path, systemError()));
    }
    const Found replaced = whatIsAt(build.path());
    if (replaced != Found::StandIn) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0) {
            build.release();
            throw Error(QStringLiteral("%1 changed while the database was built; it is now at %2 and the new "
                                       "database at %1")
                            .arg(path, build.path()));
        }
        requireReplaceable(path, replaced);
    }
    build.removeNow();
    build.release();
}

} // namespace

DemoAccess createDemoDatabase(const QString& directory, const DemoDayOptions& options, bool replaceExisting,
                              const std::function<void()>& beforeClaim)
{
    // An empty name names no directory; Qt would read it as the working directory's.
    if (directory.isEmpty())
        throw DemoRequestError(QStringLiteral("the directory name is empty"));
    const QFileInfo target(QDir::cleanPath(QFileInfo(directory).absoluteFilePath()));
    const QString path = target.absoluteFilePath();
    const Found found = whatIsAt(path);
    if (found != Found::Nothing) {
        if (!replaceExisting)
            throw DemoRequestError(QStringLiteral("%1 already exists (use --force to replace it)").arg(path));
        requireReplaceable(path, found);
    }
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        throw Error(QStringLiteral("cannot create directory %1").arg(parent));

    BuildDirectory build(parent, target.fileName());
    DemoAccess access{path, QStringLiteral("DEMO"), randomPassword(), demo::kDefaultCompany,
                      QString::fromLatin1(demo::kRole), randomPassword()};
    writeDatabase(build.path(), options, access);
    writeConnectionFile(build.path(), access);
    if (beforeClaim)
        beforeClaim();

    const InterruptsDeferred deferred;
    if (found == Found::Nothing)
        claim(build, path);
    else
        replace(build, path);
    return access;
}

} // namespace r01::hostdb
