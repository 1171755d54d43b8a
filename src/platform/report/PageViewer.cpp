#include "platform/report/PageViewer.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ScreenDevice.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace r01::report {

int PageViewer::ScrollBoxBar::position() const
{
    return m_bar->value();
}

void PageViewer::ScrollBoxBar::setPosition(int position)
{
    m_bar->setValue(position);
}

int PageViewer::ScrollBoxBar::range() const
{
    // The bar's page step is always the client extent (see updateScrollBars).
    return m_bar->maximum() + m_bar->pageStep();
}

int PageViewer::ScrollBoxBar::increment() const
{
    return m_bar->singleStep();
}

PageViewer::PageViewer(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_device(new ScreenDevice(this))
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    connect(m_device, &ScreenDevice::pageGenerated, this, [this](int page) {
        setStatus(tr("Gerando o relatório: página %1 pronta").arg(page));
    });
    connect(m_device, &ScreenDevice::pageChanged, this, &PageViewer::pageShown);
}

PageViewer::~PageViewer() = default;

void PageViewer::setReport(Report* report)
{
    m_device->setReport(report);
    updateScrollBars();
    viewport()->update();
}

Report* PageViewer::report() const
{
    return m_device->report();
}

void PageViewer::generate()
{
    if (isBusy() || !report())
        return;
    setStatus(tr("Gerando o relatório..."));
    try {
        m_device->generate();
    } catch (...) {
        // A failed generation leaves the pages of the last one, if any.
        setStatus(pageStatus());
        throw;
    }
}

bool PageViewer::isBusy() const
{
    return m_device->isBusy();
}

void PageViewer::firstPage()
{
    m_device->firstPage();
}

void PageViewer::priorPage()
{
    m_device->priorPage();
}

void PageViewer::nextPage()
{
    m_device->nextPage();
}

void PageViewer::lastPage()
{
    m_device->lastPage();
}

void PageViewer::gotoPage(int page)
{
    m_device->goToPage(page);
}

int PageViewer::absolutePageNo() const
{
    return m_device->currentPage();
}

int PageViewer::pageCount() const
{
    return m_device->pageCount();
}

void PageViewer::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    zoomChanged();
}

void PageViewer::setZoomPercent(int percent)
{
    m_percent = std::max(percent, 1);
    m_mode = ZoomMode::Percent;
    zoomChanged();
}

void PageViewer::zoomChanged()
{
    updateScrollBars();
    viewport()->update();
}

double PageViewer::pixelsPerUnit() const
{
    const PageSetup page = m_device->pageCount() > 0 ? m_device->document().page : PageSetup::a4Landscape();
    const double available = viewport()->width() - 2.0 * kDeadSpace;
    switch (m_mode) {
    case ZoomMode::PageWidth:
        return std::max(available, 1.0) / page.paperWidth;
    case ZoomMode::WholePage:
        return std::max(std::min(available / page.paperWidth,
                                 (viewport()->height() - 2.0 * kDeadSpace) / page.paperHeight),
                        1.0 / page.paperWidth);
    case ZoomMode::Percent:
        break;
    }
    return m_percent / 100.0 * logicalDpiX() / 25400.0;
}

int PageViewer::zoomPercent() const
{
    return static_cast<int>(std::lround(pixelsPerUnit() * 25400.0 / logicalDpiX() * 100.0));
}

void PageViewer::setPrinter(QPrinter* printer)
{
    m_sharedPrinter = printer;
}

QPrinter& PageViewer::printer()
{
    if (m_sharedPrinter)
        return *m_sharedPrinter;
    // Made on first use: setting a printer up asks the system for its printers.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void PageViewer::print()
{
    if (isBusy() || !report())
        return;
    setStatus(tr("Imprimindo..."));
    QPrinter& target = printer();
    // The dialog offers the pages from the one shown on (all from the first), for this
    // print only: a printer shared with another window's dialog keeps the range it had
    // there, and that range is not this print's.
    const auto done = qScopeGuard(
        [this, &target, range = target.printRange(), from = target.fromPage(), to = target.toPage()] {
            target.setPrintRange(range);
            target.setFromTo(from, to);
            setStatus(pageStatus());
        });
    target.setPrintRange(QPrinter::AllPages);
    m_device->print(target, true, this);
}

PageViewer::ScrollBoxBar PageViewer::vertScrollBar() const
{
    return ScrollBoxBar(verticalScrollBar());
}

PageViewer::ScrollBoxBar PageViewer::horzScrollBar() const
{
    return ScrollBoxBar(horizontalScrollBar());
}

int PageViewer::clientHeight() const
{
    return viewport()->height();
}

int PageViewer::clientWidth() const
{
    return viewport()->width();
}

QSize PageViewer::pagePixels() const
{
    const PageSetup page = m_device->pageCount() > 0 ? m_device->document().page : PageSetup::a4Landscape();
    const double scale = pixelsPerUnit();
    return QSize(static_cast<int>(page.paperWidth * scale), static_cast<int>(page.paperHeight * scale));
}

void PageViewer::pageShown(int page)
{
    updateScrollBars();
    viewport()->update();
    setStatus(pageStatus());
    emit pageChanged(page);
}

void PageViewer::setStatus(const QString& status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

QString PageViewer::pageStatus() const
{
    if (pageCount() == 0)
        return {};
    return tr("Página %1 de %2").arg(absolutePageNo()).arg(pageCount());
}

void PageViewer::updateScrollBars()
{
    const QSize page = pagePixels() + QSize(2 * kDeadSpace, 2 * kDeadSpace);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
}

void PageViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PageViewer::paintEvent(QPaintEvent* event)
{
    const int shown = absolutePageNo();
    if (shown < 1)
        return;
    QPainter painter(viewport());
    const QSize size = pagePixels();
    // A page narrower than the view is centred; a wider one scrolls.
    const int left = std::max(kDeadSpace, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const int top = kDeadSpace - verticalScrollBar()->value();
    painter.fillRect(QRect(QPoint(left, top), size), palette().color(QPalette::Base));
    painter.translate(left, top);
    const double scale = pixelsPerUnit();
    painter.scale(scale, scale);
    // Only what the exposed area shows is replayed: a page scrolled at a high zoom
    // paints a fraction of its list.
    const QRectF area = painter.transform().inverted().mapRect(QRectF(event->rect()));
    PagePainter::paint(painter, m_device->document().pages[static_cast<std::size_t>(shown - 1)], area);
}

} // namespace r01::report
