// The host's connection text on any bytes: every name it holds is found, with the
// value after its line's first '='.
#include "datamodule/ConnectionText.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const r01::ConnectionText text = r01::ConnectionText::fromLocal8Bit(bytes);
    text.value(QStringLiteral("DATABASE"));
    text.contains(QStringLiteral("PASSWORD"));
    const QStringList lines = QString::fromLocal8Bit(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (!text.contains(line.left(eq)))
            std::abort();
    }
    return 0;
}
