#pragma once

#include "lookup/ControlesPesquisa.h"
#include "lookup/TParametrosPesquisa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Provider.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <QStyleOptionViewItem>
#include <functional>
#include <optional>

class QCheckBox;

namespace r01::data {
class Connection;
}

namespace r01::lookup {

class ColunasFixas;
class GradeDados;

// The multi-selection lookup dialog for report parameters: the caller describes the
// search in parametrosPesquisa; the rows can be restricted to active or inactive ones by
// a flag column, and several rows can be ticked. Open returns the chosen rows' values as
// text. One instance serves every caller.
class TF_PesquisaGlobal7Report : public QDialog, public ControlesPesquisa {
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

    TPredicado Predicado(const QString& operador, const QString& valor) const;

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

    data::Query query;
    data::Provider dspMain;
    data::ClientDataSet cdsMain;
    data::DataSource DataSource1;

    int Tag = 0;

    void FormCreate();
    void FormShow();
    // Whether the close goes on; it always does.
    bool FormCloseQuery();
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    void Localizar1Click();
    void Word_SearchChange();
    void Word_SearchKeyDown(QKeyEvent* key);
    void chkAtivosClick();
    void chkInativosClick();
    void cxGrid1DBTableView1DblClick();
    void cxGrid1DBTableView1CustomDrawCell(QPainter* ACanvas, QStyleOptionViewItem& AViewInfo,
                                           const QModelIndex& index);
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LimpaParametros();
    void MontaConsulta();
    // A search from a state box: the rows are not counted.
    void atualizaPorSituacao();
    // Sets every row's selection value from its current one in one step; the current row stays.
    void marcaTodas(const std::function<bool(bool)>& novaMarca);
    void reabre();
    QString valorRetornado(int coluna);

    bool vAtualizandoCheck = false;
    // True while the show runs: a confirmation then does not end the modal loop, which starts unconfirmed.
    bool m_exibindo = false;
};

// The shared instance the module creates at load; null before load and after LibExit.
extern TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report;

} // namespace r01::lookup
