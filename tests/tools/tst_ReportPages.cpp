// `r01 report --pdf/--archive` end to end on a generated demo day: the r01 program writes
// the day's pages as a PDF and as an archive; the archive's display lists say where every
// text lies, and poppler's tools must find it there in the PDF.
#include "platform/report/ArchiveDevice.h"
#include "support/PageText.h"
#include "support/PdfProbe.h"
#include "support/ProgramRun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace r01::report;
using support::PdfWord;

namespace {

constexpr double kPointsPerUnit = 72.0 / 25400.0;
const QString kDate = QStringLiteral("2026-03-02");

// The program's standard output; nothing when it fails (its error output is shown).
std::optional<QString> run(const QStringList& arguments)
{
    const support::ProgramResult r = support::runR01(arguments);
    if (r.status != QProcess::NormalExit || r.code != 0) {
        qWarning().noquote() << support::r01Program() << arguments.join(' ') << r.err;
        return std::nullopt;
    }
    return r.out;
}

} // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a4Landscape();
    void fontsEmbedded();
    void textWhereTheLayoutPutsIt_data();
    void textWhereTheLayoutPutsIt();
    void wordsAreSearchable();
    void archiveReadsBackTheSamePages();
    void handlersFollowTheLine_data();
    void handlersFollowTheLine();

private:
    QTemporaryDir m_dir;
    QString m_connection;
    QString m_pdf;
    QString m_archive;
    Document m_document;
    std::optional<support::PdfProbe> m_probe;
};

void ReportPagesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString demo = m_dir.filePath(QStringLiteral("demo"));
    m_connection = demo + QStringLiteral("/connection.txt");
    m_pdf = m_dir.filePath(QStringLiteral("R01.pdf"));
    m_archive = m_dir.filePath(QStringLiteral("R01.raf"));
    QVERIFY(run({"demo-db", demo, "--date", kDate}));
    QVERIFY(run({"report", "--connection", m_connection, "--date", kDate,
                                                  "--pdf", m_pdf, "--archive", m_archive}));
    m_document = ArchiveDevice::read(m_archive);
    QVERIFY2(m_document.pageCount() > 1, "the demo day fills more than one page");
    m_probe.emplace(m_pdf);
    QVERIFY(!m_probe->text().isEmpty());
}

void ReportPagesTest::a4Landscape()
{
    const QString info = m_probe->info();
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+841\\.89 x 595\\.276 pts \\(A4\\)")))
                 || info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(m_document.pageCount()))),
             qPrintable(info));
    QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+yes"))), qPrintable(info));
}

void ReportPagesTest::fontsEmbedded()
{
    const QStringList lines = m_probe->fonts().split('\n', Qt::SkipEmptyParts).mid(2);
    QStringList names;
    for (const QString& line : lines) {
        const QStringList columns = line.simplified().split(' ');
        names << columns.first();
        // name, type words..., encoding, emb, sub, uni, object, generation
        QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes"));
    }
    for (const char* font : {"LiberationSans", "LiberationSans-Bold", "DejaVuSans"})
        QVERIFY2(names.contains(QString::fromLatin1(font)), qPrintable(names.join(", ")));
}

void ReportPagesTest::textWhereTheLayoutPutsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");

    QTest::newRow("title") << "Monitoramento Diário de Animais - Ocorrências Etapa Curral" << "first";
    QTest::newRow("first column heading") << "Lote" << "first";
    QTest::newRow("centred column heading") << "Propriedade Rural" << "first";
    QTest::newRow("last column heading") << "GTA" << "first";
    QTest::newRow("grand total") << "Total Geral" << "its own";
    QTest::newRow("Habilitações legend") << "Habilitações" << "its own";
    QTest::newRow("reasons legend below the grown Habilitações") << "Motivos de Desclassificação" << "last";
    QTest::newRow("emission caption the demo company asks for") << "Emissão:" << "first";
    QTest::newRow("page number caption on the first page") << "Pag.:" << "first";
    QTest::newRow("page number caption on the last page") << "Pag.:" << "last";
}

