#include "platform/report/PrinterDevice.h"

#include "platform/core/Error.h"
#include "platform/report/PagePainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace r01::report {

namespace {

void applyPageLayout(const Document& document, QPrinter& printer)
{
    const PageSetup& setup = document.page;
    const QSizeF portrait(std::min(setup.paperWidth, setup.paperHeight) / 1000.0,
                          std::max(setup.paperWidth, setup.paperHeight) / 1000.0);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                      setup.paperWidth > setup.paperHeight ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait,
                                      QMarginsF()));
    printer.setDocName(QStringLiteral("Report"));
}

} // namespace

void PrinterDevice::print(const Document& document, QPrinter& printer, int fromPage, int toPage)
{
    const int last = toPage <= 0 ? document.pageCount() : std::min(toPage, document.pageCount());
    const int first = std::max(fromPage, 1);
    if (first > last)
        return;
    applyPageLayout(document, printer);
    // A printer that cannot make copies itself gets the pages as many times as asked.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Não foi possível iniciar a impressão."));
    bool firstPage = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            painter.save();
            PagePainter::scaleFor(painter, printer.resolution());
            PagePainter::paint(painter, document.pages[static_cast<std::size_t>(page - 1)]);
            painter.restore();
        }
    }
    painter.end();
}

bool PrinterDevice::printWithDialog(const Document& document, QPrinter& printer, int fromPage, QWidget* parent)
{
    applyPageLayout(document, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, std::max(document.pageCount(), 1));
    dialog.setFromTo(std::clamp(fromPage, 1, std::max(document.pageCount(), 1)), document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange)
        print(document, printer, printer.fromPage(), printer.toPage());
    else
        print(document, printer);
    return true;
}

} // namespace r01::report
