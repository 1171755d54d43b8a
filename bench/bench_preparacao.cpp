// Time to prepare one run of the report on the heavy demo day (300 lots on the main
// line): the query with its sort, the keyed IN-list fill and the emission-date flag,
// and the share of that time spent translating statements, inside the stand-in's
// server functions and in the list fill. Prints ratios measured in this one run.
#include "datamodule/U_Global_Library.h"
#include "hostdb/DemoDatabase.h"
#include "hostdb/StandIn.h"
#include "module/Module.h"
#include "platform/data/Catalogue.h"
#include "platform/sql/Translator.h"
#include "reports/RelatorioSql.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace r01;

namespace {

qint64 g_functionNs = 0;
int g_functionCalls = 0;
int g_depth = 0;
struct PerFunction {
    qint64 ns = 0;
    int calls = 0;
};
QMap<QString, PerFunction> g_perFunction;

// The stand-in's server objects with every function timed (outermost calls only, so a
// function that runs SQL calling another is not counted twice).
std::shared_ptr<const data::Catalogue> timedCatalogue()
{
    auto timed = std::make_shared<data::Catalogue>(*hostdb::standInCatalogue());
    const QHash<QString, data::Catalogue::FunctionEntry> functions = timed->functions();
    for (const data::Catalogue::FunctionEntry& entry : functions) {
        data::Catalogue::Function body = entry.body;
        const QString name = entry.name;
        timed->addFunction(entry.name, entry.minArgs, entry.maxArgs,
                           [body, name](data::ServerSession& session, const QVariantList& args) {
                               QElapsedTimer clock;
                               clock.start();
                               ++g_depth;
                               QVariant result;
                               try {
                                   result = body(session, args);
                               } catch (...) {
                                   --g_depth;
                                   throw;
                               }
                               if (--g_depth == 0) {
                                   const qint64 ns = clock.nsecsElapsed();
                                   g_functionNs += ns;
                                   ++g_functionCalls;
                                   g_perFunction[name].ns += ns;
                                   ++g_perFunction[name].calls;
                               }
                               return result;
                           },
                           entry.caching);
    }
    return timed;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    QTemporaryDir dir;
    hostdb::DemoDayOptions options;
    options.date = QDate(2026, 3, 10);
    options.lots = 300;
    const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath(QStringLiteral("db")), options, false);

    // The module loaded and connected as the host does it, its server functions timed.
    module::load();
    Global_Library->DBXConnection.setServerObjects(timedCatalogue());
    QFile connectionFile(QDir(access.serverName).filePath(QStringLiteral("connection.txt")));
    if (!connectionFile.open(QIODevice::ReadOnly))
        return 1;
    module::dbSync(connectionFile.readAll());

    auto dados = std::make_unique<reports::TRelatorioMonitoramentoDados>();
    const double linha = hostdb::demo::kMainLine;

    // The run's statements, translated from a cold cache as the run would translate them.
    QElapsedTimer clock;
    clock.start();
    for (const QStringList& lines :
         {reports::RelatorioSql::relatorio(), reports::RelatorioSql::insereClausulaIn(),
          reports::RelatorioSql::dataEmissao(), reports::RelatorioSql::linhaProducao(),
          QStringList{QStringLiteral("DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :Chave")}})
        sql::Translator::translate(lines.join(u'\n'));
    const qint64 translateNs = clock.nsecsElapsed();

    clock.restart();
    dados->preparaRelatorio(linha, options.date, reports::ListagemGta::PorFaixa);
    const qint64 runNs = clock.nsecsElapsed();
    const qint64 functionNs = g_functionNs;

    // The fill again on the same rows: the same deletes and inserts as in the run.
    clock.restart();
    dados->CarregaHabilitacoes();
    const qint64 fillNs = clock.nsecsElapsed();

    const qint64 wholeNs = translateNs + runNs;
    out << "rows " << dados->cds_Relatorio.recordCount() << ", server function calls " << g_functionCalls << "\n"
        << "prepare a run    " << ms(wholeNs) << " ms\n"
        << "  translator     " << double(translateNs) / double(wholeNs) << "\n"
        << "  functions      " << double(functionNs) / double(wholeNs) << "\n"
        << "  list fill      " << double(fillNs) / double(wholeNs) << "\n"
        << "  rest (SQLite, sort, flag) " << double(wholeNs - translateNs - functionNs - fillNs) / double(wholeNs)
        << "\n";
    for (auto it = g_perFunction.cbegin(); it != g_perFunction.cend(); ++it)
        out << "    " << it.key() << ": " << it->calls << " calls, " << double(it->ns) / double(wholeNs) << "\n";
    dados.reset();
    module::libExit();
    return 0;
}