// The first word of each text run starts at the run's left edge, and poppler's box of it
// spans the run's line (the font's ascent above the baseline to its descent below).
void ReportPagesTest::textWhereTheLayoutPutsIt()
{
    QFETCH(QString, text);
    QFETCH(QString, page);

    // "its own": the page the layout puts the text on, whichever it is.
    int number = page == QLatin1String("last") ? m_document.pageCount() : 1;
    if (page == QLatin1String("its own")) {
        while (number < m_document.pageCount()
               && !support::findText(m_document.pages.at(static_cast<std::size_t>(number - 1)), text))
            ++number;
    }
    const Primitive* laid = support::findText(m_document.pages.at(static_cast<std::size_t>(number - 1)), text);
    QVERIFY2(laid, "the layout prints the text on that page");
    const double x = laid->x * kPointsPerUnit;
    const double top = laid->y * kPointsPerUnit;
    const double bottom = (laid->y + laid->h) * kPointsPerUnit;

    const std::vector<PdfWord> words = m_probe->words(number, text.section(' ', 0, 0));
    QVERIFY2(!words.empty(), "the PDF has the word on that page");
    const PdfWord nearest = *std::min_element(words.begin(), words.end(), [&](const PdfWord& a, const PdfWord& b) {
        return qAbs(a.xMin - x) + qAbs(a.yMin - top) < qAbs(b.xMin - x) + qAbs(b.yMin - top);
    });
    QVERIFY2(qAbs(nearest.xMin - x) <= 0.5, qPrintable(QString("x %1, layout %2").arg(nearest.xMin).arg(x)));
    QVERIFY2(qAbs(nearest.yMin - top) <= 0.5 && qAbs(nearest.yMax - bottom) <= 0.5,
             qPrintable(QString("y %1..%2, layout %3..%4").arg(nearest.yMin).arg(nearest.yMax).arg(top).arg(bottom)));
}

// The company's name holds "fi": drawn as a ligature it would not be found in the PDF.
void ReportPagesTest::wordsAreSearchable()
{
    const QString text = m_probe->text(1);
    for (const char* words : {"1 - Frigorífico Boa Vista Ltda", "Orvek Sistemas"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(text));
}

void ReportPagesTest::archiveReadsBackTheSamePages()
{
    const QString again = m_dir.filePath(QStringLiteral("again.raf"));
    ArchiveDevice::write(m_document, again);
    const Document reread = ArchiveDevice::read(again);
    QCOMPARE(reread.page, m_document.page);
    QCOMPARE(reread.pageCount(), m_document.pageCount());
    for (int i = 0; i < m_document.pageCount(); ++i)
        QVERIFY2(reread.pages[static_cast<std::size_t>(i)] == m_document.pages[static_cast<std::size_t>(i)],
                 qPrintable(QString("page %1").arg(i + 1)));
    const auto isImage = [](const Primitive& p) { return p.kind == Primitive::Kind::Image; };
    QVERIFY2(std::any_of(reread.pages.front().begin(), reread.pages.front().end(), isImage),
             "the company logo travels with the pages");
}

// The summary's handler reloads the legends for the chosen line and hides the reasons'
// legend when it has no rows; the header's shows "Emissão:" on every page or on none, as
// the line's company asks.
void ReportPagesTest::handlersFollowTheLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("reasons");
    QTest::addColumn<bool>("emission");

    QTest::newRow("line with reasons, company printing the emission") << "101" << true << true;
    QTest::newRow("line without reasons hides their legend") << "102" << false << true;
    QTest::newRow("company that hides the emission date-time") << "201" << true << false;
}

void ReportPagesTest::handlersFollowTheLine()
{
    QFETCH(QString, line);
    QFETCH(bool, reasons);
    QFETCH(bool, emission);

    const QString archive = m_dir.filePath(QStringLiteral("line%1.raf").arg(line));
    QVERIFY(run({"report", "--connection", m_connection, "--date", kDate, "--line", line, "--archive", archive}));
    const Document document = ArchiveDevice::read(archive);
    const auto onSomePage = [&document](const QString& text) {
        return std::any_of(document.pages.begin(), document.pages.end(),
                           [&text](const Document::Page& page) { return support::findText(page, text) != nullptr; });
    };
    QVERIFY(onSomePage(QStringLiteral("Habilitações")));
    QCOMPARE(onSomePage(QStringLiteral("Motivos de Desclassificação")), reasons);
    for (const Document::Page& page : document.pages)
        QCOMPARE(support::findText(page, QStringLiteral("Emissão:")) != nullptr, emission);
}

QTEST_MAIN(ReportPagesTest)
#include "tst_ReportPages.moc"
