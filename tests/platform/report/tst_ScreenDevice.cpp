/*
 * Exercises ScreenDevice, which turns a Report into pages, tracks a 1-based current page and
 * prints from it. Each test builds a ThreePageReport whose beforePrint hook counts generation
 * runs, attaches it with setReport and calls generate before paging or printing. Signals are
 * watched with QSignalSpy. Printed output goes to a PDF in a temporary directory and is read back
 * through PdfProbe to check the page count and sheet size. The tests expect printing to regenerate
 * from the shown page, to refuse while a generation is running, and, with a dialog, to print only
 * when the dialog is accepted.
 */
#include "platform/report/MemoryPipeline.h"
#include "platform/report/ScreenDevice.h"
#include "support/ModalDialog.h"
#include "support/PdfProbe.h"

#include <QApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace r01::report;

namespace {

// Three pages: one 60 mm detail row per page on an A4 landscape sheet (197 mm usable).
struct ThreePageReport {
    // Seven rows, and three 60 mm rows fit in 197 mm, so the tests expect pages of three, three
    // and one row.
    MemoryPipeline pipeline{{"N"}, {{1}, {2}, {3}, {4}, {5}, {6}, {7}}};
    Report report;
    // Incremented by beforePrint, so it counts generation runs; the print tests compare it with 2
    // to show that printing regenerates instead of reusing the first run.
    int generations = 0;

    ThreePageReport()
    {
        report.page = PageSetup::a4Landscape();
        // report keeps raw pointers into this object (the pipeline here, and this inside
        // beforePrint), so a copy of the fixture would still feed and count on the original; each
        // test builds one in place.
        report.pipeline = &pipeline;
        report.detail = Band{60000, false, {}, {}};
        Element n;
        n.kind = Element::Kind::DataText;
        n.field = "N";
        n.width = 10000;
        n.height = 4000;
        report.detail->add(n);
        report.beforePrint = [this] { ++generations; };
    }
};

// Sends the printer's output to printed.pdf inside dir and returns that path, so a test can probe
// the file or check that it was never written.
QString pdfPrinterFile(QPrinter& printer, const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return file;
}

} // namespace

class ScreenDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void generateReportsEveryPageThenShowsTheFirst();
    void paging_data();
    void paging();
    void printStartsAtTheShownPageWithAFreshGeneration();
    void printWhileGeneratingDoesNothing();
    void acceptedPrintDialogPrintsFromTheShownPage();
    void cancelledPrintDialogPrintsNothing();
};

void ScreenDeviceTest::generateReportsEveryPageThenShowsTheFirst()
{
    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    // The spies attach before generate so they catch every signal of the run.
    QSignalSpy pages(&device, &ScreenDevice::pageGenerated);
    QSignalSpy done(&device, &ScreenDevice::generated);
    QSignalSpy changed(&device, &ScreenDevice::pageChanged);
    device.generate();

    QCOMPARE(pages.size(), 3);
    // Page numbers in pageGenerated are 1-based: the third emission carries 3.
    QCOMPARE(pages.at(2).at(0).toInt(), 3);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 3);
    // A single pageChanged, to page 1, arrives for the whole run, so generating pages does not
    // emit one per page.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(device.currentPage(), 1);
    QVERIFY(!device.isBusy());
}

void ScreenDeviceTest::paging_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("expected");

    QTest::newRow("next from the first") << 1 << "next" << 2;
    QTest::newRow("next past the last stays") << 3 << "next" << 3;
    QTest::newRow("prior before the first stays") << 1 << "prior" << 1;
    QTest::newRow("last") << 1 << "last" << 3;
    QTest::newRow("first") << 3 << "first" << 1;
    // goToPage keeps the page within 1..3: 99 becomes 3 and 0 becomes 1.
    QTest::newRow("go to a page beyond the report shows the last") << 1 << "99" << 3;
    QTest::newRow("go to page zero shows the first") << 2 << "0" << 1;
}

void ScreenDeviceTest::paging()
{
    QFETCH(int, start);
    QFETCH(QString, move);
    QFETCH(int, expected);

    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    device.generate();
    device.goToPage(start);
    // The spy is created after goToPage(start) so only the move under test is counted; every row
    // expects exactly one emission, even when the page stays put, as with next past the last.
    QSignalSpy changed(&device, &ScreenDevice::pageChanged);
    if (move == "next")
        device.nextPage();
    else if (move == "prior")
        device.priorPage();
    else if (move == "first")
        device.firstPage();
    else if (move == "last")
        device.lastPage();
    else
        device.goToPage(move.toInt());
    QCOMPARE(device.currentPage(), expected);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
}

void ScreenDeviceTest::printStartsAtTheShownPageWithAFreshGeneration()
{
    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    device.generate();
    device.goToPage(2);

    QTemporaryDir dir;
    QPrinter printer;
    const QString file = pdfPrinterFile(printer, dir);
    QVERIFY(device.print(printer, false));
    // The first run came from generate and the second from print, which generates again.
    QCOMPARE(fixture.generations, 2);
    const QString info = support::PdfProbe(file).info();
    // Printing from page 2 of 3 gives a two-page PDF.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    // A4 landscape is about 842 x 595 points; the pattern accepts 841 or 842 with any fraction to
    // allow for rounding.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))), qPrintable(info));
    // print leaves the shown page where it was.
    QCOMPARE(device.currentPage(), 2);
}

void ScreenDeviceTest::printWhileGeneratingDoesNothing()
{
    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    QTemporaryDir dir;
    QPrinter printer;
    const QString file = pdfPrinterFile(printer, dir);
    // Empty until the hook runs, so the check below also proves that print was called during
    // generation.
    std::optional<bool> printedWhileBusy;
    // Replaces the counting hook, so print is attempted while generate is still in progress.
    fixture.report.beforePrint = [&] { printedWhileBusy = device.print(printer, false); };
    device.generate();

    QCOMPARE(printedWhileBusy, std::optional<bool>(false));
    // The refused call must not create the output file.
    QVERIFY(!QFile::exists(file));
}

void ScreenDeviceTest::acceptedPrintDialogPrintsFromTheShownPage()
{
    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    device.generate();
    device.goToPage(3);
    QTemporaryDir dir;
    QPrinter printer;
    const QString file = pdfPrinterFile(printer, dir);

    // Kept alive across print, which with true shows a modal dialog before printing.
    const support::ModalAnswerer accepter("accept");
    QVERIFY(device.print(printer, true));
    // Accepting adds one fresh generation to the one from generate.
    QCOMPARE(fixture.generations, 2);
    const QString info = support::PdfProbe(file).info();
    // From page 3 of 3, only the last page is printed.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
}

void ScreenDeviceTest::cancelledPrintDialogPrintsNothing()
{
    ThreePageReport fixture;
    ScreenDevice device;
    device.setReport(&fixture.report);
    device.generate();
    QTemporaryDir dir;
    QPrinter printer;
    const QString file = pdfPrinterFile(printer, dir);

    bool sawDialog = false;
    QTimer closer;
    // print blocks inside the dialog's own event loop, so this timer, polling every 20 ms, is what
    // closes the dialog with Escape; sawDialog proves that a modal widget appeared.
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            sawDialog = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    closer.start(20);
    // Cancelling makes print return false.
    QVERIFY(!device.print(printer, true));
    QVERIFY(sawDialog);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(fixture.generations, 1);  // the dialog comes before any new generation
}

QTEST_MAIN(ScreenDeviceTest)
#include "tst_ScreenDevice.moc"
