#include "platform/core/Clock.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/TextMeasurer.h"
#include "platform/ui/FormatSettings.h"
#include "reports/RelatorioLayout.h"
#include "reports/TRelatorioMonitoramento.h"
#include "support/PageText.h"
#include "support/PdfProbe.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace r01::report;
using r01::reports::FonteRelatorio;
using r01::reports::TRelatorioMonitoramento;
using support::findText;
using support::textRuns;

namespace {

// Page geometry of the report: 6.35 mm margins, 52.652 mm header, 4.233 mm footer.
constexpr int kMargem = 6350;
constexpr int kTopoDados = kMargem + 52652;
constexpr int kTopoRodape = 210000 - kMargem - 4233;
constexpr int kLinhaDetalhe = 8202;
constexpr int kRodapeLote = 4763;

const QStringList kCampos = {"EMPRESA", "LINHA_PRODUCAO", "P_DATA_ABATE", "SIF", "SEQUENCIA",
                             "SEQUENCIA_QUEBRA", "CURRAL", "DATA_CHEGADA", "PECUARISTA", "PROPRIEDADE",
                             "CIDADE", "QUANTIDADE_BOI", "QUANTIDADE_VACA", "QUANTIDADE_TOTAL", "SIGLA",
                             "GTA", "QTDE_MOTIVO_NC", "USUARIO"};

// The report as the form drives it, over in-memory pipelines: its own handlers bound,
// the data's answers given here (the emission flag, the legend reload, the logo).
struct Relatorio {
    MemoryPipeline dados{kCampos, {}};
    MemoryPipeline motivos{{"MOTIVO", "DESCRICAO", "QTDE"}, {}};
    MemoryPipeline habilitacoes{{"PRIORIDADE", "SIGLA", "DESCRICAO", "QTDE"}, {{1, "BOI", "Abate normal", 10}}};
    bool imprimiDataEmissao = false;
    std::optional<QImage> logotipo;
    int buscasDoLogotipo = 0;
    int recargas = 0;
    TRelatorioMonitoramento formulario{FonteRelatorio{
        dados, motivos, habilitacoes, [this] { return imprimiDataEmissao; },
        [this] {
            ++recargas;
            return motivos.rowCount() > 0;
        },
        [this] {
            ++buscasDoLogotipo;
            return logotipo;
        }}};
    Report* relatorio = &formulario.ppRelatorio();

    void lote(int sequencia, int linhas, int boi, int vaca, const QString& gta = {})
    {
        for (int i = 0; i < linhas; ++i) {
            dados.appendRow({"FRIGORÍFICO MODELO", "LINHA 1", 46006.0, "SIF 1234", sequencia, sequencia,
                             "C01", "14/12/2025 10:00", "JOÃO DA SILVA", "FAZENDA BOA VISTA", "CAMPO GRANDE",
                             boi, vaca, boi + vaca, "BOI",
                             gta.isEmpty() ? QString("GTA-L%1-%2").arg(sequencia).arg(i) : gta, "", "ANA"});
        }
    }

    Document gera() { return ReportGenerator(*relatorio).generate(); }
};

bool temRetangulo(const Document::Page& page, int x, int y, int w, int h)
{
    return std::any_of(page.begin(), page.end(), [&](const Primitive& p) {
        return p.kind == Primitive::Kind::Rect && p.x == x && p.y == y && p.w == w && p.h == h;
    });
}

int rightEdge(const Primitive* p)
{
    return p->x + p->w;
}

} // namespace

class RelatorioLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The module's short date pattern, as its load sets it: the report prints dates in it;
    // the emission time is pinned.
    void initTestCase()
    {
        r01::ui::FormatSettings::instance().setShortDatePattern("dd/mm/yyyy");
        r01::Clock::setLocal([] { return QDateTime(QDate(2026, 12, 15), QTime(8, 30)); });
    }
    void cleanupTestCase() { r01::Clock::setLocal({}); }
    void everyPageBeginsWithTheHeaderAndEndsWithTheFooter();
    void columns_data();
    void columns();
    void oneRowLotGetsItsSubtotal();
    void lotThatDoesNotFitMovesWhole();
    void longGtaWrapsAndTheRowGrowsWithItsRules();
    void totalGeralIsTheSumOfTheSubtotals();
    void emissionOnEveryPageOrNone_data();
    void emissionOnEveryPageOrNone();
    void legends_data();
    void legends();
    void totalsStayWithTheLastLotAndLegendsMoveWhole();
    void makersCaptionFitsItsBox();
    void noRowsGivesABlankPage();
    void pdfMatchesTheDisplayList();
};

