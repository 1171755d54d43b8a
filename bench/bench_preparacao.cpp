// Time to prepare one run of the report on the heavy demo day (300 lots on the main
// line): the query with its sort, the keyed IN-list fill and the emission-date flag,
// and the share of that time spent translating statements, inside the stand-in's
// server functions and in the list fill. Prints ratios measured in this one run.
#include "hostdb/DemoDatabase.h"
#include "hostdb/StandIn.h"
#include "platform/data/Catalogue.h"
#include "platform/data/Connection.h"
#include "platform/sql/Translator.h"
#include "reports/RelatorioSql.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace r01;

namespace {

qint64 g_functionNs = 0;
int g_functionCalls = 0;
int g_depth = 0;

// The stand-in's server objects with every function timed (outermost calls only, so a
// function that runs SQL calling another is not counted twice).
std::shared_ptr<const data::Catalogue> timedCatalogue()
{
    auto timed = std::make_shared<data::Catalogue>(*hostdb::standInCatalogue());
    for (const data::Catalogue::FunctionEntry& entry : hostdb::standInCatalogue()->functions()) {
        data::Catalogue::Function body = entry.body;
        timed->addFunction(entry.name, entry.minArgs, entry.maxArgs,
                           [body](data::ServerSession& session, const QVariantList& args) {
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
                                   g_functionNs += clock.nsecsElapsed();
                                   ++g_functionCalls;
                               }
                               return result;
                           });
    }
    return timed;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    hostdb::DemoDayOptions options;
    options.date = QDate(2026, 3, 10);
    options.lots = 300;
    const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath(QStringLiteral("db")), options, false);

    data::Connection connection;
    connection.setDatabase(access.serverName);
    connection.setUserName(access.userName);
    connection.setPassword(access.password);
    connection.setServerObjects(timedCatalogue());
    connection.open();

    reports::TRelatorioMonitoramentoDados dados(connection);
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
    dados.preparaRelatorio(linha, options.date, reports::ListagemGta::PorFaixa);
    const qint64 runNs = clock.nsecsElapsed();
    const qint64 functionNs = g_functionNs;

    // The fill again on the same rows: the same deletes and inserts as in the run.
    clock.restart();
    dados.CarregaHabilitacoes();
    const qint64 fillNs = clock.nsecsElapsed();

    const qint64 wholeNs = translateNs + runNs;
    out << "rows " << dados.cds_Relatorio.recordCount() << ", server function calls " << g_functionCalls << "\n"
        << "prepare a run    " << ms(wholeNs) << " ms\n"
        << "  translator     " << double(translateNs) / double(wholeNs) << "\n"
        << "  functions      " << double(functionNs) / double(wholeNs) << "\n"
        << "  list fill      " << double(fillNs) / double(wholeNs) << "\n"
        << "  rest (SQLite, sort, flag) " << double(wholeNs - translateNs - functionNs - fillNs) / double(wholeNs)
        << "\n";
    return 0;
}
