#include "hostdb/BuildDirectory.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace r01::hostdb {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// What the signal handler needs, prepared beforehand: it may use only async-signal-safe calls.
char g_buildPath[PATH_MAX] = {};
struct sigaction g_previous[std::size(kInterrupts)];

// Removes the build directory's files (a database in the making: no subdirectories),
// then the directory, and ends the process by the same signal.
void removeAndDie(int signal)
{
    const int dir = ::open(g_buildPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        alignas(struct dirent64) char buffer[4096];
        bool removedSome = true;
        while (removedSome) {
            removedSome = false;
            ::lseek(dir, 0, SEEK_SET);
            for (ssize_t n; (n = ::getdents64(dir, buffer, sizeof buffer)) > 0;) {
                for (ssize_t offset = 0; offset < n;) {
                    const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
                    offset += entry->d_reclen;
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        removedSome |= ::unlinkat(dir, entry->d_name, 0) == 0;
                }
            }
        }
        ::close(dir);
        ::rmdir(g_buildPath);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

sigset_t interruptSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kInterrupts)
        sigaddset(&set, signal);
    return set;
}

// "<parent>/.<target>-<pid>-": what a build directory's name starts with, the pid being its maker's.
QString namePrefix(const QString& targetName)
{
    return u'.' + targetName + u'-';
}

// The pid in the name of an earlier run's build directory; 0 when the name is not one.
pid_t makerOf(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    const QStringList parts = name.mid(prefix.size()).split(u'-');
    if (parts.size() != 2 || parts[1].size() != 6)
        return 0;
    bool ok = false;
    const int pid = parts[0].toInt(&ok);
    return ok && pid > 0 ? pid_t(pid) : 0;
}

// A build directory that a run killed outright (SIGKILL, a power cut) left behind: removed
// only when it is this user's real directory, its maker no longer runs and nobody holds
// its lock (a maker in another pid namespace still does).
void removeIfAbandoned(const QString& path, pid_t maker)
{
    if (::kill(maker, 0) == 0 || errno != ESRCH)
        return;
    const QByteArray native = QFile::encodeName(path);
    const int dir = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return;
    struct stat info {};
    if (::fstat(dir, &info) == 0 && info.st_uid == ::geteuid() && ::flock(dir, LOCK_EX | LOCK_NB) == 0) {
        QFile::remove(QDir(path).filePath(QStringLiteral("connection.txt")));
        QDir(path).removeRecursively();
    }
    ::close(dir);
}

void removeAbandoned(const QString& parent, const QString& targetName)
{
    const QString prefix = namePrefix(targetName);
    const QStringList names = QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (const pid_t maker = makerOf(name, prefix))
            removeIfAbandoned(QDir(parent).filePath(name), maker);
    }
}

} // namespace

BuildDirectory::BuildDirectory(const QString& parent, const QString& targetName)
{
    removeAbandoned(parent, targetName);
    QByteArray pattern = QFile::encodeName(
        QDir(parent).filePath(namePrefix(targetName) + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (pattern.size() >= PATH_MAX || !::mkdtemp(pattern.data()))
        throw Error(QStringLiteral("cannot create a directory in %1: %2")
                        .arg(parent, QString::fromLocal8Bit(std::strerror(errno))));
    m_path = QFile::decodeName(pattern);
    // Held until this object is gone: a later run sees the directory is still somebody's.
    m_lock = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0)
        ::flock(m_lock, LOCK_EX | LOCK_NB);
    std::memcpy(g_buildPath, pattern.constData(), size_t(pattern.size()) + 1);
    struct sigaction action {};
    action.sa_handler = removeAndDie;
    action.sa_mask = interruptSet();
    for (std::size_t i = 0; i < std::size(kInterrupts); ++i)
        ::sigaction(kInterrupts[i], &action, &g_previous[i]);
}

BuildDirectory::~BuildDirectory()
{
    if (m_owned)
        QDir(m_path).removeRecursively();
    release();
    if (m_lock >= 0)
        ::close(m_lock);
}

void BuildDirectory::release()
{
    m_owned = false;
    if (!g_buildPath[0])
        return;
    const InterruptsDeferred deferred;
    for (std::size_t i = 0; i < std::size(kInterrupts); ++i)
        ::sigaction(kInterrupts[i], &g_previous[i], nullptr);
    g_buildPath[0] = '\0';
}

void BuildDirectory::removeNow()
{
    // connection.txt first: of a replaced database, its clear-text passwords go before anything.
    QFile::remove(QDir(m_path).filePath(QStringLiteral("connection.txt")));
    if (!QDir(m_path).removeRecursively())
        throw Error(QStringLiteral("cannot remove %1").arg(m_path));
}

InterruptsDeferred::InterruptsDeferred()
{
    const sigset_t set = interruptSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &m_previous);
}

InterruptsDeferred::~InterruptsDeferred()
{
    ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

} // namespace r01::hostdb
