#include "platform/core/Clock.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/TextMeasurer.h"
#include "support/PageText.h"

#include <QScopeGuard>
#include <QTest>

using namespace r01::report;
using support::findText;
using support::textsIn;

namespace {

// A small page: 100 mm high with 5 mm margins and a 10 mm footer leaves 80 mm for
// header and bands, so pagination is easy to provoke.
constexpr int kMargin = 5000;
constexpr int kPaperHeight = 100000;
constexpr int kFooterHeight = 10000;
constexpr int kFooterTop = kPaperHeight - kMargin - kFooterHeight;

Element label(const QString& name, const QString& text, int left, int top, int width,
              Element::Align align = Element::Align::Left)
{
    Element e;
    e.kind = Element::Kind::Label;
    e.name = name;
    e.text = text;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = 3000;
    e.align = align;
    return e;
}

Element dataText(const QString& field, int left, int top, int width)
{
    Element e = label(field, {}, left, top, width);
    e.kind = Element::Kind::DataText;
    e.field = field;
    return e;
}

Element sum(const QString& name, const QString& field, Element::Scope scope, int left)
{
    Element e = dataText(field, left, 0, 10000);
    e.kind = Element::Kind::Sum;
    e.name = name;
    e.scope = scope;
    return e;
}

Element rect(const QString& name, int left, int top, int width, int height, bool stretch = false)
{
    Element e;
    e.kind = Element::Kind::Rect;
    e.name = name;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.stretchWithBand = stretch;
    return e;
}

// Header "H" with the row's LOTE, 10 mm detail rows with LOTE and QTD, footer with the
// page number; group on LOTE with a sum of QTD in its 5 mm footer; 5 mm summary.
Report baseReport(const Pipeline* pipeline)
{
    Report report;
    report.page.paperWidth = 200000;
    report.page.paperHeight = kPaperHeight;
    report.page.marginLeft = report.page.marginTop = report.page.marginRight = report.page.marginBottom = kMargin;
    report.pipeline = pipeline;
    report.header = Band{10000, false, {}, {}};
    report.header->add(label("title", "H", 0, 0, 50000));
    report.header->add(dataText("LOTE", 60000, 0, 20000));
    report.detail = Band{10000, true, {}, {}};
    report.detail->add(dataText("QTD", 30000, 0, 10000));
    report.footer = Band{kFooterHeight, false, {}, {}};
    Element page = label("page", {}, 0, 0, 10000);
    page.kind = Element::Kind::SystemVariable;
    page.variable = Element::Variable::PageNumber;
    report.footer->add(page);
    return report;
}

std::vector<QVariantList> rows(const std::vector<std::pair<int, int>>& loteQtd)
{
    std::vector<QVariantList> result;
    for (auto [lote, qtd] : loteQtd)
        result.push_back({lote, qtd});
    return result;
}

// A legend: a 4 mm title with the caption, 3 mm rows of CODE, and a 3 mm summary when
// `withSum` (the sum of QTDE).
std::shared_ptr<Report> legend(const Pipeline* pipeline, const QString& title, bool withSum = true)
{
    auto child = std::make_shared<Report>();
    child->pipeline = pipeline;
    child->title = Band{4000, false, {}, {}};
    child->title->add(label(title, title, 0, 0, 30000));
    child->detail = Band{3000, false, {}, {}};
    child->detail->add(dataText("CODE", 0, 0, 10000));
    if (withSum) {
        child->summary = Band{3000, false, {}, {}};
        child->summary->add(sum(title + "Sum", "QTDE", Element::Scope::Report, 0));
    }
    return child;
}

Element subReport(const QString& name, int top, std::shared_ptr<Report> child)
{
    Element e;
    e.kind = Element::Kind::SubReport;
    e.name = name;
    e.top = top;
    e.width = 100000;
    e.height = 5000;
    e.subReport = std::move(child);
    return e;
}

MemoryPipeline codes(const QString& prefix, int count)
{
    MemoryPipeline pipeline({"CODE", "QTDE"}, {});
    for (int i = 0; i < count; ++i)
        pipeline.appendRow({prefix + QString::number(i), 1});
    return pipeline;
}

const Document::Page* pageWith(const Document& document, const QString& text)
{
    for (const Document::Page& page : document.pages) {
        if (findText(page, text))
            return &page;
    }
    return nullptr;
}

} // namespace

class ReportGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void textPositions_data();
    void textPositions();
    void headerAndFooterOnEveryPage();
    void memoGrowsItsBandAndStretchesRules_data();
    void memoGrowsItsBandAndStretchesRules();
    void keepTogetherMovesGroupWhole_data();
    void keepTogetherMovesGroupWhole();
    void sumsResetByScope();
    void hiddenElementsAreAbsent();
    void subReportMovesDownBySiblingGrowth_data();
    void subReportMovesDownBySiblingGrowth();
    void subReportTallerThanAPageFlowsOn();
    void summarySplitsAboveItsSubreports_data();
    void summarySplitsAboveItsSubreports();
    void subreportsSplitInPageOrderWhateverTheirDeclaration();
    void noDataGivesOneBlankPage();
    void defaultDateTimeTextFollowsTheShortDatePattern();
    void displayFormatsDates_data();
    void displayFormatsDates();
    void imageKeepsAspectRatioCentred();
};

void ReportGeneratorTest::textPositions_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("boxWidth");

    QTest::newRow("left alignment placed at the band offset") << int(Element::Align::Left) << 30000;
    QTest::newRow("right alignment ends at the box's right edge") << int(Element::Align::Right) << 30000;
    QTest::newRow("centre alignment splits the spare width") << int(Element::Align::Center) << 30000;
    QTest::newRow("right alignment grows leftwards past a narrow box") << int(Element::Align::Right) << 794;
}

void ReportGeneratorTest::textPositions()
{
    QFETCH(int, align);
    QFETCH(int, boxWidth);

    MemoryPipeline pipeline({"LOTE", "QTD"}, rows({{1, 5}}));
    Report report = baseReport(&pipeline);
    const Element e = label("probe", "SIF 1234", 40000, 2000, boxWidth, Element::Align(align));
    report.header->add(e);
    const Document document = ReportGenerator(report).generate();

    const Primitive* text = findText(document.pages.at(0), "SIF 1234");
    QVERIFY(text);
    const int width = TextMeasurer(e.font).width("SIF 1234");
    const int boxLeft = kMargin + 40000;
    QCOMPARE(text->y, kMargin + 2000);
    QCOMPARE(text->w, width);
    switch (Element::Align(align)) {
    case Element::Align::Left:
        QCOMPARE(text->x, boxLeft);
        break;
    case Element::Align::Right:
        QCOMPARE(text->x + text->w, boxLeft + boxWidth);
        break;
    case Element::Align::Center:
        QCOMPARE(text->x, boxLeft + (boxWidth - width) / 2);
        break;
    }
    if (width > boxWidth)
        QVERIFY(text->x < boxLeft);
}

void ReportGeneratorTest::headerAndFooterOnEveryPage()
{
    // Header 10 mm leaves 70 mm above the footer: 7 rows per page, 16 rows make 3 pages.
    std::vector<std::pair<int, int>> data;
    for (int i = 0; i < 16; ++i)
        data.push_back({100 + i, 500 + i});
    MemoryPipeline pipeline({"LOTE", "QTD"}, rows(data));
    Report report = baseReport(&pipeline);
    std::vector<int> pagesDone;
    ReportGenerator generator(report);
    generator.setPageDone([&](int page) { pagesDone.push_back(page); });
    const Document document = generator.generate();

    QCOMPARE(document.pageCount(), 3);
    QCOMPARE(pagesDone, (std::vector<int>{1, 2, 3}));
    const QStringList firstRowOfPage = {"100", "107", "114"};
    for (int i = 0; i < 3; ++i) {
        const Document::Page& page = document.pages.at(std::size_t(i));
        const Primitive* title = findText(page, "H");
        QVERIFY(title);
        QCOMPARE(title->y, kMargin);
        QCOMPARE(findText(page, firstRowOfPage.at(i))->y, kMargin);
        const Primitive* number = findText(page, QString::number(i + 1));
        QVERIFY(number);
        QCOMPARE(number->y, kFooterTop);
        for (const Primitive& p : page) {
            if (&p != number)
                QVERIFY2(p.y + p.h <= kFooterTop || p.y >= kFooterTop, qPrintable(p.text));
        }
    }
}

void ReportGeneratorTest::memoGrowsItsBandAndStretchesRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one short line keeps the design height")
        << "GTA 1" << int(Element::Wrap::Words) << QStringList{"GTA 1"};
    QTest::newRow("words wrap between words")
        << "111111 222222 333333 444444" << int(Element::Wrap::Words)
        << QStringList{"111111 222222", "333333 444444"};
    QTest::newRow("empty lines are kept")
        << "A\n\nB" << int(Element::Wrap::Words) << QStringList{"A", "", "B"};
    // Digits share one width and a space is half of one: the box holds 12 digits.
    QTest::newRow("any-character wrap breaks inside words")
        << "1111111111222222222233" << int(Element::Wrap::AnyCharacter)
        << QStringList{"111111111122", "2222222233"};
}

