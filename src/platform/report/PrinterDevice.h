#pragma once

#include "platform/report/Document.h"

class QPrinter;
class QWidget;

namespace r01::report {

class Report;

// Sends pages to a printer (or the printer's own print-to-file output).
class PrinterDevice {
public:
    // Prints pages fromPage..toPage (1-based; toPage 0 means the last page), as many
    // copies as the printer asks for. The printer's page layout is set from the document.
    static void print(const Document& document, QPrinter& printer, int fromPage = 1, int toPage = 0);

    // Prints a fresh generation of the report (its before-print events run) from
    // `fromPage` on. With `showDialog` the print dialog comes first — printer, page range
    // preset from `fromPage` to `lastPage` (0 when not known), copies, print to file — so
    // cancelling generates and prints nothing; returns false then.
    static bool printReport(Report& report, QPrinter& printer, bool showDialog, int fromPage = 1,
                            int lastPage = 0, QWidget* parent = nullptr);
};

} // namespace r01::report
