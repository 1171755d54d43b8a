#include "hostdb/DemoDatabase.h"

#include "hostdb/StandInFiles.h"
#include "hostdb/SqliteWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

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

} // namespace

DemoAccess createDemoDatabase(const QString& directory, const DemoDayOptions& options, bool replace)
{
    const QFileInfo target(QDir::cleanPath(QFileInfo(directory).absoluteFilePath()));
    const QString path = target.absoluteFilePath();
    if (target.exists()) {
        if (!replace)
            throw DemoRequestError(QStringLiteral("%1 already exists (use --force to replace it)").arg(path));
        if (!target.isDir() || !isStandIn(path))
            throw DemoRequestError(QStringLiteral("%1 is not a stand-in database; refusing to replace it").arg(path));
    }
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        throw Error(QStringLiteral("cannot create directory %1").arg(parent));

    QTemporaryDir building(QDir(parent).filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!building.isValid())
        throw Error(QStringLiteral("cannot create a directory in %1: %2").arg(parent, building.errorString()));

    DemoAccess access{path, QStringLiteral("DEMO"), randomPassword(), demo::kDefaultCompany,
                      QString::fromLatin1(demo::kRole), randomPassword()};
    writeDatabase(building.path(), options, access);
    writeConnectionFile(building.path(), access);

    if (target.exists()) {
        QTemporaryDir old(QDir(parent).filePath(QStringLiteral(".%1-old-XXXXXX").arg(target.fileName())));
        if (!old.isValid() || !QDir().rmdir(old.path()) || !QDir().rename(path, old.path()))
            throw Error(QStringLiteral("cannot move %1 aside").arg(path));
        if (!QDir().rename(building.path(), path)) {
            QDir().rename(old.path(), path);
            throw Error(QStringLiteral("cannot move the new database to %1").arg(path));
        }
        building.setAutoRemove(false);
        return access; // `old` removes the replaced database
    }
    if (!QDir().rename(building.path(), path))
        throw Error(QStringLiteral("cannot move the new database to %1").arg(path));
    building.setAutoRemove(false);
    return access;
}

} // namespace r01::hostdb
