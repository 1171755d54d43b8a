#pragma once

#include "platform/report/Document.h"

class QPrinter;
class QWidget;

namespace r01::report {

// Sends a document's pages to a printer (or the printer's own print-to-file output).
class PrinterDevice {
public:
    // Prints pages fromPage..toPage (1-based; toPage 0 means the last page), as many
    // copies as the printer asks for. The printer's page layout is set from the document.
    static void print(const Document& document, QPrinter& printer, int fromPage = 1, int toPage = 0);

    // Shows the print dialog first (printer, page range starting at `fromPage`, copies,
    // print to file) and prints what it asks for; returns false, having printed
    // nothing, when the user cancels.
    static bool printWithDialog(const Document& document, QPrinter& printer, int fromPage = 1,
                                QWidget* parent = nullptr);
};

} // namespace r01::report
