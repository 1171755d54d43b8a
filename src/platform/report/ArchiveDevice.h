#pragma once

#include "platform/report/Document.h"

#include <QIODevice>
#include <QString>

namespace r01::report {

// The report archive: a compact binary file of a document's display lists, read back
// into the same pages so that any other device can replay them later.
//
// Format (QDataStream, Qt 6.4, big endian): magic "R01A", format version (quint16),
// page set-up, page count, then per page its primitive count and primitives.
class ArchiveDevice {
public:
    static constexpr quint16 kVersion = 1;

    // "ReportArchive.raf" in the user's documents folder.
    static QString defaultFileName();
    // Both raise r01::Error on an unreadable/unwritable file, a foreign file or a newer
    // version. The file is written whole or not at all (r01::OutputFile).
    static void write(const Document& document, const QString& fileName);
    // Write errors stay on `out`.
    static void write(const Document& document, QIODevice& out);
    static Document read(const QString& fileName);
};

} // namespace r01::report
