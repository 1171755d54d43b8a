#include "reports/RelatorioLayout.h"

#include <QColor>

namespace r01::reports {

using report::Band;
using report::Element;
using report::FontSpec;
using report::Pipeline;
using report::Report;

namespace {

using Align = Element::Align;

const QColor kCinzaClaro(238, 238, 238);
constexpr int kLinha = 265;  // 0.75 pt

FontSpec arial(double points, bool bold = false, bool italic = false)
{
    return FontSpec{QStringLiteral("Arial"), points, bold, italic};
}

Element texto(Element::Kind kind, int left, int top, int width, int height, FontSpec font, Align align)
{
    Element e;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.font = std::move(font);
    e.align = align;
    return e;
}

Element rotulo(const QString& caption, int left, int top, int width, int height, FontSpec font,
               Align align = Align::Left)
{
    Element e = texto(Element::Kind::Label, left, top, width, height, std::move(font), align);
    e.text = caption;
    return e;
}

Element campo(const QString& field, int left, int top, int width, int height, FontSpec font,
              Align align = Align::Left)
{
    Element e = texto(Element::Kind::DataText, left, top, width, height, std::move(font), align);
    e.name = field;
    e.field = field;
    return e;
}

Element memo(const QString& field, int left, int top, int width, int height, FontSpec font, Align align,
             Element::Wrap wrap = Element::Wrap::Words)
{
    Element e = campo(field, left, top, width, height, std::move(font), align);
    e.kind = Element::Kind::Memo;
    e.wrap = wrap;
    return e;
}

Element soma(const QString& field, Element::Scope scope, int left, int top, int width, int height, FontSpec font)
{
    Element e = campo(field, left, top, width, height, std::move(font), Align::Right);
    e.kind = Element::Kind::Sum;
    e.name.clear();
    e.scope = scope;
    return e;
}

// A shape of the given kind at its box.
Element forma(Element::Kind kind, int left, int top, int width, int height)
{
    Element e;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

Element retangulo(int left, int top, int width, int height)
{
    Element e = forma(Element::Kind::Rect, left, top, width, height);
    e.fill = Qt::white;
    return e;
}

Element linha(int left, int top, int width, int height)
{
    Element e = forma(Element::Kind::Line, left, top, width, height);
    e.penWidth = kLinha;
    return e;
}

enum class Impressao { Linha, Memo, MemoQualquerCaractere };

// One column of the ruled table: its heading cell and caption, its detail field, the thin
// box whose right edge rules the column's left boundary in the detail band, and whether
// the lot subtotal and "Total Geral" sum it.
struct Coluna {
    const char* titulo; // null: the captions are laid out apart ("NC" over "Qtde  -" "Motivo")
    int celulaLeft;
    int celulaWidth;
    int tituloLeft;
    int tituloTop;
    int tituloWidth;
    Align tituloAlign;
    const char* campo;
    int campoLeft;
    int campoTop;
    int campoWidth;
    Align campoAlign;
    Impressao impressao;
    int regraLeft;
    int regraWidth;
    bool somada;
};

constexpr int kTopoCabecalho = 41010;
constexpr int kAlturaCabecalho = 11642;
constexpr int kAlturaCampo = 3440;
constexpr int kFimDaTabela = 284163; // the thin box that closes the table on the right
constexpr int kLarguraRegra = 265;

const Coluna kColunas[] = {
    {"Lote", 0, 7938, 794, 47625, 6615, Align::Left,
     "SEQUENCIA", 1058, 0, 6615, Align::Right, Impressao::Linha, 0, 265, false},
    {"Curral", 7673, 10848, 8467, 47625, 9260, Align::Left,
     "CURRAL", 8467, 0, 9260, Align::Center, Impressao::Memo, 6879, 1058, false},
    {"Data de Chegada", 18256, 27517, 19050, 47625, 25929, Align::Left,
     "DATA_CHEGADA", 21696, 0, 20902, Align::Center, Impressao::Memo, 18256, 265, false},
    {"Pecuarista", 45508, 35190, 46831, 47890, 18785, Align::Left,
     "PECUARISTA", 46567, 265, 32808, Align::Center, Impressao::Memo, 45508, 265, false},
    {"Propriedade Rural", 80169, 37835, 82021, 47890, 27517, Align::Center,
     "PROPRIEDADE", 81756, 265, 34660, Align::Center, Impressao::Memo, 80169, 265, false},
    {"Cidade", 117740, 33338, 119592, 47890, 10583, Align::Center,
     "CIDADE", 118798, 265, 30956, Align::Center, Impressao::Memo, 117740, 265, false},
    {"Macho", 150813, 11642, 151607, 47890, 10054, Align::Center,
     "QUANTIDADE_BOI", 151607, 0, 10054, Align::Right, Impressao::Linha, 150813, 265, true},
    {"Fêmea", 162190, 11642, 162984, 47890, 10319, Align::Center,
     "QUANTIDADE_VACA", 162984, 0, 10319, Align::Right, Impressao::Linha, 162190, 265, true},
    {"Total", 173567, 11642, 174625, 47890, 9525, Align::Center,
     "QUANTIDADE_TOTAL", 175684, 0, 8467, Align::Right, Impressao::Linha, 173567, 265, true},
    {"Habilitação", 184944, 20638, 186757, 48154, 17018, Align::Center,
     "SIGLA", 185738, 0, 19050, Align::Left, Impressao::Linha, 184944, 265, false},
    {"GTA", 205317, 39688, 206375, 47890, 37571, Align::Center,
     "GTA", 206375, 0, 37042, Align::Center, Impressao::Memo, 205582, 265, false},
    {nullptr, 244740, 39688, 0, 0, 0, Align::Left,
     "QTDE_MOTIVO_NC", 245798, 0, 37306, Align::Left, Impressao::MemoQualquerCaractere, 244740, 265, false},
};

Band cabecalho(std::function<void()> beforePrint)
{
    Band band{52652, true, {}, std::move(beforePrint)};
    Element logo;
    logo.kind = Element::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.top = 1058;
    logo.width = 48948;
    logo.height = 16404;
    band.add(logo);
    band.add(rotulo(QStringLiteral("Monitoramento Diário de Animais - Ocorrências Etapa Curral"),
                    107421, 11642, 175155, 5821, arial(14, true), Align::Right));

    band.add(retangulo(0, 18521, 284300, 17727));
    band.add(rotulo(QStringLiteral("Empresa:"), 9260, 20902, 24871, 3440, arial(8, true), Align::Right));
    band.add(campo(QStringLiteral("EMPRESA"), 35719, 20902, 105304, 3704, arial(8)));
    band.add(rotulo(QStringLiteral("Linha Produção:"), 9260, 25400, 24871, 3440, arial(8, true), Align::Right));
    band.add(campo(QStringLiteral("LINHA_PRODUCAO"), 35719, 25400, 105304, 3704, arial(8)));
    band.add(rotulo(QStringLiteral("Data do Abate:"), 12435, 30163, 21696, 3440, arial(8, true), Align::Right));
    Element data = campo(QStringLiteral("P_DATA_ABATE"), 35719, 30163, 34660, 4233, arial(8));
    data.displayFormat = QStringLiteral("dd/mm/yyyy");
    band.add(data);
    // Sized to its text: right-aligned in a narrow box, it grows leftwards from the box's right edge.
    band.add(campo(QStringLiteral("SIF"), 270934, 31221, 794, 3704, arial(8, false, true), Align::Right));
    Element cinza = retangulo(273580, 29633, 10583, 6350);
    cinza.fill = kCinzaClaro;
    cinza.outline = false;
    band.add(cinza);
    band.add(rotulo(QStringLiteral("R01"), 275463, 30427, 7112, 4657, arial(11, true), Align::Right));

    band.add(retangulo(kColunas[0].regraLeft, 33602, kLarguraRegra, 19050));
    band.add(retangulo(kFimDaTabela, 33602, kLarguraRegra, 19050));
    for (const Coluna& coluna : kColunas)
        band.add(retangulo(coluna.celulaLeft, kTopoCabecalho, coluna.celulaWidth, kAlturaCabecalho));
    band.add(retangulo(244475, 46302, 39952, 6350));

    for (const Coluna& coluna : kColunas) {
        if (coluna.titulo)
            band.add(rotulo(QString::fromUtf8(coluna.titulo), coluna.tituloLeft, coluna.tituloTop,
                            coluna.tituloWidth, 3969, arial(9, true), coluna.tituloAlign));
    }
    band.add(rotulo(QStringLiteral("NC"), 262467, 41804, 4498, 3969, arial(9, true), Align::Center));
    band.add(rotulo(QStringLiteral("Qtde  -"), 252148, 47890, 15346, 3969, arial(9, true), Align::Center));
    band.add(rotulo(QStringLiteral("Motivo"), 268023, 47890, 9525, 3969, arial(9, true), Align::Center));
    return band;
}

// The detail row: one rule per column boundary, along the right edge of a thin box that
// stretches with the row, and the column's field.
Band detalhe()
{
    Band band{8202, true, {}, {}};
    auto regra = [&band](int left, int width) {
        Element e = linha(left + width, 0, 0, band.height);
        e.stretchWithBand = true;
        band.add(e);
    };
    for (const Coluna& coluna : kColunas)
        regra(coluna.regraLeft, coluna.regraWidth);
    regra(kFimDaTabela, kLarguraRegra);
    for (const Coluna& coluna : kColunas) {
        const QString field = QString::fromLatin1(coluna.campo);
        if (coluna.impressao == Impressao::Linha) {
            band.add(campo(field, coluna.campoLeft, coluna.campoTop, coluna.campoWidth, kAlturaCampo, arial(7),
                           coluna.campoAlign));
        } else {
            band.add(memo(field, coluna.campoLeft, coluna.campoTop, coluna.campoWidth, kAlturaCampo, arial(7),
                          coluna.campoAlign,
                          coluna.impressao == Impressao::Memo ? Element::Wrap::Words : Element::Wrap::AnyCharacter));
        }
    }
    return band;
}

// The cells and sums of the summed columns, on a band of the given height: the lot
// subtotal (7 pt, reset at every lot) or "Total Geral" (9 pt, over every row).
void somas(Band& band, int cellHeight, int sumTop, int sumHeight, const FontSpec& font, Element::Scope scope)
{
    for (const Coluna& coluna : kColunas) {
        if (coluna.somada)
            band.add(retangulo(coluna.celulaLeft, 0, coluna.celulaWidth, cellHeight));
    }
    for (const Coluna& coluna : kColunas) {
        if (coluna.somada)
            band.add(soma(QString::fromLatin1(coluna.campo), scope, coluna.campoLeft, sumTop, coluna.campoWidth,
                          sumHeight, font));
    }
}

Band rodapeDoLote()
{
    Band band{4763, false, {}, {}};
    band.add(retangulo(0, 0, 284300, 4763));
    somas(band, 4763, 1323, 2910, arial(7, true), Element::Scope::Group);
    return band;
}

// A legend box: grey title with column captions, one ruled row per record, a total.
std::shared_ptr<Report> legenda(const Pipeline& pipeline, const QString& titulo, int tituloWidth,
                                const QString& campoCodigo, int codigoLeft, int codigoWidth)
{
    auto child = std::make_shared<Report>();
    child->pipeline = &pipeline;

    child->title = Band{11906, false, {}, {}};
    Element fundo = retangulo(0, 0, 153723, 11906);
    fundo.fill = kCinzaClaro;
    child->title->add(fundo);
    child->title->add(rotulo(titulo, 1058, 2381, tituloWidth, 3969, arial(9, true)));
    child->title->add(rotulo(QStringLiteral("Código"), 1588, 7673, 8996, 3440, arial(8), Align::Right));
    child->title->add(rotulo(QStringLiteral("Descrição"), 13758, 7673, 12615, 3440, arial(8)));
    child->title->add(rotulo(QStringLiteral("Qtde"), 142346, 7673, 10054, 3440, arial(8), Align::Right));

    child->detail = Band{4763, false, {}, {}};
    child->detail->add(retangulo(0, 0, 12700, 4763));
    child->detail->add(retangulo(12435, 0, 128852, 4763));
    child->detail->add(retangulo(141023, 0, 12700, 4763));
    child->detail->add(campo(campoCodigo, codigoLeft, 794, codigoWidth, 3440, arial(8), Align::Right));
    child->detail->add(campo(QStringLiteral("DESCRICAO"), 13758, 794, 126207, 3440, arial(8)));
    child->detail->add(campo(QStringLiteral("QTDE"), 141552, 794, 10848, 3440, arial(8), Align::Right));

    child->summary = Band{6085, false, {}, {}};
    child->summary->add(retangulo(0, 0, 141288, 4763));
    child->summary->add(retangulo(141023, 0, 12700, 4763));
    child->summary->add(rotulo(QStringLiteral("Total"), 1058, 529, 12700, 3440, arial(8, true)));
    child->summary->add(soma(QStringLiteral("QTDE"), Element::Scope::Report, 142346, 529, 10054, 3704, arial(8, true)));
    return child;
}

Band sumario(const Pipeline& ppBDEPipeline2, const Pipeline& ppBDEPipeline3, std::function<void()> beforePrint)
{
    Band band{27252, true, {}, std::move(beforePrint)};
    band.add(linha(0, 0, 284300, 0));
    band.add(rotulo(QStringLiteral("Total Geral"), 130133, 1323, 16679, 3895, arial(9, true), Align::Right));
    somas(band, 5556, 1058, 3969, arial(9, true), Element::Scope::Report);

    Element habilitacoes;
    habilitacoes.kind = Element::Kind::SubReport;
    habilitacoes.name = QStringLiteral("ppSubReport2");
    habilitacoes.top = 12435;
    habilitacoes.width = 284300;
    habilitacoes.height = 5027;
    habilitacoes.keepTogether = true;
    habilitacoes.subReport = legenda(ppBDEPipeline3, QStringLiteral("Habilitações"), 18796,
                                     QStringLiteral("SIGLA"), 1323, 10054);
    band.add(habilitacoes);
    Element motivos = habilitacoes;
    motivos.name = QStringLiteral("ppSubReport1");
    motivos.top = 22225;
    motivos.subReport = legenda(ppBDEPipeline2, QStringLiteral("Motivos de Desclassificação"), 43265,
                                QStringLiteral("MOTIVO"), 2646, 7938);
    band.add(motivos);
    return band;
}

Band rodape()
{
    Band band{4233, false, {}, {}};
    band.add(linha(0, 0, 283898, 0));
    band.add(rotulo(QString::fromUtf8(kLegendaFabricante), 0, 529, 32808, 3704, FontSpec{QStringLiteral("Verdana"), 9}));
    band.add(rotulo(QStringLiteral("Usuário:"), 65881, 529, 13081, 4022, arial(10)));
    band.add(campo(QStringLiteral("USUARIO"), 81492, 0, 43921, 3969, arial(10)));
    Element emissao = rotulo(QStringLiteral("Emissão:"), 209286, 0, 14520, 4022, arial(10));
    emissao.name = QStringLiteral("ppLabel3");
    band.add(emissao);
    Element dataHora = texto(Element::Kind::SystemVariable, 225690, 0, 33867, 3969, arial(10), Align::Left);
    dataHora.name = QStringLiteral("ppSystemVariable1");
    dataHora.variable = Element::Variable::GenerationDateTime;
    band.add(dataHora);
    band.add(rotulo(QStringLiteral("Pag.:"), 266171, 0, 8202, 4233, arial(10)));
    Element pagina = texto(Element::Kind::SystemVariable, 275696, 0, 8202, 4233, arial(10), Align::Right);
    pagina.variable = Element::Variable::PageNumber;
    band.add(pagina);
    return band;
}

} // namespace

std::unique_ptr<Report> montaRelatorio(const Pipeline& ppBDEPipeline1, const Pipeline& ppBDEPipeline2,
                                       const Pipeline& ppBDEPipeline3, RelatorioEventos eventos)
{
    auto relatorio = std::make_unique<Report>();
    relatorio->page = report::PageSetup::a4Landscape();
    relatorio->pipeline = &ppBDEPipeline1;
    relatorio->beforePrint = std::move(eventos.ppRelatorioBeforePrint);
    relatorio->header = cabecalho(std::move(eventos.ppHeaderBand1BeforePrint));
    relatorio->group = Report::Group{QStringLiteral("SEQUENCIA_QUEBRA"), true, Band{}, rodapeDoLote()};
    relatorio->detail = detalhe();
    relatorio->summary = sumario(ppBDEPipeline2, ppBDEPipeline3, std::move(eventos.ppSummaryBand1BeforePrint));
    relatorio->footer = rodape();
    return relatorio;
}

} // namespace r01::reports
