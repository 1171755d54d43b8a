#include "StandardOutput.h"

#include "OutputFailure.h"

#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace r01::cli {

void printOut(const QByteArray& text)
{
    // Whatever the C library still buffers goes first, in its order.
    if (std::fflush(stdout) != 0)
        throw OutputFailure(QStringLiteral("standard output"), QString::fromLocal8Bit(std::strerror(errno)));
    try {
        OutputFile::writeStandardOutput(text);
    } catch (const Error& e) {
        throw OutputFailure(e.text());
    }
}

} // namespace r01::cli
