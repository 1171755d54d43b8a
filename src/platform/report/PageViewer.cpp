#include "platform/report/PageViewer.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ScreenDevice.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace r01::report {

PageViewer::PageViewer(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageViewer::setDevice(ScreenDevice* device)
{
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    m_device = device;
    if (m_device) {
        connect(m_device, &ScreenDevice::pageChanged, this, &PageViewer::pageShown);
        connect(m_device, &ScreenDevice::generated, this, &PageViewer::pageShown);
    }
    pageShown();
}

void PageViewer::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    updateScrollBars();
    viewport()->update();
}

void PageViewer::setZoomPercent(int percent)
{
    m_percent = std::max(percent, 1);
    setZoomMode(ZoomMode::Percent);
}

double PageViewer::pixelsPerUnit() const
{
    const PageSetup page = m_device ? m_device->document().page : PageSetup::a4Landscape();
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

QSize PageViewer::pagePixels() const
{
    const PageSetup page = m_device ? m_device->document().page : PageSetup::a4Landscape();
    const double scale = pixelsPerUnit();
    return QSize(static_cast<int>(page.paperWidth * scale), static_cast<int>(page.paperHeight * scale));
}

void PageViewer::pageShown()
{
    updateScrollBars();
    viewport()->update();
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

void PageViewer::paintEvent(QPaintEvent*)
{
    if (!m_device || m_device->currentPage() < 1)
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
    PagePainter::paint(painter, m_device->document().pages[static_cast<std::size_t>(m_device->currentPage() - 1)]);
}

} // namespace r01::report
