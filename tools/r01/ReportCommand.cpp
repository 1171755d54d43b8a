#include "BadInput.h"
#include "Command.h"
#include "CommandLine.h"
#include "HostSession.h"
#include "OutputFailure.h"
#include "ResultWriter.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"
#include "platform/report/ArchiveDevice.h"
#include "platform/report/PdfDevice.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace r01::cli {

namespace {

using reports::ListagemGta;
using reports::TRelatorioMonitoramento;
using reports::TRelatorioMonitoramentoDados;

// Everything the report command was asked for; later outputs add their file here.
struct ReportOptions {
    ConnectionOptions connection;
    std::optional<double> line; // absent: the first line of the list
    QDate date;
    ListagemGta gta = ListagemGta::PorFaixa;
    QString rowsFile;
    QString legendsFile;
    QString pdfFile;
    QString archiveFile;
};

ResultFormat formatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return ResultFormat::Csv;
    if (suffix == QLatin1String("json"))
        return ResultFormat::Json;
    throw BadInput(QStringLiteral("%1: give a file ending in .csv or .json").arg(file));
}

// Two outputs named to one file would leave only the last one written, reported as both
// written. A device or FIFO (/dev/null, /dev/stdout) takes several outputs in turn. Names
// are compared where the writes would really go, through links and "..", whether the
// file is there yet or not.
bool sameFile(const QString& a, const QString& b)
{
    const QString target = OutputFile::replacedFile(a);
    return !target.isEmpty() && target == OutputFile::replacedFile(b);
}

void refuseSharedOutputs(const QList<std::pair<QCommandLineOption, QString>>& outputs)
{
    for (qsizetype i = 0; i < outputs.size(); ++i)
        for (qsizetype j = i + 1; j < outputs.size(); ++j)
            if (!outputs[i].second.isEmpty() && !outputs[j].second.isEmpty()
                && sameFile(outputs[i].second, outputs[j].second))
                throw BadInput(QStringLiteral("--%1 and --%2 name the same file, %3")
                                   .arg(outputs[i].first.names().constFirst(), outputs[j].first.names().constFirst(),
                                        outputs[j].second));
}

