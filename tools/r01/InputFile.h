#pragma once

#include <QByteArray>
#include <QString>

namespace r01::cli {

// Reads an input named on the command line: "-" is standard input, anything else must
// be a regular file (not a device or a FIFO, which could be endless or never end). More
// than `limit` bytes are refused, so a wrong file cannot exhaust memory. Refusals raise
// BadInput naming `what`, the file and the reason.
QByteArray readInputFile(const QString& path, const QString& what, qint64 limit);

// The first line of an input, without its line end.
QString firstLine(const QByteArray& text);

} // namespace r01::cli
