#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"

#include "datamodule/RotinasGlobais.h"
#include "framework/U_Preview7.h"
#include "platform/core/Clock.h"
#include "platform/core/DayDate.h"
#include "platform/core/Error.h"
#include "platform/report/PageViewer.h"
#include "platform/report/PrinterDevice.h"
#include "platform/ui/ApplicationHost.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/HeadlessErrors.h"
#include "platform/ui/QtTranslation.h"
#include "platform/ui/SpeedButton.h"
#include "reports/DBLookupComboBox.h"
#include "reports/DateEdit.h"
#include "reports/RelogioServidor.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedPointer>
#include <QShowEvent>
#include <algorithm>
#include <utility>

namespace r01::reports {

QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6> F_RMonitoramentoDiarioRastreabilidadeV6;

namespace {

// Every modeless report form the export made that is still alive.
QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>>& formularios()
{
    static QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>> lista;
    return lista;
}

// A right-aligned caption sized to its text, as an auto-sized label is: it keeps its right
// edge and grows to the left when the form's font sets the text wider than the box.
QLabel* rotulo(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QRect box = geometry;
    box.setLeft(std::min(geometry.left(), geometry.right() + 1 - label->sizeHint().width()));
    label->setGeometry(box);
    return label;
}

} // namespace

TF_RMonitoramentoDiarioRastreabilidadeV6::TF_RMonitoramentoDiarioRastreabilidadeV6(QWidget* parent)
    : TCF_Print_Form7(parent),
      m_dados(std::make_unique<TRelatorioMonitoramentoDados>()),
      m_relatorio(std::make_unique<TRelatorioMonitoramento>(*m_dados))
{
    setObjectName(QStringLiteral("F_RMonitoramentoDiarioRastreabilidadeV6"));
    setWindowTitle(QStringLiteral("R01 - Monitoramento Diário de Animais - Ocorrências Etapa Curral"));
    setClientSize(554, 198);

    Label1 = rotulo(this, "Label1", QStringLiteral("Linha Produção"), {32, 87, 75, 13});
    DBLookupComboBoxLinha = new DBLookupComboBox(this);
    DBLookupComboBoxLinha->setObjectName(QStringLiteral("DBLookupComboBoxLinha"));
    DBLookupComboBoxLinha->setGeometry(111, 84, 353, 21);
    DBLookupComboBoxLinha->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBoxLinha->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBoxLinha->setListSource(&m_dados->ds_LinhaProducao);

    Label2 = rotulo(this, "Label2", QStringLiteral("Data do Abate"), {39, 114, 69, 13});
    cxDateEditDataAbate = new DateEdit(this);
    cxDateEditDataAbate->setObjectName(QStringLiteral("cxDateEditDataAbate"));
    cxDateEditDataAbate->setGeometry(111, 110, 140, 21);

    lblImprimirGTA = rotulo(this, "lblImprimirGTA", QStringLiteral("Imprimir GTA"), {48, 140, 60, 13});
    rbGTAFaixa = new QRadioButton(QStringLiteral("Por Faixa"), this);
    rbGTAFaixa->setObjectName(QStringLiteral("rbGTAFaixa"));
    rbGTAFaixa->setGeometry(112, 137, 81, 17);
    rbGTAFaixa->setChecked(true);
    RbGTANumeroSerie = new QRadioButton(QStringLiteral("Toda Numeração"), this);
    RbGTANumeroSerie->setObjectName(QStringLiteral("RbGTANumeroSerie"));
    RbGTANumeroSerie->setGeometry(192, 137, 121, 17);

    setTabOrder(DBLookupComboBoxLinha, cxDateEditDataAbate);
    setTabOrder(cxDateEditDataAbate, rbGTAFaixa);
    setTabOrder(rbGTAFaixa, RbGTANumeroSerie);

    // One run for both commands; it tells them apart by the button that sent it.
    B_Visualiza->OnClick = ui::NotifyEvent(this, &TF_RMonitoramentoDiarioRastreabilidadeV6::B_VisualizaClick);
    B_Imprime->OnClick = ui::NotifyEvent(this, &TF_RMonitoramentoDiarioRastreabilidadeV6::B_VisualizaClick);
}

TF_RMonitoramentoDiarioRastreabilidadeV6::~TF_RMonitoramentoDiarioRastreabilidadeV6() = default;

report::Report& TF_RMonitoramentoDiarioRastreabilidadeV6::ppRelatorio()
{
    return m_relatorio->ppRelatorio();
}

bool TF_RMonitoramentoDiarioRastreabilidadeV6::ImprimiDataEmissao() const
{
    return m_dados->ImprimiDataEmissao;
}

int TF_RMonitoramentoDiarioRastreabilidadeV6::ppImage1Tag() const
{
    return m_relatorio->ppImage1Tag();
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::showEvent(QShowEvent* event)
{
    TCF_Print_Form7::showEvent(event);
    if (!event->spontaneous())
        ui::HandlerGuard::run([this] { FormShow(this); });
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::FormShow(QObject*)
{
    cxDateEditDataAbate->setDate(Clock::local().date());
    DBLookupComboBoxLinha->setKeyValue(m_dados->abreLinhasProducao());
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::B_VisualizaClick(QObject* Sender)
{
    TCF_Print_Form7::B_VisualizaClick(Sender);
    m_dados->preparaRelatorio(DBLookupComboBoxLinha->keyValue().toDouble(), cxDateEditDataAbate->date(),
                              RbGTANumeroSerie->isChecked() ? ListagemGta::TodaNumeracao : ListagemGta::PorFaixa);
    if (Sender == B_Visualiza)
        visualiza();
    else if (Sender == B_Imprime)
        imprime();
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::visualiza()
{
    // Owned by this form, not by the application; released once it has closed, also when
    // generating fails.
    const QScopedPointer<framework::TCF_Preview7, QScopedPointerDeleteLater> previa(new framework::TCF_Preview7(this));
    framework::CF_Preview7 = previa.get();
    previa->ppViewer1->setPrinter(&Impressora());
    previa->Execute(ppRelatorio());
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::imprime()
{
    report::PrinterDevice::printReport(ppRelatorio(), Impressora(), true, 1, 0, this);
}

void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(bool modal)
{
    // A modal form (or the clock's warning) with nobody to close it would hold the host
    // for good.
    if (modal && !ui::ApplicationHost::canAnswerModalWindows())
        throw Error(QStringLiteral("no screen to show a modal form on: the display is missing or cannot be reached"));
    ui::QtTranslation::install();
    std::unique_ptr<TF_RMonitoramentoDiarioRastreabilidadeV6> form(
        ui::FormFactory::create<TF_RMonitoramentoDiarioRastreabilidadeV6>());
    F_RMonitoramentoDiarioRastreabilidadeV6 = form.get();
    const double servidor = DataHoraServidor();
    const double local = daydate::fromDateTime(Clock::local());
    if (modal && !RelogioServidor::confere(servidor, local)) {
        QMessageBox::warning(nullptr, QStringLiteral("Aviso"), QString::fromUtf8(kAvisoRelogio), QMessageBox::Ok);
        return;
    }
    // Shown before the modal loop starts, so that where nothing is on screen an error of
    // the form's first query reaches the caller (and destroys the form) instead of an
    // error box nobody could close.
    form->setAttribute(Qt::WA_ShowModal, modal);
    {
        ui::HeadlessErrors primeiraConsulta;
        form->show();
        primeiraConsulta.rethrow();
    }
    if (modal) {
        form->exec();
        return;
    }
    formularios().append(form.get());
    form.release();
}

void LiberaFormularios()
{
    const QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>> vivos = std::exchange(formularios(), {});
    for (const QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>& form : vivos)
        delete form.data();
}

} // namespace r01::reports
