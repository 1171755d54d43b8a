#include "lookup/ControlesPesquisa.h"

#include "platform/data/Query.h"
#include "platform/ui/FormLook.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace r01::lookup {

namespace {

QToolButton* botaoBarra(QWidget* parent, const char* nome, const QString& texto, const char* imagem)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setIcon(QIcon(QStringLiteral(":/lookup/") + QLatin1String(imagem)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // 65 wide, or wider when the caption and its glyph need more in this face.
    b->setMinimumWidth(65);
    b->setFixedHeight(26);
    b->setFont(ui::FormLook::face(11, true));
    ui::FormLook::setTextColour(b, ui::FormLook::navy());
    return b;
}

QRadioButton* botaoCaixa(QWidget* parent, const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, parent);
    r->setObjectName(QLatin1String(nome));
    r->setFont(ui::FormLook::pointFace(7, true));
    return r;
}

QAction* entrada(QMenu* menu, const char* nome, const QString& texto, QList<QKeySequence> teclas)
{
    QAction* a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    a->setShortcuts(teclas);
    // Shown in the menu; the context-menu key routing, not Qt, acts on them.
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}

QFrame* painelBranco(QWidget* parent, const char* nome)
{
    QFrame* p = ui::FormLook::panel(parent, nome);
    ui::FormLook::fill(p, Qt::white);
    return p;
}

} // namespace

void ControlesPesquisa::criaControles(QDialog* form, int largura)
{
    form->setFont(ui::FormLook::face());
    form->setWindowTitle(QStringLiteral("Pesquisa "));

    Panel_ToolBar = painelBranco(form, "Panel_ToolBar");
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setMinimumWidth(largura);
    auto* pilha = new QVBoxLayout(Panel_ToolBar);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    Panel_TopToolBar = painelBranco(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar2 = new QWidget(Panel_ToolBar);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setFixedHeight(30);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    pilha->addWidget(Panel_TopToolBar);
    pilha->addWidget(ToolBar2);
    pilha->addWidget(Bevel_Panel);

    B_OK = botaoBarra(ToolBar2, "B_OK", QStringLiteral("&OK"), "ok.png");
    B_Cancela = botaoBarra(ToolBar2, "B_Cancela", QStringLiteral("&Cancela"), "cancela.png");
    B_Localiza = botaoBarra(ToolBar2, "B_Localiza", QStringLiteral("&Localizar"), "localiza.png");
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    Panel2 = new QFrame(ToolBar2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::VLine);
    Panel2->setFixedWidth(1);
    auto* botoes = new QHBoxLayout(ToolBar2);
    botoes->setContentsMargins(2, 2, 2, 2);
    botoes->setSpacing(0);
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancela);
    botoes->addSpacing(8);
    botoes->addWidget(Panel2);
    botoes->addWidget(B_Localiza);
    botoes->addStretch();

    ComboBox1 = new QComboBox(form);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(form);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(SentencaPesquisa::kOperadores);
    ComboBox2->setCurrentIndex(-1);
    Word_Search = new QLineEdit(form);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = botaoCaixa(form, "RadioMaiuscula", QStringLiteral("&Maiúsculas"));
    RadioMinuscula = botaoCaixa(form, "RadioMinuscula", QStringLiteral("Mi&núsculas"));
    RadioIdentico = botaoCaixa(form, "RadioIdentico", QStringLiteral("&Idêntico"));
    RadioMaiuscula->setChecked(true);

    PopupMenu1 = new QMenu(form);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = entrada(PopupMenu1, "Pesquisar1", QStringLiteral("&Localizar"), {Qt::Key_F3});
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = entrada(PopupMenu1, "OK1", QStringLiteral("OK"), {Qt::Key_Return, Qt::Key_Enter});
    Cancela1 = entrada(PopupMenu1, "Cancela1", QStringLiteral("Cancela"), {Qt::Key_Escape});
    PopupMenu2 = new QMenu(form);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = entrada(PopupMenu2, "Localizar1", QStringLiteral("Localizar"), {Qt::Key_Return, Qt::Key_Enter});
}

Caixa ControlesPesquisa::caixaEscolhida() const
{
    if (RadioMaiuscula->isChecked())
        return Caixa::Maiusculas;
    if (RadioMinuscula->isChecked())
        return Caixa::Minusculas;
    return Caixa::Identico;
}

void ControlesPesquisa::colocaCondicao(data::Query& query) const
{
    const Caixa caixa = caixaEscolhida();
    const TPredicado predicado =
        SentencaPesquisa::predicado(ComboBox2->currentText(), SentencaPesquisa::dobraCaixa(Word_Search->text(), caixa));
    SentencaPesquisa::colocaCondicao(
        query.sql(), SentencaPesquisa::linhaCondicao(SentencaPesquisa::expressaoColuna(ComboBox1->currentText(), caixa),
                                                     predicado));
    query.params().byName(SentencaPesquisa::kBind).setAsString(predicado.valor);
}

void ControlesPesquisa::preencheCampos(const QStringList& nomes)
{
    ComboBox1->clear();
    ComboBox1->addItems(nomes);
}

} // namespace r01::lookup