void RelatorioLayoutTest::everyPageBeginsWithTheHeaderAndEndsWithTheFooter()
{
    Relatorio r;
    for (int lote = 1; lote <= 12; ++lote)
        r.lote(lote, 3, 10, 5);
    r.logotipo = QImage(300, 100, QImage::Format_RGB32);
    const Document document = r.gera();
    QVERIFY(document.pageCount() >= 3);
    // The logo is fetched once in the form's life and serves every later generation.
    QCOMPARE(r.gera().pageCount(), document.pageCount());
    QCOMPARE(r.buscasDoLogotipo, 1);

    const QStringList cabecalho = {"Monitoramento Diário de Animais - Ocorrências Etapa Curral", "Empresa:",
                                   "FRIGORÍFICO MODELO", "Linha Produção:", "LINHA 1", "Data do Abate:",
                                   "15/12/2025", "SIF 1234", "R01", "Lote", "Curral", "Data de Chegada",
                                   "Pecuarista", "Propriedade Rural", "Cidade", "Macho", "Fêmea", "Total",
                                   "Habilitação", "GTA", "NC", "Qtde  -", "Motivo"};
    for (int i = 0; i < document.pageCount(); ++i) {
        const Document::Page& page = document.pages[std::size_t(i)];
        for (const QString& text : cabecalho)
            QVERIFY2(findText(page, text), qPrintable(QString("page %1 lacks %2").arg(i + 1).arg(text)));
        const Primitive* titulo = findText(page, cabecalho.front());
        QCOMPARE(titulo->y, kMargem + 11642);
        QCOMPARE(rightEdge(titulo), kMargem + 107421 + 175155);
        QCOMPARE(rightEdge(findText(page, "Empresa:")), kMargem + 9260 + 24871);
        QCOMPARE(rightEdge(findText(page, "SIF 1234")), kMargem + 270934 + 794);
        QVERIFY(temRetangulo(page, kMargem, kMargem + 18521, 284300, 17727));
        // The 3:1 logo fills the box's width and is centred in its height.
        const auto logo = std::find_if(page.begin(), page.end(), [](const Primitive& p) {
            return p.kind == Primitive::Kind::Image;
        });
        QVERIFY(logo != page.end());
        QCOMPARE(QRect(logo->x, logo->y, logo->w, logo->h), QRect(kMargem, kMargem + 1058 + 44, 48948, 16316));

        const auto numeros = textRuns(page, QString::number(i + 1));
        QVERIFY(!numeros.empty());
        const Primitive* numero = numeros.back();
        QCOMPARE(numero->y, kTopoRodape);
        QCOMPARE(rightEdge(numero), kMargem + 275696 + 8202);
        QCOMPARE(findText(page, "Pag.:")->y, kTopoRodape);
        QCOMPARE(findText(page, r01::reports::kLegendaFabricante)->y, kTopoRodape + 529);
        QCOMPARE(findText(page, "ANA")->x, kMargem + 81492);
        for (const Primitive& p : page) {
            if (p.y < kTopoRodape)
                QVERIFY2(p.y + p.h <= kTopoRodape, qPrintable(p.text));
        }
    }
}

