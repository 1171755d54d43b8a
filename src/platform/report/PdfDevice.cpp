#include "platform/report/PdfDevice.h"

#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"
#include "platform/report/PagePainter.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

namespace r01::report {

namespace {
constexpr int kResolution = 1200;
}

QString PdfDevice::defaultFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Report.pdf"));
}

void PdfDevice::write(const Document& document, const QString& fileName)
{
    OutputFile::write(fileName, [&document](QIODevice& out) { write(document, out); });
}

void PdfDevice::write(const Document& document, QIODevice& out)
{
    QPdfWriter writer(&out);
    const PageSetup& setup = document.page;
    // The page size is given portrait-wise and turned by the orientation, so viewers
    // and printers see a landscape page rather than a wide portrait one.
    const QSizeF portrait(std::min(setup.paperWidth, setup.paperHeight) / 1000.0,
                          std::max(setup.paperWidth, setup.paperHeight) / 1000.0);
    writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                     setup.paperWidth > setup.paperHeight ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait,
                                     QMarginsF()));
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("R01"));
    writer.setTitle(QStringLiteral("Report"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(QStringLiteral("the PDF writer cannot start"));
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        PagePainter::scaleFor(painter, kResolution);
        PagePainter::paint(painter, document.pages[static_cast<std::size_t>(i)]);
        painter.restore();
    }
    if (!painter.end())
        throw Error(QStringLiteral("the PDF writer cannot finish"));
}

} // namespace r01::report
