#pragma once

#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

namespace r01::reports {

class TRelatorioMonitoramentoDados;

// What the report reads while it prints: the three pipelines (rows, "Motivos de
// Desclassificação", "Habilitações"), the last run's emission-date flag, the legend reload
// of the summary band for the last run (true when the reasons legend has rows) and the
// company logo.
struct FonteRelatorio {
    const report::Pipeline& ppBDEPipeline1;
    const report::Pipeline& ppBDEPipeline2;
    const report::Pipeline& ppBDEPipeline3;
    std::function<bool()> imprimiDataEmissao;
    std::function<bool()> recarregaLegendas;
    std::function<std::optional<QImage>()> logotipo;
};

// `ppRelatorio` as the report form drives it: R01's page definition over its data, with
// the form's before-print handlers bound — the company logo fetched once in this object's
// life, the footer's emission date-time shown as the last run decided, and the legends
// reloaded at the summary for the line and date the last run was prepared for.
class TRelatorioMonitoramento {
public:
    // Over the data core and the company-logo routine, as the form holds it.
    explicit TRelatorioMonitoramento(TRelatorioMonitoramentoDados& dados);
    explicit TRelatorioMonitoramento(FonteRelatorio fonte);
    ~TRelatorioMonitoramento();
    TRelatorioMonitoramento(const TRelatorioMonitoramento&) = delete;
    TRelatorioMonitoramento& operator=(const TRelatorioMonitoramento&) = delete;

    report::Report& ppRelatorio() { return *m_relatorio; }
    int ppImage1Tag() const { return m_tagLogo; }
    // The pages of the data's prepared run.
    report::Document gera();

private:
    void ppRelatorioBeforePrint();
    void ppHeaderBand1BeforePrint();
    void ppSummaryBand1BeforePrint();

    FonteRelatorio m_fonte;
    std::unique_ptr<report::Report> m_relatorio;
    // The logo image's tag: 1 once the logo was fetched or tried, so later generations
    // reuse the same picture.
    int m_tagLogo = 0;
};

} // namespace r01::reports
