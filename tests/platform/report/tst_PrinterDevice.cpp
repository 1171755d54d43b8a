#include "NumberedPages.h"

#include "platform/report/PrinterDevice.h"
#include "support/PdfProbe.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace r01::report;

class PrinterDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheAskedPages_data();
    void printsTheAskedPages();
};

void PrinterDeviceTest::printsTheAskedPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("printed");

    QTest::newRow("whole report") << 1 << 0 << 1 << QStringList{"Página1", "Página2", "Página3"};
    QTest::newRow("from a given page to the end") << 2 << 0 << 1 << QStringList{"Página2", "Página3"};
    QTest::newRow("range beyond the last page is cut") << 3 << 9 << 1 << QStringList{"Página3"};
    QTest::newRow("copies repeat the range") << 1 << 2 << 2 << QStringList{"Página1", "Página2", "Página1", "Página2"};
    QTest::newRow("empty range prints nothing") << 4 << 0 << 1 << QStringList{};
}

void PrinterDeviceTest::printsTheAskedPages()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(QStringList, printed);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setCopyCount(copies);
    PrinterDevice::print(numberedPages(3), printer, from, to);

    if (printed.isEmpty()) {
        QVERIFY(!QFile::exists(file));
        return;
    }
    const support::PdfProbe pdf(file);
    const QString text = pdf.text();
    QCOMPARE(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), printed);
    const QString info = pdf.info();
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))), qPrintable(info));
}

QTEST_MAIN(PrinterDeviceTest)
#include "tst_PrinterDevice.moc"
