#include "platform/report/MemoryPipeline.h"
#include "platform/report/PageViewer.h"
#include "platform/report/ScreenDevice.h"
#include "support/ModalDialog.h"
#include "support/PdfProbe.h"

#include <QApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace r01::report;

namespace {

// One full-height detail row per record, so each record is a page; each row holds a
// black 50 mm square at (left, top) of the band.
struct SquarePages {
    MemoryPipeline pipeline;
    Report report;
    int generations = 0;

    explicit SquarePages(int pages, int left = 50000, int top = 0)
        : pipeline({"N"}, rows(pages))
    {
        report.page = PageSetup::a4Landscape();
        report.pipeline = &pipeline;
        report.detail = Band{report.page.paperHeight - report.page.marginTop - report.page.marginBottom, false, {}, {}};
        Element square;
        square.kind = Element::Kind::Rect;
        square.left = left;
        square.top = top;
        square.width = 50000;
        square.height = 50000;
        square.fill = Qt::black;
        square.outline = false;
        report.detail->add(square);
        report.beforePrint = [this] { ++generations; };
    }

    static std::vector<QVariantList> rows(int count)
    {
        std::vector<QVariantList> result;
        for (int i = 1; i <= count; ++i)
            result.push_back({i});
        return result;
    }
};

// A shown viewer of a fixed viewport size, without a frame.
void showViewer(PageViewer& viewer, QSize viewport)
{
    viewer.setFrameShape(QFrame::NoFrame);
    viewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.resize(viewport);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
}

} // namespace

class PageViewerTest : public QObject {
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void paintsTheShownPageAtAnyZoomAndScroll_data();
    void paintsTheShownPageAtAnyZoomAndScroll();
    void generationTellsItsProgressThenShowsPageOne();
    void paging_data();
    void paging();
    void scrollBox_data();
    void scrollBox();
    void printStartsAtTheShownPage();
    void printWhileGeneratingDoesNothing();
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

    SquarePages fixture(1);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    viewer.setReport(&fixture.report);
    viewer.generate();
    if (PageViewer::ZoomMode(mode) == PageViewer::ZoomMode::Percent)
        viewer.setZoomPercent(percent);
    else
        viewer.setZoomMode(PageViewer::ZoomMode(mode));
    const double dpiCorrection = PageViewer::ZoomMode(mode) == PageViewer::ZoomMode::Percent
        ? viewer.logicalDpiX() / 96.0 : 1.0;
    QVERIFY(qAbs(viewer.pixelsPerUnit() - pixelsPerUnit * dpiCorrection) < 1e-9);
    if (percent > 0)
        QCOMPARE(viewer.zoomPercent(), percent);
}

void PageViewerTest::paintsTheShownPageAtAnyZoomAndScroll_data()
{
    QTest::addColumn<int>("percent");  // 0: page width
    QTest::addColumn<bool>("scrolledToEnd");

    QTest::newRow("page width") << 0 << false;
    QTest::newRow("10 percent") << 10 << false;
    QTest::newRow("400 percent scrolled to the far corner paints what the view shows")
        << 400 << true;
}

void PageViewerTest::paintsTheShownPageAtAnyZoomAndScroll()
{
    QFETCH(int, percent);
    QFETCH(bool, scrolledToEnd);

    // The square of page 2 sits near the paper's bottom-right corner.
    SquarePages fixture(3, 220000, 140000);
    PageViewer viewer;
    showViewer(viewer, {660, 500});
    viewer.setReport(&fixture.report);
    viewer.generate();
    if (percent > 0)
        viewer.setZoomPercent(percent);
    viewer.gotoPage(2);
    if (scrolledToEnd) {
        viewer.vertScrollBar().setPosition(viewer.vertScrollBar().range());
        viewer.horzScrollBar().setPosition(viewer.horzScrollBar().range());
    }

    const QImage shot = viewer.viewport()->grab().toImage();
    const double scale = viewer.pixelsPerUnit();
    const int pageLeft = std::max(PageViewer::kDeadSpace, (viewer.clientWidth() - int(297000 * scale)) / 2)
        - viewer.horzScrollBar().position();
    const int pageTop = PageViewer::kDeadSpace - viewer.vertScrollBar().position();
    auto at = [&](double x, double y) { return QPoint(pageLeft + int(x * scale), pageTop + int(y * scale)); };
    // The square's edges are sharp: black just inside its bottom-right corner, the page
    // colour two pixels to its right and below it.
    const double right = 6350 + 220000 + 50000;
    const double bottom = 6350 + 140000 + 50000;
    QCOMPARE(shot.pixelColor(at(right, bottom) - QPoint(3, 3)), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(at(right, bottom) + QPoint(2, -3)), viewer.palette().color(QPalette::Base));
    QCOMPARE(shot.pixelColor(at(right, bottom) + QPoint(-3, 2)), viewer.palette().color(QPalette::Base));
}