void RelatorioLayoutTest::columns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("cellLeft");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("align");

    const int l = int(Element::Align::Left), c = int(Element::Align::Center), r = int(Element::Align::Right);
    QTest::newRow("Lote") << "SEQUENCIA" << "Lote" << 0 << 7938 << 1058 << 0 << 6615 << r;
    QTest::newRow("Curral") << "CURRAL" << "Curral" << 7673 << 10848 << 8467 << 0 << 9260 << c;
    QTest::newRow("Data de Chegada") << "DATA_CHEGADA" << "Data de Chegada" << 18256 << 27517 << 21696 << 0 << 20902 << c;
    QTest::newRow("Pecuarista") << "PECUARISTA" << "Pecuarista" << 45508 << 35190 << 46567 << 265 << 32808 << c;
    QTest::newRow("Propriedade Rural") << "PROPRIEDADE" << "Propriedade Rural" << 80169 << 37835 << 81756 << 265 << 34660 << c;
    QTest::newRow("Cidade") << "CIDADE" << "Cidade" << 117740 << 33338 << 118798 << 265 << 30956 << c;
    QTest::newRow("Macho") << "QUANTIDADE_BOI" << "Macho" << 150813 << 11642 << 151607 << 0 << 10054 << r;
    QTest::newRow("Fêmea") << "QUANTIDADE_VACA" << "Fêmea" << 162190 << 11642 << 162984 << 0 << 10319 << r;
    QTest::newRow("Total") << "QUANTIDADE_TOTAL" << "Total" << 173567 << 11642 << 175684 << 0 << 8467 << r;
    QTest::newRow("Habilitação") << "SIGLA" << "Habilitação" << 184944 << 20638 << 185738 << 0 << 19050 << l;
    QTest::newRow("GTA") << "GTA" << "GTA" << 205317 << 39688 << 206375 << 0 << 37042 << c;
    QTest::newRow("NC") << "QTDE_MOTIVO_NC" << "NC" << 244740 << 39688 << 245798 << 0 << 37306 << l;
}

void RelatorioLayoutTest::columns()
{
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(int, cellLeft);
    QFETCH(int, cellWidth);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, align);

    Relatorio r;
    QVariantList row;
    for (const QString& name : kCampos)
        row << (name == "SEQUENCIA_QUEBRA" ? QVariant(1) : QVariant("v" + name.left(3)));
    row[kCampos.indexOf(field)] = "X";
    r.dados.appendRow(row);
    const Document document = r.gera();
    const Document::Page& page = document.pages.at(0);

    QVERIFY(temRetangulo(page, kMargem + cellLeft, kMargem + 41010, cellWidth, 11642));
    const Primitive* heading = textRuns(page, caption).front();
    QVERIFY(heading->y > kMargem + 41010 && heading->y < kTopoDados);

    const Primitive* value = findText(page, "X");
    QVERIFY(value);
    QCOMPARE(value->y, kTopoDados + top);
    QCOMPARE(value->font.pointSize, 7.0);
    const int boxLeft = kMargem + left;
    switch (Element::Align(align)) {
    case Element::Align::Left:
        QCOMPARE(value->x, boxLeft);
        break;
    case Element::Align::Right:
        QCOMPARE(rightEdge(value), boxLeft + width);
        break;
    case Element::Align::Center:
        QCOMPARE(value->x, boxLeft + (width - value->w) / 2);
        break;
    }
}

void RelatorioLayoutTest::oneRowLotGetsItsSubtotal()
{
    Relatorio r;
    r.lote(1, 1, 7, 3);
    r.lote(2, 2, 20, 1);
    const Document document = r.gera();
    const Document::Page& page = document.pages.at(0);

    const int rodape1 = kTopoDados + kLinhaDetalhe;
    QVERIFY(temRetangulo(page, kMargem, rodape1, 284300, kRodapeLote));
    for (int left : {150813, 162190, 173567})
        QVERIFY(temRetangulo(page, kMargem + left, rodape1, 11642, kRodapeLote));
    const auto seven = textRuns(page, "7");
    QCOMPARE(seven.size(), std::size_t(2));  // the row and its subtotal
    QCOMPARE(seven[1]->y, rodape1 + 1323);
    QCOMPARE(rightEdge(seven[1]), kMargem + 151607 + 10054);
    QVERIFY(seven[1]->font.bold);
    const Primitive* total = textRuns(page, "10").at(1);  // after the row's own total
    QCOMPARE(total->y, rodape1 + 1323);
    QCOMPARE(rightEdge(total), kMargem + 175684 + 8467);

    const int rodape2 = rodape1 + kRodapeLote + 2 * kLinhaDetalhe;
    QCOMPARE(findText(page, "40")->y, rodape2 + 1323);
    QCOMPARE(findText(page, "42")->y, rodape2 + 1323);
}

