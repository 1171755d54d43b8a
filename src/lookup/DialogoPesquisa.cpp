#include "lookup/DialogoPesquisa.h"

#include "lookup/GradeDados.h"
#include "platform/core/Error.h"
#include "platform/ui/ContextMenuKeys.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace r01::lookup {

using ui::HandlerGuard;

DialogoPesquisa::DialogoPesquisa(data::Connection& connection, QWidget* parent, int largura)
    : QDialog(parent), query(connection), dspMain(query), cdsMain(&dspMain), DataSource1(&cdsMain)
{
    criaControles(this, largura);
}

void DialogoPesquisa::ligaComandos(GradeDados* grade)
{
    m_grade = grade;
    ui::ContextMenuKeys::attach(this, PopupMenu1);
    ui::ContextMenuKeys::attach(grade, PopupMenu1);
    ui::ContextMenuKeys::attach(Word_Search, PopupMenu2);

    for (auto [botao, comando] : {std::pair{B_OK, OK1}, std::pair{B_Cancela, Cancela1}, std::pair{B_Localiza, Pesquisar1}})
        connect(botao, &QToolButton::clicked, comando, &QAction::trigger);
    connect(OK1, &QAction::triggered, this, HandlerGuard::wrap([this] { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, HandlerGuard::wrap([this] { B_CancelaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, HandlerGuard::wrap([this] { B_LocalizaClick(); }));
    connect(Localizar1, &QAction::triggered, this, HandlerGuard::wrap([this] { Localizar1Click(); }));
    connect(Word_Search, &QLineEdit::textChanged, this, HandlerGuard::wrap([this] { Word_SearchChange(); }));
    Word_Search->installEventFilter(this);
}

TPredicado DialogoPesquisa::Predicado(const QString& operador, const QString& valor) const
{
    return SentencaPesquisa::predicado(operador, valor);
}

void DialogoPesquisa::B_OKClick()
{
    if (m_exibindo)
        return;
    accept();
}

void DialogoPesquisa::B_CancelaClick()
{
    reject();
}

void DialogoPesquisa::Localizar1Click()
{
    B_LocalizaClick();
    m_grade->setFocus();
}

void DialogoPesquisa::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void DialogoPesquisa::Word_SearchKeyDown(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        B_LocalizaClick();
}

void DialogoPesquisa::confirmaUnica()
{
    if (cdsMain.isEmpty())
        return;
    cdsMain.first();
    if (cdsMain.recordCount() >= 2) {
        cdsMain.first();
        throw Abort();
    }
    B_OKClick();
}

void DialogoPesquisa::reabre()
{
    cdsMain.close();
    cdsMain.open();
}

void DialogoPesquisa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QScopedValueRollback exibindo(m_exibindo, true);
    HandlerGuard::run([this] { FormShow(); });
}

bool DialogoPesquisa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress)
        HandlerGuard::run([this, event] { Word_SearchKeyDown(static_cast<QKeyEvent*>(event)); });
    return QDialog::eventFilter(watched, event);
}

} // namespace r01::lookup
