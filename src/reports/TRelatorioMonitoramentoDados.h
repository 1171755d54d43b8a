#pragma once

#include "platform/adapter/ClientDataSetPipeline.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"

#include <QDate>

namespace r01::reports {

// How the GTA numbers of a lot are listed: by range ("Por Faixa") or every number
// ("Toda Numeração").
enum class ListagemGta { PorFaixa, TodaNumeracao };

// The report's data without any window: the production-line list, the report rows,
// the two legends and the emission-date flag, each chain under the name the report
// form and its layout use. The report form holds one and calls it; the command line
// and the tests drive it directly. Every statement runs on the module's main connection,
// Global_Library->DBXConnection, which must exist (the module loaded) when one is made.
class TRelatorioMonitoramentoDados {
public:
    // The keyed IN-list key this report writes its "Habilitações" rows under.
    static constexpr int kChaveHabilitacoes = 4;

    TRelatorioMonitoramentoDados();
    TRelatorioMonitoramentoDados(const TRelatorioMonitoramentoDados&) = delete;
    TRelatorioMonitoramentoDados& operator=(const TRelatorioMonitoramentoDados&) = delete;

    data::Query Q_LinhaProducao;
    data::Provider dsp_LinhaProducao;
    data::ClientDataSet cds_LinhaProducao;
    data::DataSource ds_LinhaProducao;

    data::Query Q_Relatorio;
    data::Provider dsp_Relatorio;
    data::ClientDataSet cds_Relatorio;
    data::DataSource DS_Relatorio;

    data::Query qLegendaHabilitacoes;
    data::Provider dspLegendaHabilitacoes;
    data::ClientDataSet cdsLegendaHabilitacoes;
    data::DataSource dsLegendaHabilitacoes;

    data::Query Q_Legenda;
    data::Provider dsp_Legenda;
    data::ClientDataSet cdsLegenda;
    data::DataSource DS_Legenda;

    // What the report engine reads: the rows, "Motivos de Desclassificação" and "Habilitações".
    report::ClientDataSetPipeline ppBDEPipeline1;
    report::ClientDataSetPipeline ppBDEPipeline2;
    report::ClientDataSetPipeline ppBDEPipeline3;

    // True when the page footer shows the emission date-time; set by every run.
    bool ImprimiDataEmissao = false;

    // Loads the line list (once, when the form shows) and returns the first line's id,
    // 0 when the list is empty.
    double abreLinhasProducao();

    // The run's data preparation for a line, a slaughter date and a GTA listing: loads
    // the report rows, rewrites the key-4 rows, decides the emission-date flag, and keeps
    // the line and date for what the run reads later (the summary's legends). Any error
    // stops it where it happens and propagates; the report rows are then closed and
    // preparado() is false, so nothing half-loaded passes as a finished run.
    void preparaRelatorio(double idLinhaProducao, const QDate& dataAbate, ListagemGta listagem);
    bool preparado() const { return m_preparado; }

    // Rewrites the keyed IN-list rows of the "Habilitações" legend from the report rows,
    // one row per report row, and leaves cds_Relatorio on its first row.
    void CarregaHabilitacoes();
    void LimpaHabilitacoes(int Chave);
    void InsereHabilitacao(int Chave, const QString& Habilitacao, double Qtde);

    // The summary band's legend reload: re-reads "Habilitações" and the reasons of the
    // prepared run's line and date; true when "Motivos de Desclassificação" has rows and
    // is to be shown.
    bool ppSummaryBand1BeforePrint();

private:
    void decideDataEmissao(double idLinhaProducao);

    // The line and slaughter date of the last preparaRelatorio call.
    double m_idLinhaProducao = 0;
    QDate m_dataAbate;
    bool m_preparado = false;
};

} // namespace r01::reports
