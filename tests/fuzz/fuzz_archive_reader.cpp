// The report archive reader on any file: it reads a document or raises r01::Error.
#include "platform/core/Error.h"
#include "platform/report/ArchiveDevice.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("r01-fuzz-archive-%1.raf").arg(getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        r01::report::ArchiveDevice::read(path);
    } catch (const r01::Error&) {
    }
    return 0;
}
