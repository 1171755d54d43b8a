#pragma once

#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>

namespace r01::reports {

// The handlers the report form binds to the report's before-print events.
struct RelatorioEventos {
    std::function<void()> ppRelatorioBeforePrint;      // logo, once per form
    std::function<void()> ppHeaderBand1BeforePrint;    // emission date-time visibility
    std::function<void()> ppSummaryBand1BeforePrint;   // legend reload and visibility
};

// Builds `ppRelatorio`, the daily monitoring report of animals at the pen stage: A4
// landscape, one detail row per row of `ppBDEPipeline1`, a subtotal per lot
// ("SEQUENCIA_QUEBRA", kept together), "Total Geral" and the two legends —
// "Habilitações" on `ppBDEPipeline3` and "Motivos de Desclassificação" on
// `ppBDEPipeline2`. The pipelines must outlive the report.
//
// Elements the form changes at run time, found with Report::element():
// "ppImage1" (logo), "ppLabel3" and "ppSystemVariable1" (footer emission caption and
// date-time), "ppSubReport1" (the "Motivos de Desclassificação" legend).
std::unique_ptr<report::Report> montaRelatorio(const report::Pipeline& ppBDEPipeline1,
                                               const report::Pipeline& ppBDEPipeline2,
                                               const report::Pipeline& ppBDEPipeline3,
                                               RelatorioEventos eventos);

// The fixed caption of the footer naming the software's maker.
inline constexpr const char* kLegendaFabricante = "Orvek Sistemas";

} // namespace r01::reports
