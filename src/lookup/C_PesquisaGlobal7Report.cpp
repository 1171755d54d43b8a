#include "lookup/C_PesquisaGlobal7Report.h"

#include "lookup/ColunasFixas.h"
#include "lookup/CursorEspera.h"
#include "lookup/DesenhoCelula.h"
#include "lookup/GradeDados.h"
#include "platform/core/Error.h"
#include "platform/sql/PlainIdentifier.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/QtTranslation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace r01::lookup {

using ui::HandlerGuard;

QPointer<TF_PesquisaGlobal7Report> F_PesquisaGlobal7Report;

namespace {

constexpr int kDisplayColumns = 9;
const QColor kFundoLinhaAtual(10, 36, 106);

void escolhe(QComboBox* caixa, const QVariant& posicao)
{
    bool numero = false;
    const int p = posicao.toInt(&numero);
    if (!numero)
        throw Error(QStringLiteral("Not a position: %1").arg(posicao.toString()));
    caixa->setCurrentIndex(p >= 1 && p <= caixa->count() ? p - 1 : -1);
}

QToolButton* botaoSelecao(QWidget* parent, const char* nome, const QString& dica, const char* imagem, int x)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setIcon(QIcon(QStringLiteral(":/lookup/") + QLatin1String(imagem)));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, -1, 28, 27);
    return b;
}

} // namespace

