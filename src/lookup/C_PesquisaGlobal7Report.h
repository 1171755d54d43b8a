#pragma once

#include "lookup/DialogoPesquisa.h"
#include "lookup/TParametrosPesquisa.h"

#include <QPointer>
#include <functional>
#include <optional>

class QCheckBox;

namespace r01::lookup {

class ColunasFixas;
class GradeDados;

// The multi-selection lookup dialog for report parameters: the caller describes the
// search in parametrosPesquisa; the rows can be restricted to active or inactive ones by
// a flag column, and several rows can be ticked. Open returns the chosen rows' values as
// text. One instance serves every caller.
class TF_PesquisaGlobal7Report : public DialogoPesquisa {
    Q_OBJECT
public:
    // The grid's fixed columns: the selection check box, nine display columns, the flag.
    static constexpr int grdColunSelecionado = 0;
    static constexpr int grdAtivo = 10;

    // connection: the module's main connection, on which every statement runs.
    explicit TF_PesquisaGlobal7Report(data::Connection& connection, QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;
    // 0-based position of the returned column, after SEL in multi-selection mode; kept between calls.
    int ResultField = 0;

    // Shows the rows of parametrosPesquisa.Sql modally. On confirmation, one entry per
    // chosen row; otherwise none. Never raises: a failure resets the record and returns
    // what was built so far. A flag column that is no plain identifier is refused at once,
    // through the error display.
    std::optional<QStringList> Open();

    QFrame* Panel1 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    GradeDados* cxGrid1 = nullptr;
    ColunasFixas* cxGrid1DBTableView1 = nullptr;
    QFrame* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    void FormCreate();
    void FormShow() override;
    // Whether the close goes on; it always does.
    bool FormCloseQuery();
    void B_LocalizaClick() override;
    void chkAtivosClick();
    void chkInativosClick();
    void cxGrid1DBTableView1DblClick();
    // A cell's colours, asked by the grid's model for its text (ForegroundRole) and its
    // background (BackgroundRole): white on navy for the current row, red text for an
    // inactive row while the state strip shows; otherwise none (the grid's own).
    QVariant cxGrid1DBTableView1CustomDrawCell(const QModelIndex& index, int role) const;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void done(int result) override;

private:
    void LimpaParametros();
    void MontaConsulta();
    // A search from a state box: the rows are not counted.
    void atualizaPorSituacao();
    // Sets every row's selection value from its current one in one step; the current row stays.
    void marcaTodas(const std::function<bool(bool)>& novaMarca);
    QString valorRetornado(int coluna);

    bool vAtualizandoCheck = false;
};

// The shared instance the module creates at load; null before load and after LibExit.
extern QPointer<TF_PesquisaGlobal7Report> F_PesquisaGlobal7Report;

} // namespace r01::lookup
