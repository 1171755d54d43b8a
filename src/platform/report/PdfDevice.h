#pragma once

#include "platform/report/Document.h"

#include <QString>

namespace r01::report {

// Writes a document to a PDF file: paper size and orientation from its page set-up,
// fonts embedded as subsets, no encryption.
class PdfDevice {
public:
    // "Report.pdf" in the user's documents folder.
    static QString defaultFileName();
    // Raises r01::Error when the file cannot be written.
    static void write(const Document& document, const QString& fileName);
};

} // namespace r01::report