void ReportGeneratorTest::memoGrowsItsBandAndStretchesRules()
{
    QFETCH(QString, text);
    QFETCH(int, wrap);
    QFETCH(QStringList, lines);

    const FontSpec font;
    const TextMeasurer measure(font);
    MemoryPipeline pipeline({"LOTE", "QTD", "GTA"}, {{1, 1, text}, {1, 2, "x"}});
    Report report = baseReport(&pipeline);
    Element memo = dataText("GTA", 100000, 1000, measure.width("111111 222222") + 10);
    memo.kind = Element::Kind::Memo;
    memo.wrap = Element::Wrap(wrap);
    memo.height = measure.lineHeight();
    report.detail->add(memo);
    report.detail->add(rect("rule", 99000, 0, 265, 10000, true));
    report.detail->add(rect("fixed", 120000, 0, 265, 10000, false));
    Element vertical = rect("vertical", 98000, 0, 0, 10000, true);
    vertical.kind = Element::Kind::Line;
    report.detail->add(vertical);
    const Document document = ReportGenerator(report).generate();
    const Document::Page& page = document.pages.at(0);

    const int top = kMargin + 10000 + 1000;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const Primitive* line = findText(page, lines.at(i));
        QVERIFY2(line, qPrintable(lines.at(i)));
        QCOMPARE(line->y, top + i * measure.lineHeight());
    }
    const int bandHeight = std::max(10000, 1000 + int(lines.size()) * measure.lineHeight());
    std::vector<const Primitive*> rules, fixed;
    for (const Primitive& p : page) {
        if (p.kind == Primitive::Kind::Rect)
            (p.x == kMargin + 99000 ? rules : fixed).push_back(&p);
    }
    QCOMPARE(rules.size(), std::size_t(2));
    QCOMPARE(rules[0]->h, bandHeight);
    const auto line = std::find_if(page.begin(), page.end(), [](const Primitive& p) { return p.kind == Primitive::Kind::Line; });
    QCOMPARE(line->h, bandHeight);
    QCOMPARE(fixed[0]->h, 10000);
    QCOMPARE(rules[1]->y, kMargin + 10000 + bandHeight);
    QCOMPARE(findText(page, "2")->y, kMargin + 10000 + bandHeight);
}

void ReportGeneratorTest::keepTogetherMovesGroupWhole_data()
{
    QTest::addColumn<bool>("keepTogether");
    QTest::addColumn<int>("firstRowOfPageTwo");

    QTest::newRow("kept-together lot moves whole to the next page") << true << 40;
    QTest::newRow("without keep-together the lot splits") << false << 42;
}

void ReportGeneratorTest::keepTogetherMovesGroupWhole()
{
    QFETCH(bool, keepTogether);
    QFETCH(int, firstRowOfPageTwo);

    // Page space below the header is 70 mm; group footer 5 mm.
    // Lot 1: 4 rows + footer = 45 mm. Lot 2: 3 rows + footer = 35 mm does not fit in 25 mm.
    MemoryPipeline pipeline({"LOTE", "QTD"}, {});
    for (int i = 0; i < 4; ++i)
        pipeline.appendRow({1, 10 + i});
    for (int i = 0; i < 3; ++i)
        pipeline.appendRow({2, 40 + i});
    Report report = baseReport(&pipeline);
    report.group = Report::Group{"LOTE", keepTogether, Band{}, Band{5000, false, {}, {}}};
    report.group->footer.add(sum("lotSum", "QTD", Element::Scope::Group, 30000));
    const Document document = ReportGenerator(report).generate();

    QCOMPARE(document.pageCount(), 2);
    const Primitive* first = findText(document.pages.at(1), QString::number(firstRowOfPageTwo));
    QVERIFY(first);
    QCOMPARE(first->y, kMargin + 10000);
    QVERIFY(findText(document.pages.at(1), "123"));  // lot 2's subtotal follows it
}

