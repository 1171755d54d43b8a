#pragma once

#include "lookup/DialogoPesquisa.h"
#include "lookup/pgStyle.h"

#include <QPointer>

namespace r01::lookup {

class GradeDados;

// The single-selection lookup dialog: shows the rows of a caller's statement, lets the
// user narrow them by one column and reorder them by a column title, and returns one
// value of the row the user confirms. One instance serves every caller.
class TF_PesquisaGlobal7 : public DialogoPesquisa, private data::ClientDataSetObserver {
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

    QFrame* Panel1 = nullptr;
    GradeDados* DBGrid1 = nullptr;

    void B_LocalizaClick() override;
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column);
    void FormShow() override;
    void cdsMainAfterOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reset(data::ClientDataSet&) override;
};

// The shared instance the module creates at load; null before load and after LibExit.
extern QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;

} // namespace r01::lookup
