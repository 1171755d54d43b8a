#pragma once

#include "framework/C_Print_Form7.h"

#include <QPointer>
#include <memory>

class QLabel;
class QRadioButton;

namespace r01::report {
class Report;
}

namespace r01::reports {

class DBLookupComboBox;
class DateEdit;
class TRelatorioMonitoramento;
class TRelatorioMonitoramentoDados;

// The report's parameter form: production line, slaughter date and GTA listing, and
// the run that previews or prints the report for them. Its data chains and the report
// with its before-print handlers are the report core's, held by the form. Made through
// ui::FormFactory, so that the print base captures the run as both commands.
class TF_RMonitoramentoDiarioRastreabilidadeV6 : public framework::TCF_Print_Form7 {
    Q_OBJECT

public:
    explicit TF_RMonitoramentoDiarioRastreabilidadeV6(QWidget* parent = nullptr);
    ~TF_RMonitoramentoDiarioRastreabilidadeV6() override;

    QLabel* Label1;
    DBLookupComboBox* DBLookupComboBoxLinha;
    QLabel* Label2;
    DateEdit* cxDateEditDataAbate;
    QLabel* lblImprimirGTA;
    QRadioButton* rbGTAFaixa;
    QRadioButton* RbGTANumeroSerie;

    // Q_LinhaProducao ... ds_LinhaProducao, Q_Relatorio ... DS_Relatorio and the legends.
    TRelatorioMonitoramentoDados& dados() { return *m_dados; }
    report::Report& ppRelatorio();
    // Whether the page footers show the emission date-time; decided by every run.
    bool ImprimiDataEmissao() const;
    // The logo image's tag: 1 once the logo was fetched or tried.
    int ppImage1Tag() const;

    // Sets today's date, loads the line list and selects its first line.
    void FormShow(QObject* Sender);
    // The run of both commands, told apart by the button that sent it.
    void B_VisualizaClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void visualiza();
    void imprime();

    std::unique_ptr<TRelatorioMonitoramentoDados> m_dados;
    std::unique_ptr<TRelatorioMonitoramento> m_relatorio;
};

// The form of the export's latest call; null once that form is gone.
extern QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6> F_RMonitoramentoDiarioRastreabilidadeV6;

// The warning shown instead of a modal form when the server clock is off.
inline constexpr const char* kAvisoRelogio = "Data/hora do servidor é muito diferente do computador local.";

// Creates a new report form and shows it: modally (destroyed before returning; only when
// the server clock agrees with the workstation's, else the warning), or modeless (kept
// until the module is released).
void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(bool modal);

// Destroys the modeless report forms still alive; the module's release calls it before
// the data module goes.
void LiberaFormularios();

} // namespace r01::reports
