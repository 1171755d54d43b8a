#include "PdfProbe.h"
#include "platform/report/PdfDevice.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace r01::report;

class PdfDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void writesA4LandscapeUnencryptedWithEmbeddedSubsets();
    void textLandsWhereTheDisplayListPutsIt();
    void wordsStaySearchableWithoutLigatures_data();
    void wordsStaySearchableWithoutLigatures();
};

void PdfDeviceTest::writesA4LandscapeUnencryptedWithEmbeddedSubsets()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Report.pdf"));
    PdfDevice::write(numberedPages(3), file);

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))), qPrintable(info));
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {file});
    QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\s.*Identity-H\\s+yes"))), qPrintable(fonts));
    // The writer embeds only the glyphs used (without a subset tag in the name): the
    // whole font alone would weigh hundreds of kilobytes.
    QVERIFY(QFileInfo(file).size() < 50000);
    QCOMPARE(QFileInfo(PdfDevice::defaultFileName()).fileName(), QStringLiteral("Report.pdf"));
}

void PdfDeviceTest::textLandsWhereTheDisplayListPutsIt()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Report.pdf"));
    PdfDevice::write(numberedPages(2), file);

    const QString html = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Página2</word>"));
    const QRegularExpressionMatch match = word.match(html);
    QVERIFY2(match.hasMatch(), qPrintable(html));
    // 25.4 mm = 72 pt from the left; the line top 50.8 mm = 144 pt from the top.
    QVERIFY(qAbs(match.captured(1).toDouble() - 72.0) < 1.0);
    QVERIFY(qAbs(match.captured(2).toDouble() - 144.0) < 1.5);
}

void PdfDeviceTest::wordsStaySearchableWithoutLigatures_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Arial: fi, fl and ff as letters") << "Arial" << false;
    QTest::newRow("Arial bold") << "Arial" << true;
    QTest::newRow("Verdana") << "Verdana" << false;
}

// Shaped text would draw "fi" as one ligature glyph, and a search for a word holding it
// would fail in the PDF; every letter stays a glyph of its own.
void PdfDeviceTest::wordsStaySearchableWithoutLigatures()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    Document document = numberedPages(1);
    Primitive text = document.pages[0].back();
    text.font = FontSpec{family, 10, bold, false};
    text.y = 101600;
    text.text = QStringLiteral("Frigorífico Fluxo Suffolk");
    document.pages[0].push_back(text);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Report.pdf"));
    PdfDevice::write(document, file);

    const QString words = popplerOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const char* word : {"Frigorífico", "Fluxo", "Suffolk"})
        QVERIFY2(words.contains(QString::fromUtf8(word)), qPrintable(words));
}

QTEST_MAIN(PdfDeviceTest)
#include "tst_PdfDevice.moc"
