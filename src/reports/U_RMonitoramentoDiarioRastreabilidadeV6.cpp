#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"

#include "platform/core/DayDate.h"
#include "platform/report/PageViewer.h"
#include "platform/report/PrinterDevice.h"
#include "platform/report/ScreenDevice.h"
#include "platform/ui/HandlerGuard.h"
#include "reports/DBLookupComboBox.h"
#include "reports/DateEdit.h"
#include "reports/RelogioServidor.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace r01::reports {

QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6> F_RMonitoramentoDiarioRastreabilidadeV6;

namespace {

// Every report form the export made that is still alive.
QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>>& formularios()
{
    static QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>> lista;
    return lista;
}

QLabel* rotulo(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

QToolButton* botao(QWidget* parent, const char* name, const QString& text, const QString& hint, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setGeometry(left, 7, 65, 26);
    return button;
}

// The report's pages on screen, shown modally until the user closes the window.
class Previa : public QDialog {
public:
    explicit Previa(QWidget* parent) : QDialog(parent), m_device(this), m_viewer(new report::PageViewer(this))
    {
        setWindowTitle(QStringLiteral("Visualização"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_viewer);
        m_viewer->setDevice(&m_device);
        resize(941, 658);
    }

    void Execute(report::Report& report)
    {
        m_device.setReport(&report);
        m_device.generate();
        exec();
    }

    const report::ScreenDevice& device() const { return m_device; }

private:
    report::ScreenDevice m_device;
    report::PageViewer* m_viewer;
};

} // namespace

TF_RMonitoramentoDiarioRastreabilidadeV6::TF_RMonitoramentoDiarioRastreabilidadeV6(QWidget* parent)
    : QDialog(parent),
      m_dados(std::make_unique<TRelatorioMonitoramentoDados>()),
      m_relatorio(std::make_unique<TRelatorioMonitoramento>(*m_dados))
{
    setObjectName(QStringLiteral("F_RMonitoramentoDiarioRastreabilidadeV6"));
    setWindowTitle(QStringLiteral("R01 - Monitoramento Diário de Animais - Ocorrências Etapa Curral"));
    setFixedSize(554, 198);

    B_Visualiza = botao(this, "B_Visualiza", QStringLiteral("&Visualiza"), QStringLiteral("Exibir o relatório em vídeo"), 5);
    B_Imprime = botao(this, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), 70);
    B_Sair = botao(this, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), 143);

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

    connect(B_Visualiza, &QToolButton::clicked, this, [this] { ui::HandlerGuard::run([this] { B_VisualizaClick(B_Visualiza); }); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { ui::HandlerGuard::run([this] { B_VisualizaClick(B_Imprime); }); });
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::close);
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
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::HandlerGuard::run([this] { FormShow(); });
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::FormShow()
{
    cxDateEditDataAbate->setDate(QDate::currentDate());
    DBLookupComboBoxLinha->setKeyValue(m_dados->abreLinhasProducao());
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::B_VisualizaClick(QObject* Sender)
{
    const double linha = DBLookupComboBoxLinha->keyValue().toDouble();
    const QDate data = cxDateEditDataAbate->date();
    m_dados->preparaRelatorio(linha, data,
                              RbGTANumeroSerie->isChecked() ? ListagemGta::TodaNumeracao : ListagemGta::PorFaixa);
    m_relatorio->setParametros(linha, data);
    if (Sender == B_Visualiza)
        visualiza();
    else if (Sender == B_Imprime)
        imprime();
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::visualiza()
{
    auto* previa = new Previa(this);
    previa->setObjectName(QStringLiteral("CF_Preview7"));
    // Released after it closes, also when generating fails.
    const std::unique_ptr<Previa, void (*)(Previa*)> libera(previa, [](Previa* p) { p->deleteLater(); });
    previa->Execute(ppRelatorio());
}

void TF_RMonitoramentoDiarioRastreabilidadeV6::imprime()
{
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>();
    report::PrinterDevice::printReport(ppRelatorio(), *m_impressora, true, 1, 0, this);
}

void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(bool modal)
{
    auto form = std::make_unique<TF_RMonitoramentoDiarioRastreabilidadeV6>();
    F_RMonitoramentoDiarioRastreabilidadeV6 = form.get();
    const double servidor = RelogioServidor::agora();
    const double local = daydate::fromDateTime(QDateTime::currentDateTime());
    if (!modal) {
        formularios().append(form.get());
        form.release()->show();
        return;
    }
    if (RelogioServidor::confere(servidor, local))
        form->exec();
    else
        QMessageBox::warning(nullptr, QStringLiteral("Aviso"), QString::fromUtf8(kAvisoRelogio), QMessageBox::Ok);
}

void LiberaFormularios()
{
    const QList<QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>> vivos = std::exchange(formularios(), {});
    for (const QPointer<TF_RMonitoramentoDiarioRastreabilidadeV6>& form : vivos)
        delete form.data();
}

} // namespace r01::reports
