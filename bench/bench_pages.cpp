// Times R01's pages: layout, the PDF device, the floor of painting the same display lists
// straight into a PDF, and Qt's generic route (an HTML table in a QTextDocument printed to
// PDF) on the same synthetic rows; with --memory, the peak memory of laying out and
// writing those pages, in this fresh process.
//
// Usage: bench_pages [--rows N] [--memory]

#include "platform/core/Clock.h"
#include "platform/report/FontSpec.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/TextMeasurer.h"
#include "reports/RelatorioLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <optional>
#include <sys/resource.h>

using namespace r01::report;

namespace {

const QStringList kCampos = {"EMPRESA", "LINHA_PRODUCAO", "P_DATA_ABATE", "SIF", "SEQUENCIA",
                             "SEQUENCIA_QUEBRA", "CURRAL", "DATA_CHEGADA", "PECUARISTA", "PROPRIEDADE",
                             "CIDADE", "QUANTIDADE_BOI", "QUANTIDADE_VACA", "QUANTIDADE_TOTAL", "SIGLA",
                             "GTA", "QTDE_MOTIVO_NC", "USUARIO"};

// About 12 rows a page on average: lots of one to six pens, every few rows a long GTA
// list or raiser name that wraps over two or three lines.
constexpr int kRowsFor1000Pages = 12150;

const char* const kNomes[] = {"JOSÉ ANTÔNIO DE OLIVEIRA", "MARIA APARECIDA DOS SANTOS PEREIRA",
                              "AGROPECUÁRIA TRÊS IRMÃOS LTDA", "JOÃO BATISTA FERREIRA DA SILVA E OUTROS",
                              "SEBASTIÃO RIBEIRO"};
const char* const kFazendas[] = {"FAZENDA BOA VISTA", "FAZENDA SANTA LUZIA DO RIO VERDE",
                                 "SÍTIO SÃO JOSÉ", "ESTÂNCIA ÁGUA LIMPA - GLEBA 2"};
const char* const kCidades[] = {"CAMPO GRANDE", "SÃO GABRIEL DO OESTE", "DOURADOS", "RIBAS DO RIO PARDO"};
const char* const kSiglas[] = {"BOI", "UE", "CHINA", "HILTON"};

std::vector<QVariantList> syntheticRows(int count)
{
    QRandomGenerator random(1234);
    std::vector<QVariantList> rows;
    rows.reserve(static_cast<std::size_t>(count));
    int lote = 0;
    int restantes = 0;
    for (int i = 0; i < count; ++i) {
        if (restantes == 0) {
            ++lote;
            restantes = 1 + random.bounded(6);
        }
        --restantes;
        QStringList gtas;
        const int quantasGtas = i % 5 == 0 ? 3 + random.bounded(8) : 1 + random.bounded(2);
        for (int g = 0; g < quantasGtas; ++g)
            gtas << QString("%1-%2").arg(100000 + random.bounded(900000)).arg(QChar('A' + random.bounded(6)));
        const int boi = random.bounded(40);
        const int vaca = random.bounded(40);
        rows.push_back({"FRIGORÍFICO MODELO LTDA", "LINHA 1 - BOVINOS", 46006.0, "SIF 1234", lote, lote,
                        QString("C%1").arg(1 + random.bounded(80), 2, 10, QChar('0')),
                        QString("14/12/2026 %1:%2").arg(6 + random.bounded(12)).arg(random.bounded(60), 2, 10, QChar('0')),
                        QString::fromUtf8(kNomes[random.bounded(5)]), QString::fromUtf8(kFazendas[random.bounded(4)]),
                        QString::fromUtf8(kCidades[random.bounded(4)]), boi, vaca, boi + vaca,
                        QString::fromUtf8(kSiglas[random.bounded(4)]), gtas.join(", "),
                        i % 4 == 0 ? QString("%1 - 17, %2 - 23").arg(1 + random.bounded(3)).arg(1 + random.bounded(3))
                                   : QString(),
                        "OPERADOR"});
    }
    return rows;
}

// The report over synthetic rows, both legends filled.
struct Relatorio {
    MemoryPipeline dados;
    MemoryPipeline motivos{{"MOTIVO", "DESCRICAO", "QTDE"},
                           {{"17", "Contusão", 12}, {"23", "Abscesso", 5}}};
    MemoryPipeline habilitacoes{{"PRIORIDADE", "SIGLA", "DESCRICAO", "QTDE"},
                                {{1, "BOI", "Abate normal", 300}, {2, "UE", "União Europeia", 120}}};
    std::unique_ptr<Report> relatorio;

    explicit Relatorio(int rows)
        : dados(kCampos, syntheticRows(rows))
        , relatorio(r01::reports::montaRelatorio(dados, motivos, habilitacoes, {}))
    {
    }