void PageViewerTest::generationTellsItsProgressThenShowsPageOne()
{
    SquarePages fixture(3);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    QCOMPARE(viewer.status(), QString());
    viewer.setReport(&fixture.report);
    QSignalSpy status(&viewer, &PageViewer::statusChanged);
    QSignalSpy page(&viewer, &PageViewer::pageChanged);
    std::optional<bool> busyWhileGenerating;
    fixture.report.beforePrint = [&] { busyWhileGenerating = viewer.isBusy(); };
    viewer.generate();

    QStringList texts;
    for (const QList<QVariant>& change : status)
        texts << change.at(0).toString();
    QCOMPARE(texts, QStringList({"Gerando o relatório...", "Gerando o relatório: página 1 pronta",
                                 "Gerando o relatório: página 2 pronta", "Gerando o relatório: página 3 pronta",
                                 "Página 1 de 3"}));
    QCOMPARE(viewer.status(), QString("Página 1 de 3"));
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.at(0).at(0).toInt(), 1);
    QCOMPARE(viewer.absolutePageNo(), 1);
    QCOMPARE(busyWhileGenerating, std::optional<bool>(true));
    QVERIFY(!viewer.isBusy());
}

void PageViewerTest::paging_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("expected");

    QTest::newRow("next") << 1 << "next" << 2;
    QTest::newRow("next on the last page stays") << 3 << "next" << 3;
    QTest::newRow("prior") << 3 << "prior" << 2;
    QTest::newRow("prior on the first page stays") << 1 << "prior" << 1;
    QTest::newRow("last") << 1 << "last" << 3;
    QTest::newRow("first") << 3 << "first" << 1;
    QTest::newRow("go to a page") << 1 << "2" << 2;
    QTest::newRow("go to the page shown still tells it") << 2 << "2" << 2;
    QTest::newRow("go beyond the report shows the last") << 1 << "99" << 3;
    QTest::newRow("go to a negative page shows the first") << 2 << "-5" << 1;
}

void PageViewerTest::paging()
{
    QFETCH(int, start);
    QFETCH(QString, move);
    QFETCH(int, expected);

    SquarePages fixture(3);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    viewer.setReport(&fixture.report);
    viewer.generate();
    viewer.gotoPage(start);
    QSignalSpy changed(&viewer, &PageViewer::pageChanged);
    if (move == "next")
        viewer.nextPage();
    else if (move == "prior")
        viewer.priorPage();
    else if (move == "first")
        viewer.firstPage();
    else if (move == "last")
        viewer.lastPage();
    else
        viewer.gotoPage(move.toInt());
    QCOMPARE(viewer.absolutePageNo(), expected);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
    QCOMPARE(viewer.status(), QString("Página %1 de 3").arg(expected));
}

void PageViewerTest::scrollBox_data()
{
    QTest::addColumn<int>("percent");  // 0: whole page
    QTest::addColumn<int>("setTo");
    QTest::addColumn<int>("expected");  // -1: range minus client height

    QTest::newRow("a position inside the range is kept") << 100 << 40 << 40;
    QTest::newRow("past the bottom stops at range minus client height") << 100 << 100000 << -1;
    QTest::newRow("before the top stops at 0") << 100 << -30 << 0;
    QTest::newRow("a page that fits has nothing to scroll") << 0 << 50 << 0;
}

void PageViewerTest::scrollBox()
{
    QFETCH(int, percent);
    QFETCH(int, setTo);
    QFETCH(int, expected);

    SquarePages fixture(1);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    viewer.setReport(&fixture.report);
    viewer.generate();
    if (percent > 0)
        viewer.setZoomPercent(percent);
    else
        viewer.setZoomMode(PageViewer::ZoomMode::WholePage);
    PageViewer::ScrollBoxBar bar = viewer.vertScrollBar();
    QCOMPARE(viewer.clientHeight(), 400);
    const int content = int(210000 * viewer.pixelsPerUnit()) + 2 * PageViewer::kDeadSpace;
    QCOMPARE(bar.range(), std::max(content, viewer.clientHeight()));
    QVERIFY(bar.increment() > 0);
    bar.setPosition(setTo);
    QCOMPARE(bar.position(), expected == -1 ? bar.range() - viewer.clientHeight() : expected);
}

void PageViewerTest::printStartsAtTheShownPage()
{
    SquarePages fixture(3);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    viewer.setReport(&fixture.report);
    viewer.generate();
    viewer.gotoPage(2);
    QTemporaryDir dir;
    const QString file = dir.filePath("printed.pdf");
    viewer.printer().setOutputFormat(QPrinter::PdfFormat);
    viewer.printer().setOutputFileName(file);
    QSignalSpy status(&viewer, &PageViewer::statusChanged);

    support::ModalAnswerer accepter("accept");
    viewer.print();
    QCOMPARE(accepter.shown, 1);
    const QString info = support::PdfProbe(file).info();
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QCOMPARE(status.size(), 2);
    QCOMPARE(status.at(0).at(0).toString(), QString("Imprimindo..."));
    QCOMPARE(viewer.status(), QString("Página 2 de 3"));
    QCOMPARE(viewer.absolutePageNo(), 2);
}

void PageViewerTest::printWhileGeneratingDoesNothing()
{
    SquarePages fixture(3);
    PageViewer viewer;
    showViewer(viewer, {660, 400});
    viewer.setReport(&fixture.report);
    support::ModalAnswerer accepter("accept");
    fixture.report.beforePrint = [&] { viewer.print(); };
    viewer.generate();
    QCOMPARE(accepter.shown, 0);
    QCOMPARE(viewer.absolutePageNo(), 1);
}

QTEST_MAIN(PageViewerTest)
#include "tst_PageViewer.moc"
