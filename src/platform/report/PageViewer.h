#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <memory>

class QPrinter;
class QScrollBar;

namespace r01::report {

class Report;
class ScreenDevice;

// Shows a report one page at a time, at a zoom, inside a scroll box. The viewer has its
// own screen device: a report attached here is generated into it, and the viewer pages,
// zooms and prints from the page shown. Painting only replays the shown page's display
// list under a scaled painter, so the page stays sharp at any zoom and nothing is laid
// out or measured here.
class PageViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    // One bar of the scroll box. The range is the whole extent of what scrolls (page
    // plus dead space, never less than the client extent); the position runs from 0 to
    // range minus the client extent and is kept there when set.
    class ScrollBoxBar {
    public:
        explicit ScrollBoxBar(QScrollBar* bar) : m_bar(bar) {}
        int position() const;
        void setPosition(int position);
        int range() const;
        int increment() const;

    private:
        QScrollBar* m_bar;
    };

    // Grey space around the page, in pixels.
    static constexpr int kDeadSpace = 30;

    explicit PageViewer(QWidget* parent = nullptr);
    ~PageViewer() override;

    // The report whose pages are shown; not owned. Attaching one drops the pages shown.
    void setReport(Report* report);
    Report* report() const;
    // Generates the attached report into this viewer's screen device, then shows page 1.
    // Status changes tell the progress. Nothing happens while busy.
    void generate();
    ScreenDevice& screenDevice() const { return *m_device; }
    bool isBusy() const;

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // A number outside the report shows its first or last page.
    void gotoPage(int page);
    // 1-based number of the page shown; 0 before any generation.
    int absolutePageNo() const;
    int pageCount() const;

    // One line saying what the viewer is doing; empty until something happened.
    QString status() const { return m_status; }

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return m_mode; }
    // Percentages are of the paper's real size at the screen's logical resolution.
    void setZoomPercent(int percent);
    int zoomPercent() const;
    // Screen pixels per thousandth of a millimetre at the current zoom.
    double pixelsPerUnit() const;

    // The printer that print() uses; its settings but the page range persist between
    // prints. A window that shares one printer among its dialogs sets it here (not owned;
    // null: the viewer's own).
    void setPrinter(QPrinter* printer);
    QPrinter& printer();
    // Prints the attached report through the print dialog, from the page shown on. Does
    // nothing while busy (generating or printing) or before a report is attached.
    void print();

    ScrollBoxBar vertScrollBar() const;
    ScrollBoxBar horzScrollBar() const;
    int clientHeight() const;
    int clientWidth() const;

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pageShown(int page);
    void setStatus(const QString& status);
    QString pageStatus() const;
    void zoomChanged();
    void updateScrollBars();
    QSize pagePixels() const;

    ScreenDevice* m_device;
    std::unique_ptr<QPrinter> m_printer;
    QPrinter* m_sharedPrinter = nullptr;
    ZoomMode m_mode = ZoomMode::PageWidth;
    int m_percent = 100;
    QString m_status;
};

} // namespace r01::report
