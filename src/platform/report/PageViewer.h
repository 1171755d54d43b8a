#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

namespace r01::report {

class ScreenDevice;

// Paints the current page of a screen device at a zoom, inside scroll bars. It only
// replays the page's display list; it never lays anything out.
class PageViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    // Grey space around the page, in pixels.
    static constexpr int kDeadSpace = 30;

    explicit PageViewer(QWidget* parent = nullptr);

    void setDevice(ScreenDevice* device);
    ScreenDevice* device() const { return m_device; }

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return m_mode; }
    // Percentages are of the paper's real size at the screen's logical resolution.
    void setZoomPercent(int percent);
    int zoomPercent() const;

    // Screen pixels per thousandth of a millimetre at the current zoom.
    double pixelsPerUnit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pageShown();
    void updateScrollBars();
    QSize pagePixels() const;

    QPointer<ScreenDevice> m_device;
    ZoomMode m_mode = ZoomMode::PageWidth;
    int m_percent = 100;
};

} // namespace r01::report