// Empty when --help was asked for.
std::optional<ReportOptions> parse(const QStringList& args)
{
    CommandLine line(QStringLiteral("report"), {},
                     QStringLiteral("Prepares the R01 report of one production line and day and writes what is "
                                    "asked for: its rows and legends (CSV or JSON by the file's extension), its "
                                    "pages as an A4 landscape PDF, or as a report archive."));
    const QCommandLineOption connection(QStringLiteral("connection"),
                                        QStringLiteral("connection text of the module's session "
                                                       "(default demo/connection.txt)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption lineId(QStringLiteral("line"),
                                    QStringLiteral("production line (default the first permitted)"),
                                    QStringLiteral("ID"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("slaughter date (default today)"),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption gta(QStringLiteral("gta"), QStringLiteral("GTA listing: by range or every number"),
                                 QStringLiteral("faixa|serie"));
    const QCommandLineOption rows(QStringLiteral("rows"), QStringLiteral("the report's rows, .csv or .json"),
                                  QStringLiteral("FILE"));
    const QCommandLineOption legends(QStringLiteral("legends"), QStringLiteral("the two legends, .csv or .json"),
                                     QStringLiteral("FILE"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("the pages as PDF"), QStringLiteral("FILE"));
    const QCommandLineOption archive(QStringLiteral("archive"), QStringLiteral("the pages as a report archive"),
                                     QStringLiteral("FILE"));
    for (const QCommandLineOption& option : {connection, lineId, date, gta, rows, legends, pdf, archive})
        line.addOption(option);
    if (!line.parse(args))
        return std::nullopt;

    ReportOptions o;
    o.connection.connectionFile = line.value(connection);
    if (line.isSet(lineId))
        o.line = line.id(lineId);
    o.date = line.isSet(date) ? line.date(date) : Clock::local().date();
    if (line.isSet(gta)) {
        const QString mode = line.value(gta);
        if (mode == QLatin1String("serie"))
            o.gta = ListagemGta::TodaNumeracao;
        else if (mode != QLatin1String("faixa"))
            throw BadInput(QStringLiteral("--gta must be faixa or serie, not %1").arg(mode));
    }
    o.rowsFile = line.value(rows);
    o.legendsFile = line.value(legends);
    o.pdfFile = line.value(pdf);
    o.archiveFile = line.value(archive);
    for (const QString& file : {o.rowsFile, o.legendsFile})
        if (!file.isEmpty())
            formatOf(file);
    refuseSharedOutputs({{rows, o.rowsFile}, {legends, o.legendsFile}, {pdf, o.pdfFile}, {archive, o.archiveFile}});
    return o;
}

// Rows held for the writer: the legends as the command lays them out.
class Linhas : public data::DataSet {
public:
    Linhas(QList<data::FieldDef> defs, QList<QVariantList> rows) { load(std::move(defs), std::move(rows)); }
};

// One output of the run, whole or absent; a failure ends the run with the outputs
// written so far in place.
void save(const QString& file, const OutputFile::Fill& fill)
{
    try {
        OutputFile::write(file, fill);
    } catch (const Error& e) {
        throw OutputFailure(e.text());
    }
}

void save(const QString& file, const QByteArray& content)
{
    save(file, [&content](QIODevice& out) { out.write(content); });
}

QByteArray written(data::DataSet& dataSet, ResultFormat format)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        dataSet.first();
        writeResult(dataSet, format, buffer);
    }
    return bytes;
}

// CSV: one table, "LEGENDA" naming the legend, then code, description and quantity.
// JSON: {"habilitacoes": [...], "motivos": [...]} with each legend's own columns.
QByteArray legends(TRelatorioMonitoramentoDados& dados, ResultFormat format)
{
    if (format == ResultFormat::Json) {
        QJsonObject object;
        object.insert(QStringLiteral("habilitacoes"),
                      QJsonDocument::fromJson(written(dados.cdsLegendaHabilitacoes, format)).array());
        object.insert(QStringLiteral("motivos"), QJsonDocument::fromJson(written(dados.cdsLegenda, format)).array());
        return QJsonDocument(object).toJson(QJsonDocument::Indented);
    }
    using data::FieldType;
    QList<QVariantList> rows;
    auto add = [&rows](data::ClientDataSet& legend, const QString& name, const QString& code) {
        for (legend.first(); !legend.eof(); legend.next())
            rows.append({name, legend.fieldByName(code).value(), legend.fieldByName(QStringLiteral("DESCRICAO")).value(),
                         legend.fieldByName(QStringLiteral("QTDE")).value()});
    };
    add(dados.cdsLegendaHabilitacoes, QStringLiteral("Habilitações"), QStringLiteral("SIGLA"));
    add(dados.cdsLegenda, QStringLiteral("Motivos de Desclassificação"), QStringLiteral("MOTIVO"));
    Linhas table({{QStringLiteral("LEGENDA"), FieldType::Text}, {QStringLiteral("CODIGO"), FieldType::Text},
                  {QStringLiteral("DESCRICAO"), FieldType::Text}, {QStringLiteral("QTDE"), FieldType::Double}},
                 rows);
    return written(table, format);
}

int run(const ReportOptions& o)
{
    connectHost(o.connection);
    TRelatorioMonitoramentoDados dados;
    double line = dados.abreLinhasProducao();
    if (o.line) {
        if (!dados.cds_LinhaProducao.locate(QStringLiteral("ID_LINHA_PRODUCAO"), *o.line))
            throw BadInput(QStringLiteral("line %1 does not exist or is not permitted")
                               .arg(QString::number(*o.line, 'g', 15)));
        line = *o.line;
    } else if (dados.cds_LinhaProducao.isEmpty()) {
        throw BadInput(QStringLiteral("no production line is permitted"));
    }
    dados.preparaRelatorio(line, o.date, o.gta);
    dados.ppSummaryBand1BeforePrint();
    if (!o.rowsFile.isEmpty())
        save(o.rowsFile, written(dados.cds_Relatorio, formatOf(o.rowsFile)));
    if (!o.legendsFile.isEmpty())
        save(o.legendsFile, legends(dados, formatOf(o.legendsFile)));
    if (!o.pdfFile.isEmpty() || !o.archiveFile.isEmpty()) {
        TRelatorioMonitoramento relatorio(dados);
        const report::Document document = relatorio.gera();
        if (!o.pdfFile.isEmpty())
            save(o.pdfFile, [&document](QIODevice& out) { report::PdfDevice::write(document, out); });
        if (!o.archiveFile.isEmpty())
            save(o.archiveFile, [&document](QIODevice& out) { report::ArchiveDevice::write(document, out); });
    }
    return 0;
}

} // namespace

int runReport(const QStringList& args)
{
    return runCommand("report", [&args] {
        const std::optional<ReportOptions> options = parse(args);
        return options ? run(*options) : 0;
    });
}

} // namespace r01::cli
