#pragma once

#include "lookup/ControlesPesquisa.h"
#include "lookup/pgStyle.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"

#include <QDialog>

namespace r01::data {
class Connection;
}

namespace r01::lookup {

class GradeDados;

// The single-selection lookup dialog: shows the rows of a caller's statement, lets the
// user narrow them by one column and reorder them by a column title, and returns one
// value of the row the user confirms. One instance serves every caller.
class TF_PesquisaGlobal7 : public QDialog, public ControlesPesquisa, private data::ClientDataSetObserver {
    Q_OBJECT
public:
    // connection: the module's main connection, on which every statement runs.
    explicit TF_PesquisaGlobal7(data::Connection& connection, QWidget* parent = nullptr);
    ~TF_PesquisaGlobal7() override;

    // Shows the rows of SQL modally; on confirmation returns column ResultField (1-based,
    // over all result columns) of the current row, else null. DefaultField and
    // DefaultOperator choose the field and operator boxes' entries in the word-search style.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    // The comparison and bound value for the operator box's text and a search value.
    TPredicado Predicado(const QString& operador, const QString& valor) const;

    QFrame* Panel1 = nullptr;
    GradeDados* DBGrid1 = nullptr;

    data::Query query;
    data::Provider dspMain;
    data::ClientDataSet cdsMain;
    data::DataSource DataSource1;

    int Tag = 0;

    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column);
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    void Localizar1Click();
    void Word_SearchChange();
    void Word_SearchKeyDown(QKeyEvent* key);
    void FormShow();
    void cdsMainAfterOpen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reset(data::ClientDataSet&) override;
    void reabre();
};

// The shared instance the module creates at load; null before load and after LibExit.
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

} // namespace r01::lookup