void ReportGeneratorTest::sumsResetByScope()
{
    // A one-row lot still closes with its subtotal; the grand total is the sum of subtotals.
    MemoryPipeline pipeline({"LOTE", "QTD"}, rows({{1, 3}, {1, 4}, {2, 20}, {3, 100}, {3, 200}}));
    Report report = baseReport(&pipeline);
    report.group = Report::Group{"LOTE", true, Band{}, Band{5000, false, {}, {}}};
    report.group->footer.add(sum("lotSum", "QTD", Element::Scope::Group, 30000));
    report.summary = Band{5000, true, {}, {}};
    report.summary->add(sum("total", "QTD", Element::Scope::Report, 30000));
    const Document document = ReportGenerator(report).generate();

    const Document::Page& page = document.pages.at(0);
    QCOMPARE(textsIn(page),
             (QStringList{"H", "1", "3", "4", "7", "20", "20", "100", "200", "300", "327", "1"}));
    QCOMPARE(findText(page, "327")->y, kMargin + 10000 + 5 * 10000 + 3 * 5000);
}

void ReportGeneratorTest::hiddenElementsAreAbsent()
{
    // The header's before-print hides a footer caption, as a run-time flag would.
    MemoryPipeline pipeline({"LOTE", "QTD"}, rows({{1, 1}}));
    Report report = baseReport(&pipeline);
    report.footer->add(label("emission", "Emissão:", 50000, 0, 20000));
    ElementPtr emission = report.element("emission");
    QVERIFY(emission);
    report.header->beforePrint = [emission] { emission->visible = false; };
    report.detail->add(rect("hiddenRect", 0, 0, 1000, 1000))->visible = false;

    const Document document = ReportGenerator(report).generate();
    QVERIFY(!findText(document.pages.at(0), "Emissão:"));
    for (const Primitive& p : document.pages.at(0))
        QVERIFY(p.kind != Primitive::Kind::Rect);
}

void ReportGeneratorTest::subReportMovesDownBySiblingGrowth_data()
{
    QTest::addColumn<int>("firstRows");
    QTest::addColumn<bool>("secondVisible");

    QTest::newRow("sibling with no rows keeps the design position") << 0 << true;
    QTest::newRow("sibling with three rows pushes the next one down") << 3 << true;
    QTest::newRow("hidden subreport prints nothing") << 3 << false;
}

void ReportGeneratorTest::subReportMovesDownBySiblingGrowth()
{
    QFETCH(int, firstRows);
    QFETCH(bool, secondVisible);

    MemoryPipeline first({"CODE", "QTDE"}, {});
    for (int i = 0; i < firstRows; ++i)
        first.appendRow({QString("C%1").arg(i), 2});
    MemoryPipeline second({"CODE", "QTDE"}, {{"M1", 5}});
    MemoryPipeline data({"LOTE", "QTD"}, rows({{1, 1}}));
    Report report = baseReport(&data);
    report.summary = Band{20000, true, {}, {}};
    Element sub1;
    sub1.kind = Element::Kind::SubReport;
    sub1.name = "sub1";
    sub1.top = 1000;
    sub1.width = 100000;
    sub1.height = 5000;
    sub1.subReport = legend(&first, "First");
    Element sub2 = sub1;
    sub2.name = "sub2";
    sub2.top = 8000;
    sub2.subReport = legend(&second, "Second");
    sub2.visible = secondVisible;
    report.summary->add(sub1);
    report.summary->add(sub2);
    const Document document = ReportGenerator(report).generate();

    const Document::Page& page = document.pages.at(0);
    const int summaryTop = kMargin + 10000 + 10000;
    const int firstHeight = 4000 + firstRows * 3000 + 3000;
    QCOMPARE(findText(page, "First")->y, summaryTop + 1000);
    QCOMPARE(findText(page, QString::number(firstRows * 2))->y, summaryTop + 1000 + 4000 + firstRows * 3000);
    const Primitive* secondTitle = findText(page, "Second");
    if (!secondVisible) {
        QVERIFY(!secondTitle);
        QVERIFY(!findText(page, "M1"));
        return;
    }
    QVERIFY(secondTitle);
    QCOMPARE(secondTitle->y, summaryTop + 8000 + std::max(0, firstHeight - 5000));
}

