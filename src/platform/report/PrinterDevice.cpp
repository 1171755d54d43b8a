#include "platform/report/PrinterDevice.h"

#include "platform/core/Error.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportGenerator.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace r01::report {

namespace {

void applyPageLayout(const PageSetup& setup, QPrinter& printer)
{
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
    applyPageLayout(document.page, printer);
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

bool PrinterDevice::printReport(Report& report, QPrinter& printer, bool showDialog, int fromPage, int lastPage,
                                QWidget* parent)
{
    int from = std::max(fromPage, 1);
    int to = 0;
    if (showDialog) {
        applyPageLayout(report.page, printer);
        constexpr int kMaxPages = 9999;
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setMinMax(1, kMaxPages);
        if (from > 1) {
            printer.setPrintRange(QPrinter::PageRange);
            dialog.setFromTo(from, lastPage > 0 ? std::max(lastPage, from) : kMaxPages);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        from = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 1;
        to = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
    }
    const Document document = ReportGenerator(report).generate();
    print(document, printer, from, to);
    return true;
}

} // namespace r01::report