void RelatorioLayoutTest::lotThatDoesNotFitMovesWhole()
{
    // Four lots of three rows take 117.476 mm of the 140.415 mm; the fifth needs 29.369.
    Relatorio r;
    for (int lote = 1; lote <= 5; ++lote)
        r.lote(lote, 3, 1, 1);
    const Document document = r.gera();

    QVERIFY(!findText(document.pages.at(0), "GTA-L5-0"));
    QVERIFY(findText(document.pages.at(0), "GTA-L4-2"));
    QCOMPARE(findText(document.pages.at(1), "GTA-L5-0")->y, kTopoDados);
    QCOMPARE(findText(document.pages.at(1), "GTA-L5-2")->y, kTopoDados + 2 * kLinhaDetalhe);
}

void RelatorioLayoutTest::longGtaWrapsAndTheRowGrowsWithItsRules()
{
    QStringList gtas;
    for (int i = 1; i <= 14; ++i)
        gtas << QString("%1.%2-A").arg(100 + i).arg(500 + i);
    Relatorio r;
    r.lote(1, 1, 1, 1, gtas.join(", "));
    r.lote(1, 1, 1, 1, "CURTA");
    const Document document = r.gera();
    const Document::Page& page = document.pages.at(0);

    std::vector<const Primitive*> lines;
    for (const Primitive& p : page) {
        if (p.kind == Primitive::Kind::Text && p.text.contains("-A"))
            lines.push_back(&p);
    }
    QVERIFY(lines.size() >= 3);
    const int lineHeight = TextMeasurer(lines.front()->font).lineHeight();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i]->y, kTopoDados + int(i) * lineHeight);
        QVERIFY(lines[i]->x >= kMargem + 206375 && rightEdge(lines[i]) <= kMargem + 206375 + 37042);
    }
    const int rowHeight = std::max(kLinhaDetalhe, int(lines.size()) * lineHeight);
    QVERIFY(rowHeight > kLinhaDetalhe);

    int rules = 0;
    for (const Primitive& p : page) {
        if (p.kind == Primitive::Kind::Line && p.y == kTopoDados) {
            QCOMPARE(p.h, rowHeight);
            ++rules;
        }
    }
    QCOMPARE(rules, 13);
    QCOMPARE(findText(page, "CURTA")->y, kTopoDados + rowHeight);
}

void RelatorioLayoutTest::totalGeralIsTheSumOfTheSubtotals()
{
    Relatorio r;
    r.lote(1, 2, 11, 4);
    r.lote(2, 1, 30, 0);
    r.lote(3, 3, 5, 9);
    const Document document = r.gera();
    const Document::Page& page = document.pages.at(0);

    // Subtotals: 22/8/30, 30/0/30, 15/27/42; totals 67/35/102.
    const int topoSumario = kTopoDados + 6 * kLinhaDetalhe + 3 * kRodapeLote;
    QCOMPARE(findText(page, "Total Geral")->y, topoSumario + 1323);
    QCOMPARE(rightEdge(findText(page, "Total Geral")), kMargem + 130133 + 16679);
    const std::pair<QString, int> totais[] = {{"67", 151607 + 10054}, {"35", 162984 + 10319}, {"102", 175684 + 8467}};
    for (const auto& [text, right] : totais) {
        const Primitive* total = findText(page, text);
        QVERIFY2(total, qPrintable(text));
        QCOMPARE(total->y, topoSumario + 1058);
        QCOMPARE(rightEdge(total), kMargem + right);
        QCOMPARE(total->font, (FontSpec{"Arial", 9, true, false}));
    }
}

void RelatorioLayoutTest::emissionOnEveryPageOrNone_data()
{
    QTest::addColumn<bool>("imprime");
    QTest::newRow("flag on prints it on every page") << true;
    QTest::newRow("flag off prints it on none") << false;
}

