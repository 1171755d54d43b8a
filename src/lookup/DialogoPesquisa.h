#pragma once

#include "lookup/ControlesPesquisa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"

#include <QDialog>

class QKeyEvent;

namespace r01::data {
class Connection;
}

namespace r01::lookup {

class GradeDados;

// What both lookup dialogs share beyond their components: the statement's chain
// (query → dspMain → cdsMain → DataSource1), the commands — OK1, Cancela1 and Pesquisar1,
// each triggered by its tool-bar button and by its shortcut through the context menus,
// and Localizar1 for Enter in the search box — and the search's end, where exactly one
// row found confirms it. A dialog places the search controls and its grid, then calls
// ligaComandos; it supplies its own search and show.
class DialogoPesquisa : public QDialog, public ControlesPesquisa {
    Q_OBJECT
public:
    data::Query query;
    data::Provider dspMain;
    data::ClientDataSet cdsMain;
    data::DataSource DataSource1;

    // 1 in the word-search style, 0 without the search panel.
    int Tag = 0;

    // The comparison and bound value for the operator box's text and a search value.
    TPredicado Predicado(const QString& operador, const QString& valor) const;

    // Confirms, except while the show runs: the modal loop starts unconfirmed.
    void B_OKClick();
    void B_CancelaClick();
    virtual void B_LocalizaClick() = 0;
    // Searches, then moves to the grid.
    void Localizar1Click();
    void Word_SearchChange();
    void Word_SearchKeyDown(QKeyEvent* key);
    virtual void FormShow() = 0;

protected:
    // connection: the module's main connection, on which every statement runs; largura:
    // the tool bar's width.
    DialogoPesquisa(data::Connection& connection, QWidget* parent, int largura);

    // Routes the menus' keys (PopupMenu1 on the dialog and the grid, PopupMenu2 on the
    // search box) and binds the shared commands.
    void ligaComandos(GradeDados* grade);
    // The end of a search: no row changes nothing; two or more stay on the first and end
    // the handler silently (r01::Abort); exactly one confirms.
    void confirmaUnica();
    void reabre();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GradeDados* m_grade = nullptr;
    bool m_exibindo = false;
};

} // namespace r01::lookup
