#include "reports/TRelatorioMonitoramento.h"

#include "datamodule/RotinasGlobais.h"
#include "platform/report/ReportGenerator.h"
#include "platform/ui/FormatSettings.h"
#include "reports/RelatorioLayout.h"
#include "reports/TRelatorioMonitoramentoDados.h"

namespace r01::reports {

TRelatorioMonitoramento::TRelatorioMonitoramento(TRelatorioMonitoramentoDados& dados)
    : TRelatorioMonitoramento(FonteRelatorio{
          dados.ppBDEPipeline1, dados.ppBDEPipeline2, dados.ppBDEPipeline3,
          [&dados] { return dados.ImprimiDataEmissao; },
          [&dados] { return dados.ppSummaryBand1BeforePrint(); },
          [] { return LogotipoEmpresa(); }})
{
}

TRelatorioMonitoramento::TRelatorioMonitoramento(FonteRelatorio fonte) : m_fonte(std::move(fonte))
{
    RelatorioEventos eventos;
    eventos.ppRelatorioBeforePrint = [this] { ppRelatorioBeforePrint(); };
    eventos.ppHeaderBand1BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
    eventos.ppSummaryBand1BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
    m_relatorio = montaRelatorio(m_fonte.ppBDEPipeline1, m_fonte.ppBDEPipeline2, m_fonte.ppBDEPipeline3,
                                 std::move(eventos));
    // Dates without a display format print in the module's short date pattern.
    m_relatorio->shortDatePattern = ui::FormatSettings::instance().shortDatePattern();
}

TRelatorioMonitoramento::~TRelatorioMonitoramento() = default;

report::Document TRelatorioMonitoramento::gera()
{
    return report::ReportGenerator(*m_relatorio).generate();
}

void TRelatorioMonitoramento::ppRelatorioBeforePrint()
{
    const report::ElementPtr logo = m_relatorio->element(QStringLiteral("ppImage1"));
    if (!logo->visible || m_tagLogo != 0)
        return;
    m_tagLogo = 1;
    // The routine never raises: a missing or unreadable logo leaves the picture empty.
    if (const std::optional<QImage> imagem = m_fonte.logotipo())
        logo->image = *imagem;
}

void TRelatorioMonitoramento::ppHeaderBand1BeforePrint()
{
    const bool imprime = m_fonte.imprimiDataEmissao();
    m_relatorio->element(QStringLiteral("ppLabel3"))->visible = imprime;
    m_relatorio->element(QStringLiteral("ppSystemVariable1"))->visible = imprime;
}

void TRelatorioMonitoramento::ppSummaryBand1BeforePrint()
{
    m_relatorio->element(QStringLiteral("ppSubReport1"))->visible = m_fonte.recarregaLegendas();
}

} // namespace r01::reports
