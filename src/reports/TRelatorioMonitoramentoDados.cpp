#include "reports/TRelatorioMonitoramentoDados.h"

#include "datamodule/RotinasGlobais.h"
#include "datamodule/U_Global_Library.h"
#include "platform/core/DayDate.h"
#include "reports/RelatorioSql.h"

namespace r01::reports {

namespace {

double diaDe(const QDate& data)
{
    return daydate::fromDateTime(data.startOfDay());
}

} // namespace

TRelatorioMonitoramentoDados::TRelatorioMonitoramentoDados()
    : Q_LinhaProducao(Global_Library->DBXConnection),
      dsp_LinhaProducao(Q_LinhaProducao),
      cds_LinhaProducao(&dsp_LinhaProducao),
      ds_LinhaProducao(&cds_LinhaProducao),
      Q_Relatorio(Global_Library->DBXConnection),
      dsp_Relatorio(Q_Relatorio),
      cds_Relatorio(&dsp_Relatorio),
      DS_Relatorio(&cds_Relatorio),
      qLegendaHabilitacoes(Global_Library->DBXConnection),
      dspLegendaHabilitacoes(qLegendaHabilitacoes),
      cdsLegendaHabilitacoes(&dspLegendaHabilitacoes),
      dsLegendaHabilitacoes(&cdsLegendaHabilitacoes),
      Q_Legenda(Global_Library->DBXConnection),
      dsp_Legenda(Q_Legenda),
      cdsLegenda(&dsp_Legenda),
      DS_Legenda(&cdsLegenda),
      ppBDEPipeline1(cds_Relatorio),
      ppBDEPipeline2(cdsLegenda),
      ppBDEPipeline3(cdsLegendaHabilitacoes)
{
    Q_LinhaProducao.setSql(RelatorioSql::linhaProducao());
    Q_Relatorio.setSql(RelatorioSql::relatorio());
    cds_Relatorio.setIndexFieldNames(QStringLiteral("CODIGO_EMPRESA;SEQUENCIA_QUEBRA;INDICE_SEQUENCIA"));
    qLegendaHabilitacoes.setSql(RelatorioSql::legendaHabilitacoes());
    cdsLegendaHabilitacoes.setIndexFieldNames(QStringLiteral("prioridade"));
    Q_Legenda.setSql(RelatorioSql::legendaMotivos());
}

double TRelatorioMonitoramentoDados::abreLinhasProducao()
{
    cds_LinhaProducao.open();
    cds_LinhaProducao.first();
    return cds_LinhaProducao.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
}

void TRelatorioMonitoramentoDados::preparaRelatorio(double idLinhaProducao, const QDate& dataAbate,
                                                    ListagemGta listagem)
{
    m_preparado = false;
    m_idLinhaProducao = idLinhaProducao;
    m_dataAbate = dataAbate;
    cds_Relatorio.close();
    Q_Relatorio.params().byName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(idLinhaProducao);
    Q_Relatorio.params().byName(QStringLiteral("DATA_ABATE")).setAsDate(diaDe(dataAbate));
    Q_Relatorio.params().byName(QStringLiteral("p_listar_gta_serie"))
        .setAsFloat(listagem == ListagemGta::TodaNumeracao ? 1.0 : 0.0);
    cds_Relatorio.open();
    try {
        CarregaHabilitacoes();
        decideDataEmissao(idLinhaProducao);
    } catch (...) {
        // The rows alone are not the run: without their legend rows and flag they are withdrawn.
        cds_Relatorio.close();
        throw;
    }
    m_preparado = true;
}

void TRelatorioMonitoramentoDados::CarregaHabilitacoes()
{
    LimpaHabilitacoes(kChaveHabilitacoes);
    cds_Relatorio.first();
    while (!cds_Relatorio.eof()) {
        const double qtde = cds_Relatorio.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat();
        const QString sigla = cds_Relatorio.fieldByName(QStringLiteral("SIGLA")).asString();
        InsereHabilitacao(kChaveHabilitacoes, sigla, qtde);
        cds_Relatorio.next();
    }
    cds_Relatorio.first();
}

void TRelatorioMonitoramentoDados::LimpaHabilitacoes(int Chave)
{
    LimpaClausulaIn(Chave);
}

void TRelatorioMonitoramentoDados::InsereHabilitacao(int Chave, const QString& Habilitacao, double Qtde)
{
    // A statement of its own for every row, released when it goes out of scope.
    data::Query query(Global_Library->DBXConnection);
    query.setSql(RelatorioSql::insereClausulaIn());
    query.params().byName(QStringLiteral("CHAVE")).setAsInteger(Chave);
    query.params().byName(QStringLiteral("HABILITACAO")).setAsString(Habilitacao);
    query.params().byName(QStringLiteral("QTDE")).setAsFloat(Qtde);
    query.execSql();
}

void TRelatorioMonitoramentoDados::decideDataEmissao(double idLinhaProducao)
{
    // The company of the chosen line, as the lookup positions the line list on it.
    cds_LinhaProducao.open();
    cds_LinhaProducao.locate(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    data::Query query(Global_Library->DBXConnection);
    query.setSql(RelatorioSql::dataEmissao());
    query.params().byName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(cds_LinhaProducao.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
    query.open();
    ImprimiDataEmissao = query.fieldByName(QStringLiteral("DATA_EMISSAO_RELATORIO")).asFloat() == 1.0;
}

bool TRelatorioMonitoramentoDados::ppSummaryBand1BeforePrint()
{
    cdsLegendaHabilitacoes.close();
    cdsLegendaHabilitacoes.open();
    cdsLegenda.close();
    Q_Legenda.params().byName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(m_idLinhaProducao);
    Q_Legenda.params().byName(QStringLiteral("DATA_ABATE")).setAsDate(diaDe(m_dataAbate));
    cdsLegenda.open();
    return !cdsLegenda.isEmpty();
}

} // namespace r01::reports