TF_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(data::Connection& connection, QWidget* parent)
    : DialogoPesquisa(connection, parent, 526)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7Report"));
    resize(526, 380);

    Panel1 = ui::FormLook::panel(this, "Panel1");
    Panel1->setFixedHeight(57);
    Panel4 = ui::FormLook::panel(Panel1, "Panel4");
    Panel5 = ui::FormLook::panel(Panel4, "Panel5");
    Panel5->setFixedHeight(35);
    ComboBox1->setParent(Panel5);
    ComboBox1->setGeometry(2, 8, 145, 21);
    ComboBox2->setParent(Panel5);
    ComboBox2->setGeometry(152, 8, 81, 21);
    Word_Search->setParent(Panel5);
    Word_Search->setGeometry(237, 7, 196, 21);
    pnlAtivo = ui::FormLook::panel(Panel4, "pnlAtivo");
    pnlAtivo->setFixedHeight(22);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setGeometry(15, 0, 97, 17);
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    chkInativos->setGeometry(152, 0, 97, 17);
    auto* esquerda = new QVBoxLayout(Panel4);
    esquerda->setContentsMargins(0, 0, 0, 0);
    esquerda->setSpacing(0);
    esquerda->addWidget(Panel5);
    esquerda->addWidget(pnlAtivo);
    esquerda->addStretch();
    Panel3 = ui::FormLook::panel(Panel1, "Panel3");
    Panel3->setFixedWidth(87);
    RadioMaiuscula->setParent(Panel3);
    RadioMaiuscula->setGeometry(8, 4, 83, 17);
    RadioMinuscula->setParent(Panel3);
    RadioMinuscula->setGeometry(8, 20, 83, 17);
    RadioIdentico->setParent(Panel3);
    RadioIdentico->setGeometry(8, 36, 83, 17);
    auto* faixa = new QHBoxLayout(Panel1);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->setSpacing(0);
    faixa->addWidget(Panel4, 1);
    faixa->addWidget(Panel3);

    cxGrid1 = new GradeDados(DataSource1, this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = new ColunasFixas(DataSource1, this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1->setModel(cxGrid1DBTableView1);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setCores(
        [this](const QModelIndex& index, int role) { return cxGrid1DBTableView1CustomDrawCell(index, role); });
    cxGrid1->setItemDelegate(new DesenhoCelula(cxGrid1));
    cxGrid1->setColumnWidth(grdColunSelecionado, 41);
    cxGrid1->setColumnHidden(grdAtivo, true);

    pnlMultiplasSelecao = ui::FormLook::panel(this, "pnlMultiplasSelecao");
    pnlMultiplasSelecao->setFixedHeight(25);
    b_SelecionarTodos =
        botaoSelecao(pnlMultiplasSelecao, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"), "selecionar_todos.png", 3);
    b_DesmarcarTodos =
        botaoSelecao(pnlMultiplasSelecao, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"), "desmarcar_todos.png", 31);
    b_InverterSelecao = botaoSelecao(pnlMultiplasSelecao, "b_InverterSelecao", QStringLiteral("Inverter Seleção"),
                                     "inverter_selecao.png", 59);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(Panel_ToolBar);
    coluna->addWidget(Panel1);
    coluna->addWidget(cxGrid1, 1);
    coluna->addWidget(pnlMultiplasSelecao);

    setTabOrder(RadioMaiuscula, RadioMinuscula);
    setTabOrder(RadioMinuscula, RadioIdentico);
    setTabOrder(RadioIdentico, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, chkAtivos);
    setTabOrder(chkAtivos, chkInativos);
    setTabOrder(chkInativos, cxGrid1);

    ligaComandos(cxGrid1);

    // A state box's handler runs whenever its state changes, by the user or by code.
    connect(chkAtivos, &QCheckBox::toggled, this, HandlerGuard::wrap([this](bool) { chkAtivosClick(); }));
    connect(chkInativos, &QCheckBox::toggled, this, HandlerGuard::wrap([this](bool) { chkInativosClick(); }));
    connect(cxGrid1, &QTableView::doubleClicked, this, HandlerGuard::wrap([this](const QModelIndex&) { cxGrid1DBTableView1DblClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, HandlerGuard::wrap([this](bool) { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, HandlerGuard::wrap([this](bool) { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, HandlerGuard::wrap([this](bool) { b_InverterSelecaoClick(); }));

    FormCreate();
}

std::optional<QStringList> TF_PesquisaGlobal7Report::Open()
{
    ui::QtTranslation::install();
    std::optional<QStringList> lista;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        cxGrid1->setColumnHidden(grdColunSelecionado, !multipla);

        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        // The flag column is written into the statement unquoted: any other name is refused
        // before anything runs, and said, since the user would otherwise see nothing at all.
        if (!p.nomeCampoAtivo.isEmpty() && !sql::isPlainIdentifier(p.nomeCampoAtivo)) {
            ui::ErrorDisplay::show(
                QStringLiteral("The active-flag column must be a plain identifier (a letter, then letters, digits, "
                               "_, $ or #), not '%1'")
                    .arg(p.nomeCampoAtivo));
            LimpaParametros();
            return lista;
        }
        pnlAtivo->setHidden(p.nomeCampoAtivo.isEmpty());
        if (!pnlAtivo->isHidden())
            cxGrid1DBTableView1->vincula(grdAtivo, p.nomeCampoAtivo);

        MontaConsulta();
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);

        QStringList nomes;
        int entradaAtivo = -1;
        int entradaSelecao = -1;
        for (const data::FieldDef& def : cdsMain.fieldDefs()) {
            const int i = int(nomes.size());
            const QString nome = def.name.toUpper();
            if (nome == p.nomeCampoAtivo)
                entradaAtivo = i;
            if (multipla && nome == QLatin1String("SEL"))
                entradaSelecao = i;
            cxGrid1DBTableView1->vincula(multipla ? i : i + 1, def.name);
            nomes << def.name;
        }
        preencheCampos(nomes);
        if (entradaAtivo >= 0)
            ComboBox1->removeItem(entradaAtivo);

        const int n = ComboBox1->count();
        for (int c = 1; c <= kDisplayColumns; ++c)
            cxGrid1->setColumnHidden(c, multipla ? c > n - 1 : c > n);
        cxGrid1->setColumnHidden(grdAtivo, true);
        if (multipla)
            cxGrid1DBTableView1->apagaTitulo(grdColunSelecionado);
        QHeaderView* titulos = cxGrid1->horizontalHeader();
        if (n > 3) {
            titulos->setSectionResizeMode(QHeaderView::Interactive);
            cxGrid1->resizeColumnsToContents();
        } else {
            titulos->setSectionResizeMode(QHeaderView::Stretch);
        }
        titulos->setSectionResizeMode(grdColunSelecionado, QHeaderView::Fixed);
        cxGrid1->setColumnWidth(grdColunSelecionado, 41);
        if (cxGrid1->columnWidth(1) < 50)
            cxGrid1->setColumnWidth(1, 50);
        if (entradaSelecao >= 0)
            ComboBox1->removeItem(entradaSelecao);

        escolhe(ComboBox1, p.DefaultField);
        escolhe(ComboBox2, p.DefaultOperator);
        Tag = 1;

        if (exec() == QDialog::Accepted) {
            lista = QStringList();
            const int coluna = multipla ? ResultField + 1 : ResultField;
            if (multipla) {
                cdsMain.first();
                if (cdsMain.recordCount() == 1) {
                    lista->append(valorRetornado(coluna));
                } else {
                    const int selecao = cdsMain.fieldByName(QStringLiteral("SEL")).index();
                    for (cdsMain.first(); !cdsMain.eof(); cdsMain.next()) {
                        if (cdsMain.field(selecao).asString() == QLatin1String("1"))
                            lista->append(valorRetornado(coluna));
                    }
                }
            } else {
                lista->append(valorRetornado(coluna));
            }
            LimpaParametros();
        }
        cdsMain.close();
    } catch (...) {
        LimpaParametros();
    }
    return lista;
}

void TF_PesquisaGlobal7Report::FormCreate()
{
    LimpaParametros();
}

void TF_PesquisaGlobal7Report::FormShow()
{
    vAtualizandoCheck = false;
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1->setFocus();
    }
    B_LocalizaClick();
}

bool TF_PesquisaGlobal7Report::FormCloseQuery()
{
    if (result() != QDialog::Accepted)
        LimpaParametros();
    return true;
}

void TF_PesquisaGlobal7Report::B_LocalizaClick()
{
    const bool filtraSituacao = !pnlAtivo->isHidden();
    if (filtraSituacao && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        QMessageBox::information(this, QApplication::applicationDisplayName(),
                                 QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    MontaConsulta();
    const CursorEspera espera;
    colocaCondicao(query);
    if (filtraSituacao) {
        const QString& nome = parametrosPesquisa.nomeCampoAtivo;
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            query.sql() << QStringLiteral(" AND %1 = 1").arg(nome);
        else if (!chkAtivos->isChecked() && chkInativos->isChecked())
            query.sql() << QStringLiteral(" AND %1 = 0").arg(nome);
        else
            query.sql() << QString();
    }
    reabre();
    if (vAtualizandoCheck)
        return;
    confirmaUnica();
}

void TF_PesquisaGlobal7Report::chkAtivosClick()
{
    atualizaPorSituacao();
}

void TF_PesquisaGlobal7Report::chkInativosClick()
{
    atualizaPorSituacao();
}

void TF_PesquisaGlobal7Report::cxGrid1DBTableView1DblClick()
{
    if (!cdsMain.isActive() || cdsMain.isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao)
        cxGrid1DBTableView1->marca(cdsMain.recNo() - 1, true);
    B_OKClick();
}

QVariant TF_PesquisaGlobal7Report::cxGrid1DBTableView1CustomDrawCell(const QModelIndex& index, int role) const
{
    const bool atual = index.row() == DataSource1.currentRow();
    if (role == Qt::BackgroundRole)
        return atual ? QVariant(QBrush(kFundoLinhaAtual)) : QVariant();
    if (role != Qt::ForegroundRole)
        return {};
    if (atual)
        return QBrush(Qt::white);
    const bool ativo =
        cxGrid1DBTableView1->data(index.siblingAtColumn(grdAtivo)).toString() == QLatin1String("1");
    return QBrush(ativo || pnlAtivo->isHidden() ? QColor(Qt::black) : QColor(Qt::red));
}

void TF_PesquisaGlobal7Report::b_SelecionarTodosClick()
{
    marcaTodas([](bool) { return true; });
}

void TF_PesquisaGlobal7Report::b_DesmarcarTodosClick()
{
    marcaTodas([](bool) { return false; });
}

void TF_PesquisaGlobal7Report::b_InverterSelecaoClick()
{
    marcaTodas([](bool marcada) { return !marcada; });
}

void TF_PesquisaGlobal7Report::done(int result)
{
    setResult(result);
    HandlerGuard::run([this] { FormCloseQuery(); });
    QDialog::done(result);
}

void TF_PesquisaGlobal7Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{QString(), 1, 2, 3, QString(), pgWordSearch, false};
}

void TF_PesquisaGlobal7Report::MontaConsulta()
{
    cdsMain.close();
    query.setSql(SentencaPesquisa::envolveComAlias(parametrosPesquisa.Sql));
    cdsMain.open();
}

void TF_PesquisaGlobal7Report::atualizaPorSituacao()
{
    const QScopedValueRollback atualizando(vAtualizandoCheck, true);
    B_LocalizaClick();
}

void TF_PesquisaGlobal7Report::marcaTodas(const std::function<bool(bool)>& novaMarca)
{
    if (!cdsMain.isActive() || cdsMain.isEmpty())
        return;
    cxGrid1DBTableView1->marcaTodas(novaMarca);
}

QString TF_PesquisaGlobal7Report::valorRetornado(int coluna)
{
    if (coluna < 0 || coluna >= cdsMain.fieldCount())
        throw Error(QStringLiteral("The result has no column %1").arg(coluna + 1));
    return cdsMain.field(coluna).asString();
}

} // namespace r01::lookup
