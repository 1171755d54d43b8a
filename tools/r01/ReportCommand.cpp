#include "Command.h"
#include "HostSession.h"
#include "ResultWriter.h"

#include "platform/core/Error.h"
#include "platform/report/ArchiveDevice.h"
#include "platform/report/PdfDevice.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>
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

ReportOptions parse(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption connection(QStringLiteral("connection"), {}, QStringLiteral("FILE"));
    const QCommandLineOption line(QStringLiteral("line"), {}, QStringLiteral("ID"));
    const QCommandLineOption date(QStringLiteral("date"), {}, QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption gta(QStringLiteral("gta"), {}, QStringLiteral("faixa|serie"));
    const QCommandLineOption rows(QStringLiteral("rows"), {}, QStringLiteral("FILE"));
    const QCommandLineOption legends(QStringLiteral("legends"), {}, QStringLiteral("FILE"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("FILE"));
    const QCommandLineOption archive(QStringLiteral("archive"), {}, QStringLiteral("FILE"));
    parser.addOptions({connection, line, date, gta, rows, legends, pdf, archive});
    if (!parser.parse(QStringList{QStringLiteral("r01 report")} + args))
        throw BadInput(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw BadInput(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst()));

    ReportOptions o;
    o.connection.connectionFile = parser.value(connection);
    if (parser.isSet(line)) {
        bool ok = false;
        const double id = parser.value(line).toDouble(&ok);
        if (!ok)
            throw BadInput(QStringLiteral("--line %1 is not a line id").arg(parser.value(line)));
        o.line = id;
    }
    o.date = QDate::currentDate();
    if (parser.isSet(date)) {
        const QString text = parser.value(date);
        o.date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!o.date.isValid())
            throw BadInput(QStringLiteral("--date %1 is not a date YYYY-MM-DD").arg(text));
    }
    if (parser.isSet(gta)) {
        const QString mode = parser.value(gta);
        if (mode == QLatin1String("serie"))
            o.gta = ListagemGta::TodaNumeracao;
        else if (mode != QLatin1String("faixa"))
            throw BadInput(QStringLiteral("--gta must be faixa or serie, not %1").arg(mode));
    }
    o.rowsFile = parser.value(rows);
    o.legendsFile = parser.value(legends);
    o.pdfFile = parser.value(pdf);
    o.archiveFile = parser.value(archive);
    for (const QString& file : {o.rowsFile, o.legendsFile})
        if (!file.isEmpty())
            formatOf(file);
    return o;
}

// Rows held for the writer: the legends as the command lays them out.
class Linhas : public data::DataSet {
public:
    Linhas(QList<data::FieldDef> defs, QList<QVariantList> rows) { load(std::move(defs), std::move(rows)); }
};

void save(const QString& file, const QByteArray& content)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw Error(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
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
    dados.ppSummaryBand1BeforePrint(line, o.date);
    if (!o.rowsFile.isEmpty())
        save(o.rowsFile, written(dados.cds_Relatorio, formatOf(o.rowsFile)));
    if (!o.legendsFile.isEmpty())
        save(o.legendsFile, legends(dados, formatOf(o.legendsFile)));
    if (!o.pdfFile.isEmpty() || !o.archiveFile.isEmpty()) {
        TRelatorioMonitoramento relatorio(dados);
        relatorio.setParametros(line, o.date);
        const report::Document document = relatorio.gera();
        if (!o.pdfFile.isEmpty())
            report::PdfDevice::write(document, o.pdfFile);
        if (!o.archiveFile.isEmpty())
            report::ArchiveDevice::write(document, o.archiveFile);
    }
    return 0;
}

} // namespace

int runReport(const QStringList& args)
{
    QTextStream err(stderr);
    int code = 0;
    try {
        code = run(parse(args));
    } catch (const BadInput& e) {
        err << "r01 report: " << e.what() << Qt::endl;
        code = 2;
    } catch (const Error& e) {
        err << "r01 report: " << e.text() << Qt::endl;
        code = 1;
    }
    releaseHost();
    return code;
}

} // namespace r01::cli