    Document gera() { return ReportGenerator(*relatorio).generate(); }
};

QPageLayout a4Landscape()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

// The floor: the same display lists painted straight into a PDF writer, nothing else;
// a font is set up only when it changes.
void paintFloor(const Document& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setPageLayout(a4Landscape());
    writer.setResolution(1200);
    QPainter painter(&writer);
    painter.scale(1200 / 25400.0, 1200 / 25400.0);
    std::optional<FontSpec> font;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const Primitive& p : document.pages[static_cast<std::size_t>(i)]) {
            switch (p.kind) {
            case Primitive::Kind::Text:
                if (!font || !(p.font == *font)) {
                    font = p.font;
                    painter.setFont(TextMeasurer::font(p.font));
                }
                painter.drawText(QPointF(p.x, p.y + p.ascent), p.text);
                break;
            case Primitive::Kind::Rect:
                if (p.fill.isValid())
                    painter.fillRect(QRectF(p.x, p.y, p.w, p.h), p.fill);
                if (p.outline) {
                    painter.setPen(QPen(Qt::black, p.penWidth));
                    painter.drawRect(QRectF(p.x, p.y, p.w, p.h));
                }
                break;
            case Primitive::Kind::Line:
                painter.setPen(QPen(Qt::black, p.penWidth));
                painter.drawLine(QPointF(p.x, p.y), QPointF(p.x + p.w, p.y + p.h));
                break;
            case Primitive::Kind::Image:
                painter.drawImage(QRectF(p.x, p.y, p.w, p.h), p.image);
                break;
            }
        }
    }
}

// Qt's generic route: the rows as an HTML table, paginated and printed by QTextDocument.
void printGeneric(const std::vector<QVariantList>& rows, const QString& fileName)
{
    QString html = QStringLiteral(
        "<h3 align=right>Monitoramento Diário de Animais - Ocorrências Etapa Curral</h3>"
        "<table border=1 cellspacing=0 cellpadding=2 width=100% style='font-family: Arial; font-size: 7pt'>"
        "<thead><tr><th>Lote</th><th>Curral</th><th>Data de Chegada</th><th>Pecuarista</th>"
        "<th>Propriedade Rural</th><th>Cidade</th><th>Macho</th><th>Fêmea</th><th>Total</th>"
        "<th>Habilitação</th><th>GTA</th><th>Qtde - Motivo NC</th></tr></thead>");
    const int colunas[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (const QVariantList& row : rows) {
        html += QStringLiteral("<tr>");
        for (int c : colunas)
            html += QStringLiteral("<td>") + row[c].toString().toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    QPdfWriter writer(fileName);
    writer.setPageLayout(a4Landscape());
    writer.setResolution(1200);
    QTextDocument document;
    document.setDefaultFont(TextMeasurer::font(FontSpec{QStringLiteral("Arial"), 7}));
    document.setHtml(html);
    document.print(&writer);
}

template <typename F>
double seconds(F&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int rowsArgument(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--rows"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : kRowsFor1000Pages;
}

// Run in a fresh process so that nothing measured before counts.
int measureMemory(int rows, const QString& fileName)
{
    Relatorio r(rows);
    const long rowsHeld = peakKilobytes();
    const Document document = r.gera();
    const long laidOut = peakKilobytes();
    PdfDevice::write(document, fileName);
    std::printf("pages %d peak %.1f MB (rows held %.1f MB, laid out %.1f MB)\n", document.pageCount(),
                peakKilobytes() / 1024.0, rowsHeld / 1024.0, laidOut / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The footer's printing time is pinned, so every run lays out the same pages.
    r01::Clock::setLocal([] { return QDateTime(QDate(2026, 12, 15), QTime(8, 30)); });
    const QStringList arguments = app.arguments();
    const int rows = rowsArgument(arguments);
    QTemporaryDir dir;
    if (arguments.contains(QStringLiteral("--memory")))
        return measureMemory(rows, dir.filePath("memory.pdf"));

    // First, while this process is still small: a child's peak starts at its parent's
    // resident size when it was forked.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), QStringLiteral("--rows"), QString::number(rows)});
    child.waitForFinished(-1);
    const QByteArray memory = child.readAllStandardOutput();

    Relatorio r(rows);
    Document document;
    const double layout = seconds([&] { document = r.gera(); });
    const double pdf = seconds([&] { PdfDevice::write(document, dir.filePath("r01.pdf")); });
    const double floor = seconds([&] { paintFloor(document, dir.filePath("floor.pdf")); });
    const double generic = seconds([&] { printGeneric(syntheticRows(rows), dir.filePath("generic.pdf")); });
    const int pages = document.pageCount();

    std::printf("rows %d, pages %d\n", rows, pages);
    std::printf("layout          %8.3f ms/page\n", layout * 1000 / pages);
    std::printf("PDF device      %8.3f ms/page\n", pdf * 1000 / pages);
    std::printf("floor           %8.3f ms/page\n", floor * 1000 / pages);
    std::printf("generic route   %8.3f ms/page\n", generic * 1000 / pages);
    std::printf("R01 / floor     %8.2f  (goal: under 1.30)\n", (layout + pdf) / floor);
    std::printf("generic / R01   %8.2f  (goal: at least 3)\n", generic / (layout + pdf));
    std::printf("memory          %s", memory.constData());
    std::printf("                (goal: under 200 MB for 1,000 pages)\n");

    return 0;
}