void RelatorioLayoutTest::emissionOnEveryPageOrNone()
{
    QFETCH(bool, imprime);

    Relatorio r;
    r.imprimiDataEmissao = imprime;
    for (int lote = 1; lote <= 10; ++lote)
        r.lote(lote, 3, 1, 1);
    const Document document = r.gera();
    QVERIFY(document.pageCount() >= 2);
    for (const Document::Page& page : document.pages) {
        const Primitive* emissao = findText(page, "Emissão:");
        const Primitive* dataHora = findText(page, "15/12/2026 08:30:00");
        QCOMPARE(emissao != nullptr, imprime);
        QCOMPARE(dataHora != nullptr, imprime);
        if (imprime) {
            QCOMPARE(emissao->x, kMargem + 209286);
            QCOMPARE(dataHora->x, kMargem + 225690);
            QCOMPARE(dataHora->y, kTopoRodape);
        }
    }
}

void RelatorioLayoutTest::legends_data()
{
    QTest::addColumn<int>("habilitacoes");
    QTest::addColumn<int>("motivos");

    QTest::newRow("no reasons leaves only Habilitações") << 1 << 0;
    QTest::newRow("reasons print below the grown Habilitações box") << 3 << 2;
}

void RelatorioLayoutTest::legends()
{
    QFETCH(int, habilitacoes);
    QFETCH(int, motivos);

    Relatorio r;
    r.lote(1, 1, 4, 6);
    r.habilitacoes.setRows({});
    for (int i = 0; i < habilitacoes; ++i)
        r.habilitacoes.appendRow({i, QString("H%1").arg(i), QString("Habilitação %1").arg(i), 10 + i});
    for (int i = 0; i < motivos; ++i)
        r.motivos.appendRow({QString("M%1").arg(i), QString("Motivo %1").arg(i), 100 + i});
    const Document document = r.gera();
    const Document::Page& page = document.pages.at(0);
    // The summary reloads the legends once.
    QCOMPARE(r.recargas, 1);

    const int topoSumario = kTopoDados + kLinhaDetalhe + kRodapeLote;
    const Primitive* titulo = findText(page, "Habilitações");
    QCOMPARE(titulo->y, topoSumario + 12435 + 2381);
    QCOMPARE(titulo->x, kMargem + 1058);
    QVERIFY(temRetangulo(page, kMargem, topoSumario + 12435, 153723, 11906));
    const int linha1 = topoSumario + 12435 + 11906;
    QCOMPARE(findText(page, "H0")->y, linha1 + 794);
    QCOMPARE(rightEdge(findText(page, "H0")), kMargem + 1323 + 10054);
    QCOMPARE(findText(page, "Habilitação 0")->x, kMargem + 13758);
    const int somaHabilitacoes = habilitacoes * 10 + habilitacoes * (habilitacoes - 1) / 2;
    const Primitive* total = textRuns(page, QString::number(somaHabilitacoes)).back();
    QCOMPARE(total->y, linha1 + habilitacoes * 4763 + 529);
    QCOMPARE(rightEdge(total), kMargem + 142346 + 10054);

    const Primitive* motivosTitulo = findText(page, "Motivos de Desclassificação");
    if (motivos == 0) {
        QVERIFY(!motivosTitulo);
        return;
    }
    const int crescimento = 11906 + habilitacoes * 4763 + 6085 - 5027;
    QCOMPARE(motivosTitulo->y, topoSumario + 22225 + crescimento + 2381);
    QCOMPARE(rightEdge(findText(page, "M1")), kMargem + 2646 + 7938);
    QCOMPARE(textRuns(page, "201").back()->y, topoSumario + 22225 + crescimento + 11906 + 2 * 4763 + 529);
}

