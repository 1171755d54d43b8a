#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

namespace r01 {

// Writes a file whole or not at all. A regular file (or a new one) is written to a
// temporary file beside it, synced and renamed over it only when every write
// succeeded, so a failure leaves the old file as it was. A target that is not a
// regular file (a device such as /dev/null or /dev/stdout, a FIFO) is written in
// place, never replaced; a directory is refused. A symbolic link anywhere on the way to
// the target is followed only when it belongs to the user or to the owner of the
// directory that holds it (the kernel's rule for sticky directories, applied
// everywhere), so nobody else's link can point an output at the user's files.
// Failures raise r01::Error naming the file and the system's reason.
class OutputFile {
public:
    // `fill` writes the content; it may raise r01::Error itself.
    using Fill = std::function<void(QIODevice& out)>;

    static void write(const QString& fileName, const Fill& fill);
    static void write(const QString& fileName, const QByteArray& content);
    // Standard output, as it was handed over (a terminal, a pipe, a file): every byte
    // written or r01::Error with the system's reason.
    static void writeStandardOutput(const QByteArray& content);
    // The file that write() would replace or create under `fileName`, every link on the
    // way followed as write() follows it; empty for a target written in place (a device,
    // a FIFO) or one write() would refuse.
    static QString replacedFile(const QString& fileName);
};

} // namespace r01
