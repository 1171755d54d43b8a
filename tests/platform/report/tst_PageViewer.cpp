#include "platform/report/MemoryPipeline.h"
#include "platform/report/PageViewer.h"
#include "platform/report/ScreenDevice.h"

#include <QTest>

using namespace r01::report;

class PageViewerTest : public QObject {
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void paintsTheCurrentPage();
};

void PageViewerTest::zoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("pixelsPerUnit");

    // Viewport 660 x 400 pixels at 96 dpi; A4 landscape paper.
    QTest::newRow("page width fills the view less the dead space")
        << int(PageViewer::ZoomMode::PageWidth) << 0 << 600.0 / 297000;
    QTest::newRow("whole page fits the height")
        << int(PageViewer::ZoomMode::WholePage) << 0 << 340.0 / 210000;
    QTest::newRow("100 percent is the paper's real size")
        << int(PageViewer::ZoomMode::Percent) << 100 << 96.0 / 25400;
    QTest::newRow("150 percent")
        << int(PageViewer::ZoomMode::Percent) << 150 << 1.5 * 96.0 / 25400;
}

void PageViewerTest::zoom()
{
    QFETCH(int, mode);
    QFETCH(int, percent);
    QFETCH(double, pixelsPerUnit);

    Report report;
    report.page = PageSetup::a4Landscape();
    ScreenDevice device;
    device.setReport(&report);
    device.generate();
    PageViewer viewer;
    viewer.setFrameShape(QFrame::NoFrame);
    viewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.resize(660, 400);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.setDevice(&device);
    if (PageViewer::ZoomMode(mode) == PageViewer::ZoomMode::Percent)
        viewer.setZoomPercent(percent);
    else
        viewer.setZoomMode(PageViewer::ZoomMode(mode));
    const double dpiCorrection = PageViewer::ZoomMode(mode) == PageViewer::ZoomMode::Percent
        ? viewer.logicalDpiX() / 96.0 : 1.0;
    QVERIFY(qAbs(viewer.pixelsPerUnit() - pixelsPerUnit * dpiCorrection) < 1e-9);
}

void PageViewerTest::paintsTheCurrentPage()
{
    MemoryPipeline pipeline({"N"}, {{1}, {2}});
    Report report;
    report.page = PageSetup::a4Landscape();
    report.pipeline = &pipeline;
    report.detail = Band{200000, false, {}, {}};
    Element block;
    block.kind = Element::Kind::Rect;
    block.width = 100000;
    block.height = 100000;
    block.fill = Qt::black;
    report.detail->add(block);
    ScreenDevice device;
    device.setReport(&report);
    device.generate();
    PageViewer viewer;
    viewer.setFrameShape(QFrame::NoFrame);
    viewer.resize(660, 500);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.setDevice(&device);
    device.goToPage(2);

    const QImage shot = viewer.viewport()->grab().toImage();
    const double scale = viewer.pixelsPerUnit();
    const QPoint insideBlock(PageViewer::kDeadSpace + int(56350 * scale), PageViewer::kDeadSpace + int(56350 * scale));
    const QPoint pageCorner(PageViewer::kDeadSpace + 2, PageViewer::kDeadSpace + 2);
    QCOMPARE(shot.pixelColor(insideBlock), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(pageCorner), viewer.palette().color(QPalette::Base));
}

QTEST_MAIN(PageViewerTest)
#include "tst_PageViewer.moc"