void ReportGeneratorTest::subReportTallerThanAPageFlowsOn()
{
    // 30 rows of 3 mm under a 4 mm title: 97 mm, more than the 70 mm below a header.
    MemoryPipeline codes({"CODE"}, {});
    for (int i = 0; i < 30; ++i)
        codes.appendRow({QString("C%1").arg(i)});
    auto child = std::make_shared<Report>();
    child->pipeline = &codes;
    child->title = Band{4000, false, {}, {}};
    child->title->add(label("legend", "Legenda", 0, 0, 30000));
    child->detail = Band{3000, false, {}, {}};
    child->detail->add(dataText("CODE", 0, 0, 10000));
    MemoryPipeline data({"LOTE", "QTD"}, rows({{1, 1}}));
    Report report = baseReport(&data);
    report.summary = Band{5000, true, {}, {}};
    Element sub;
    sub.kind = Element::Kind::SubReport;
    sub.height = 5000;
    sub.width = 100000;
    sub.subReport = child;
    report.summary->add(sub);
    const Document document = ReportGenerator(report).generate();

    QCOMPARE(document.pageCount(), 2);
    // Page 1 holds the detail row (10 mm), title (4 mm) and 18 rows (54 mm) of 70 mm.
    QCOMPARE(findText(document.pages.at(0), "C17")->y, kMargin + 10000 + 10000 + 4000 + 17 * 3000);
    QVERIFY(!findText(document.pages.at(0), "C18"));
    QCOMPARE(findText(document.pages.at(1), "C18")->y, kMargin + 10000);
    QCOMPARE(findText(document.pages.at(1), "H")->y, kMargin);
    for (const Document::Page& page : document.pages) {
        for (const Primitive& p : page)
            QVERIFY(p.y + p.h <= kFooterTop || p.y >= kFooterTop);
    }
}

void ReportGeneratorTest::summarySplitsAboveItsSubreports_data()
{
    QTest::addColumn<bool>("keepTogether");
    QTest::newRow("kept-together legend moves whole, the totals stay") << true;
    QTest::newRow("legend not kept together splits after its title") << false;
}

