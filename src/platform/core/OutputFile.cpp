#include "platform/core/OutputFile.h"

#include "platform/core/Error.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace r01 {

namespace {

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw Error(QStringLiteral("cannot write %1: %2").arg(fileName, reason));
}

// Where the target really is once every symbolic link on the way is followed, each
// checked before it is followed: a link owned by neither the user nor its directory's
// owner is refused wherever it stands in the path, as the kernel's protected-symlinks
// rule would in a shared directory (a machine may run with that rule off). `exists` is
// false for a name that is not there yet (or a link to nowhere): that is the file to
// create.
struct Target {
    QByteArray path;
    bool exists = false;
};

QList<QByteArray> componentsOf(const QByteArray& path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArrayLiteral("."));
    return parts;
}

Target followTrustedLinks(const QString& fileName)
{
    const QByteArray given = QFile::encodeName(fileName);
    QByteArray resolved;
    if (!given.startsWith('/')) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            fail(fileName, reasonOf(errno));
        resolved = QByteArray(cwd) == "/" ? QByteArray() : QByteArray(cwd);
    }
    QList<QByteArray> pending = componentsOf(given);
    if (pending.isEmpty())
        fail(fileName, QStringLiteral("it is a directory"));
    for (int hops = 0; !pending.isEmpty();) {
        const QByteArray part = pending.takeFirst();
        if (part == "..") {
            resolved = resolved.left(qMax<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray path = resolved + '/' + part;
        struct stat link {};
        if (::lstat(path.constData(), &link) != 0) {
            if (errno == ENOENT && pending.isEmpty())
                return {path, false};
            fail(fileName, reasonOf(errno));
        }
        if (!S_ISLNK(link.st_mode)) {
            if (pending.isEmpty())
                return {path, true};
            resolved = path;
            continue;
        }
        if (++hops > 40)
            fail(fileName, reasonOf(ELOOP));
        const QByteArray directory = resolved.isEmpty() ? QByteArrayLiteral("/") : resolved;
        struct stat holder {};
        if (::stat(directory.constData(), &holder) != 0)
            fail(fileName, reasonOf(errno));
        if (link.st_uid != ::geteuid() && link.st_uid != holder.st_uid)
            fail(fileName, QStringLiteral("%1 is a symbolic link of another user (uid %2); it is not followed")
                               .arg(QFile::decodeName(path))
                               .arg(link.st_uid));
        char buffer[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), buffer, sizeof buffer);
        if (size < 0 || size == ssize_t(sizeof buffer))
            fail(fileName, reasonOf(size < 0 ? errno : ENAMETOOLONG));
        const QByteArray to(buffer, size);
        if (to.startsWith('/'))
            resolved.clear();
        pending = componentsOf(to) + pending;
    }
    // The path ended in "..": a directory.
    fail(fileName, QStringLiteral("it is a directory"));
}

// Writes straight to a descriptor through a buffer of its own, so that the first failed
// write keeps its reason: through a buffered QFile, a write cut short by a full disk
// reports no error at all.
class DescriptorDevice final : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor) : m_descriptor(descriptor)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // The reason of the first failure, 0 when every byte so far reached the descriptor.
    int finish()
    {
        drain();
        return m_failure;
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_failure)
            return -1;
        m_pending.append(data, size);
        if (m_pending.size() >= kChunk)
            drain();
        return m_failure ? -1 : size;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;

    void drain()
    {
        qsizetype done = 0;
        while (!m_failure && done < m_pending.size()) {
            const ssize_t n = ::write(m_descriptor, m_pending.constData() + done, size_t(m_pending.size() - done));
            if (n >= 0)
                done += n;
            else if (errno != EINTR)
                m_failure = errno;
        }
        if (m_failure)
            setErrorString(reasonOf(m_failure));
        m_pending.clear();
    }

    int m_descriptor;
    int m_failure = 0;
    QByteArray m_pending;
};

void fillChecked(int descriptor, const QString& fileName, const OutputFile::Fill& fill)
{
    DescriptorDevice out(descriptor);
    try {
        fill(out);
    } catch (const Error& e) {
        fail(fileName, e.text());
    }
    if (const int failure = out.finish())
        fail(fileName, reasonOf(failure));
}

// A device or a FIFO: written where it is, through whatever links led there.
void writeInPlace(const QString& fileName, const OutputFile::Fill& fill)
{
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        fail(fileName, reasonOf(errno));
    try {
        fillChecked(descriptor, fileName, fill);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0 && errno != EINTR)
        fail(fileName, reasonOf(errno));
}

// A new file beside `target`, created exclusively (never through a link someone
// planted under its name) with the permissions a new file gets under the umask.
struct TemporaryFile {
    QByteArray path;
    int descriptor = -1;

    TemporaryFile(const QByteArray& target, const QString& fileName)
    {
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray stem = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
        for (int attempt = 0; descriptor < 0; ++attempt) {
            path = stem + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor < 0 && (errno != EEXIST || attempt == 100))
                fail(fileName, reasonOf(errno));
        }
    }
    ~TemporaryFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!path.isEmpty())
            ::unlink(path.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
};

void writeReplacing(const QString& fileName, const Target& target, const OutputFile::Fill& fill)
{
    TemporaryFile temporary(target.path, fileName);
    struct stat old {};
    if (target.exists && ::stat(target.path.constData(), &old) == 0)
        ::fchmod(temporary.descriptor, old.st_mode & 07777);
    fillChecked(temporary.descriptor, fileName, fill);
    if (::fsync(temporary.descriptor) != 0)
        fail(fileName, reasonOf(errno));
    const int closed = ::close(temporary.descriptor);
    temporary.descriptor = -1;
    if (closed != 0 && errno != EINTR)
        fail(fileName, reasonOf(errno));
    // rename replaces whatever is at the name, a link included, and never follows it.
    if (::rename(temporary.path.constData(), target.path.constData()) != 0)
        fail(fileName, reasonOf(errno));
    temporary.path.clear();
}

} // namespace

void OutputFile::write(const QString& fileName, const Fill& fill)
{
    const Target target = followTrustedLinks(fileName);
    struct stat info {};
    if (target.exists && ::stat(target.path.constData(), &info) != 0)
        fail(fileName, reasonOf(errno));
    if (target.exists && S_ISDIR(info.st_mode))
        fail(fileName, QStringLiteral("it is a directory"));
    if (target.exists && !S_ISREG(info.st_mode))
        return writeInPlace(fileName, fill);
    // A link out of /proc/self/fd names no path; what it leads to is no regular file.
    struct stat through {};
    if (!target.exists && ::stat(QFile::encodeName(fileName).constData(), &through) == 0 && !S_ISREG(through.st_mode))
        return writeInPlace(fileName, fill);
    writeReplacing(fileName, target, fill);
}

QString OutputFile::replacedFile(const QString& fileName)
{
    try {
        const Target target = followTrustedLinks(fileName);
        struct stat info {};
        if (::stat(QFile::encodeName(fileName).constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return {};
        return QFile::decodeName(target.path);
    } catch (const Error&) {
        return {};
    }
}

void OutputFile::write(const QString& fileName, const QByteArray& content)
{
    write(fileName, [&content](QIODevice& out) { out.write(content); });
}

void OutputFile::writeStandardOutput(const QByteArray& content)
{
    fillChecked(STDOUT_FILENO, QStringLiteral("standard output"), [&content](QIODevice& out) { out.write(content); });
}

} // namespace r01
