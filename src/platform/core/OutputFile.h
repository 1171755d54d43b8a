#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

namespace r01 {

// Writes a file whole or not at all. A regular file (or a new one) is written to a
// temporary file beside it, flushed and renamed over it only when every write
// succeeded, so a failure leaves the old file as it was. A target that is not a
// regular file (a device such as /dev/null or /dev/stdout, a FIFO) is written in
// place, never replaced; a directory is refused. Failures raise r01::Error naming
// the file and the reason.
class OutputFile {
public:
    // `fill` writes the content; it may raise r01::Error itself.
    using Fill = std::function<void(QIODevice& out)>;

    static void write(const QString& fileName, const Fill& fill);
    static void write(const QString& fileName, const QByteArray& content);
};

} // namespace r01