void ReportGeneratorTest::summarySplitsAboveItsSubreports()
{
    QFETCH(bool, keepTogether);
    // Six 10 mm rows leave 10 mm of the 70 mm below the header: room for the totals and,
    // 6 mm down, the legend's 4 mm title, not for the whole 22 mm legend.
    MemoryPipeline data({"LOTE", "QTD"}, rows({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));
    MemoryPipeline entries = codes("R", 5);
    Report report = baseReport(&data);
    report.summary = Band{11000, true, {}, {}};
    report.summary->add(label("totals", "Total Geral", 0, 0, 20000));
    Element box = subReport("box", 6000, legend(&entries, "Legenda"));
    box.keepTogether = keepTogether;
    report.summary->add(box);
    const Document document = ReportGenerator(report).generate();

    QCOMPARE(document.pageCount(), 2);
    const int summaryTop = kMargin + 10000 + 6 * 10000;
    QCOMPARE(findText(document.pages.at(0), "Total Geral")->y, summaryTop);
    const int contentTop = kMargin + 10000;
    if (keepTogether) {
        QCOMPARE(findText(document.pages.at(1), "Legenda")->y, contentTop);
        QCOMPARE(findText(document.pages.at(1), "R4")->y, contentTop + 4000 + 4 * 3000);
    } else {
        QCOMPARE(findText(document.pages.at(0), "Legenda")->y, summaryTop + 6000);
        QCOMPARE(findText(document.pages.at(1), "R0")->y, contentTop);
    }
    QCOMPARE(pageWith(document, "5"), &document.pages.at(1));
}

void ReportGeneratorTest::subreportsSplitInPageOrderWhateverTheirDeclaration()
{
    // The lower legend is declared first. Below one 10 mm row the summary has 60 mm: the
    // upper legend (4 + 10 x 3 mm) and the lower one's title and seven rows.
    MemoryPipeline data({"LOTE", "QTD"}, rows({{1, 1}}));
    MemoryPipeline upper = codes("U", 10);
    MemoryPipeline lower = codes("L", 20);
    Report report = baseReport(&data);
    report.summary = Band{10000, true, {}, {}};
    report.summary->add(subReport("lower", 5000, legend(&lower, "Lower", false)));
    report.summary->add(subReport("upper", 0, legend(&upper, "Upper", false)));
    const Document document = ReportGenerator(report).generate();

    QCOMPARE(document.pageCount(), 2);
    const int summaryTop = kMargin + 10000 + 10000;
    QCOMPARE(findText(document.pages.at(0), "Lower")->y, summaryTop + 34000);
    QCOMPARE(findText(document.pages.at(0), "L6")->y, summaryTop + 38000 + 6 * 3000);
    QCOMPARE(findText(document.pages.at(1), "L7")->y, kMargin + 10000);
    QVERIFY(!findText(document.pages.at(1), "U9"));
}

void ReportGeneratorTest::noDataGivesOneBlankPage()
{
    MemoryPipeline pipeline({"LOTE", "QTD"}, {});
    Report report = baseReport(&pipeline);
    report.summary = Band{5000, false, {}, {}};
    report.summary->add(label("totals", "Total Geral", 0, 0, 20000));
    const Document document = ReportGenerator(report).generate();

    QCOMPARE(document.pageCount(), 1);
    QVERIFY(document.pages.at(0).empty());
}

void ReportGeneratorTest::defaultDateTimeTextFollowsTheShortDatePattern()
{
    MemoryPipeline pipeline({"LOTE", "QTD", "D"}, {{1, 1, QDateTime(QDate(2025, 12, 14), QTime(10, 5, 7))},
                                                   {1, 1, QDateTime(QDate(2025, 12, 15), QTime(0, 0))}});
    Report report = baseReport(&pipeline);
    report.shortDatePattern = QStringLiteral("yyyy-mm-dd");
    report.detail->add(dataText("D", 60000, 0, 30000));
    Element now = label("now", {}, 30000, 0, 40000);
    now.kind = Element::Kind::SystemVariable;
    now.variable = Element::Variable::GenerationDateTime;
    report.footer->add(now);
    r01::Clock::setLocal([] { return QDateTime(QDate(2026, 1, 2), QTime(0, 0)); });
    const auto restore = qScopeGuard([] { r01::Clock::setLocal({}); });
    const QStringList texts = textsIn(ReportGenerator(report).generate().pages.at(0));
    for (const char* expected : {"2025-12-14 10:05:07", "2025-12-15", "2026-01-02 00:00:00"})
        QVERIFY2(texts.contains(QLatin1String(expected)), qPrintable(texts.join('|')));
}

void ReportGeneratorTest::displayFormatsDates_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("day number with a date pattern") << QVariant(46006.75) << "dd/mm/yyyy" << "15/12/2025";
    QTest::newRow("date value with a date pattern") << QVariant(QDate(2026, 1, 2)) << "dd/mm/yyyy" << "02/01/2026";
    QTest::newRow("minutes are n, not m") << QVariant(46006.75) << "hh:nn" << "18:00";
    QTest::newRow("date-time without a pattern prints date and time")
        << QVariant(QDateTime(QDate(2025, 12, 14), QTime(10, 5, 7))) << "" << "14/12/2025 10:05:07";
    QTest::newRow("midnight without a pattern prints the date alone")
        << QVariant(QDateTime(QDate(2025, 12, 14), QTime(0, 0))) << "" << "14/12/2025";
    QTest::newRow("null prints nothing") << QVariant() << "dd/mm/yyyy" << "";
    QTest::newRow("whole numbers print without decimals") << QVariant(12.0) << "" << "12";
}

void ReportGeneratorTest::displayFormatsDates()
{
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    MemoryPipeline pipeline({"LOTE", "QTD", "D"}, {{1, 1, value}});
    Report report = baseReport(&pipeline);
    Element date = dataText("D", 100000, 0, 30000);
    date.displayFormat = format;
    report.header->add(date);
    const Document document = ReportGenerator(report).generate();
    const QStringList texts = textsIn(document.pages.at(0));
    if (expected.isEmpty())
        QCOMPARE(texts.size(), 4);
    else
        QVERIFY2(texts.contains(expected), qPrintable(texts.join('|')));
}

void ReportGeneratorTest::imageKeepsAspectRatioCentred()
{
    MemoryPipeline pipeline({"LOTE", "QTD"}, rows({{1, 1}}));
    Report report = baseReport(&pipeline);
    Element logo;
    logo.kind = Element::Kind::Image;
    logo.left = 0;
    logo.top = 1000;
    logo.width = 40000;
    logo.height = 10000;
    logo.image = QImage(200, 100, QImage::Format_RGB32);
    report.header->add(logo);
    const Document document = ReportGenerator(report).generate();

    const auto image = std::find_if(document.pages[0].begin(), document.pages[0].end(),
                                    [](const Primitive& p) { return p.kind == Primitive::Kind::Image; });
    QVERIFY(image != document.pages[0].end());
    QCOMPARE(QRect(image->x, image->y, image->w, image->h), QRect(kMargin + 10000, kMargin + 1000, 20000, 10000));
}

QTEST_MAIN(ReportGeneratorTest)
#include "tst_ReportGenerator.moc"