void RelatorioLayoutTest::totalsStayWithTheLastLotAndLegendsMoveWhole()
{
    // Four lots of three rows leave 22.939 mm: room for the totals, not for the
    // "Habilitações" box 12.435 mm below them (22.754 mm with one code).
    Relatorio r;
    for (int lote = 1; lote <= 4; ++lote)
        r.lote(lote, 3, 2, 1);
    r.motivos.appendRow({"M0", "Motivo 0", 7});
    const Document document = r.gera();
    QCOMPARE(document.pageCount(), 2);

    const Document::Page& ultimaDosDados = document.pages.at(0);
    const int topoSumario = kTopoDados + 4 * (3 * kLinhaDetalhe + kRodapeLote);
    QVERIFY(findText(ultimaDosDados, "GTA-L4-2"));
    QCOMPARE(findText(ultimaDosDados, "Total Geral")->y, topoSumario + 1323);
    QCOMPARE(findText(ultimaDosDados, "36")->y, topoSumario + 1058);
    QVERIFY(!findText(ultimaDosDados, "Habilitações"));
    QVERIFY(!findText(ultimaDosDados, "Motivos de Desclassificação"));

    // Both boxes whole on the next page, under its header, the second below the grown first.
    const Document::Page& legendas = document.pages.at(1);
    QCOMPARE(findText(legendas, "Habilitações")->y, kTopoDados + 2381);
    QCOMPARE(findText(legendas, "Abate normal")->y, kTopoDados + 11906 + 794);
    const int crescimento = 11906 + 4763 + 6085 - 5027;
    QCOMPARE(findText(legendas, "Motivos de Desclassificação")->y, kTopoDados + 22225 - 12435 + crescimento + 2381);
    QCOMPARE(findText(legendas, "Motivo 0")->y, kTopoDados + 22225 - 12435 + crescimento + 11906 + 794);
    QVERIFY(!findText(legendas, "Total Geral"));

    // On paper the same: the PDF replays these pages.
    QTemporaryDir dir;
    const QString file = dir.filePath("Report.pdf");
    PdfDevice::write(document, file);
    const support::PdfProbe pdf(file);
    QVERIFY(pdf.text(1).contains("Total Geral") && !pdf.text(1).contains("Habilitações"));
    QVERIFY(pdf.text(2).contains("Habilitações") && pdf.text(2).contains("Motivos de Desclassificação"));
}

// Single lines are not clipped: the maker's caption, whose text this module chooses, must
// fit its box in the footer's Verdana 9 pt as the layout measures it.
void RelatorioLayoutTest::makersCaptionFitsItsBox()
{
    Relatorio r;
    const QString legenda = QString::fromUtf8(r01::reports::kLegendaFabricante);
    const auto caixa = std::find_if(r.relatorio->footer->elements.begin(), r.relatorio->footer->elements.end(),
                                    [&](const ElementPtr& e) { return e->text == legenda; });
    QVERIFY(caixa != r.relatorio->footer->elements.end());
    QCOMPARE((*caixa)->width, 32808);
    QCOMPARE((*caixa)->font, (FontSpec{"Verdana", 9, false, false}));
    QVERIFY2(TextMeasurer((*caixa)->font).width(legenda) <= (*caixa)->width,
             qPrintable(QString::number(TextMeasurer((*caixa)->font).width(legenda))));
}

void RelatorioLayoutTest::noRowsGivesABlankPage()
{
    Relatorio r;
    const Document document = r.gera();

    // A day without rows: one page with nothing on it, no header, footer or legend.
    QCOMPARE(document.pageCount(), 1);
    QVERIFY(document.pages.at(0).empty());
}

void RelatorioLayoutTest::pdfMatchesTheDisplayList()
{
    Relatorio r;
    for (int lote = 1; lote <= 6; ++lote)
        r.lote(lote, 3, 10, 5);
    const Document document = r.gera();
    QTemporaryDir dir;
    const QString file = dir.filePath("Report.pdf");
    PdfDevice::write(document, file);

    const support::PdfProbe pdf(file);
    const QString info = pdf.info();
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")), qPrintable(info));

    // "Geral" of "Total Geral" on the last page, in points from the page's top-left corner.
    const Primitive* total = findText(document.pages.back(), "Total Geral");
    const int geralX = total->x + TextMeasurer(total->font).width("Total ");
    const std::vector<support::PdfWord> words = pdf.words(2, "Geral");
    QVERIFY(!words.empty());
    const double pointsPerUnit = 72.0 / 25400.0;
    QVERIFY(qAbs(words.front().xMin - geralX * pointsPerUnit) < 1.0);
    QVERIFY(qAbs(words.front().yMin - total->y * pointsPerUnit) < 1.5);
}

QTEST_MAIN(RelatorioLayoutTest)
#include "tst_RelatorioLayout.moc"
