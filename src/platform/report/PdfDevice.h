#pragma once

#include "platform/report/Document.h"

#include <QIODevice>
#include <QString>

namespace r01::report {

// Writes a document to a PDF file: paper size and orientation from its page set-up,
// fonts embedded as subsets, no encryption.
class PdfDevice {
public:
    // "Report.pdf" in the user's documents folder.
    static QString defaultFileName();
    // Whole or not at all (r01::OutputFile); raises r01::Error when it cannot be written.
    static void write(const Document& document, const QString& fileName);
    // Raises r01::Error when the PDF cannot be drawn; write errors stay on `out`.
    static void write(const Document& document, QIODevice& out);
};

} // namespace r01::report
