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

} // namespace

BuildDirectory::BuildDirectory(const QString& parent, const QString& targetName)
{
    QByteArray pattern = QFile::encodeName(QDir(parent).filePath(u'.' + targetName + QStringLiteral("-XXXXXX")));
    if (pattern.size() >= PATH_MAX || !::mkdtemp(pattern.data()))
        throw Error(QStringLiteral("cannot create a directory in %1: %2")
                        .arg(parent, QString::fromLocal8Bit(std::strerror(errno))));
    m_path = QFile::decodeName(pattern);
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
