#pragma once

#include "lookup/SentencaPesquisa.h"

class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class QWidget;

namespace r01::data {
class Query;
}

namespace r01::lookup {

// The components both lookup dialogs share, under their names: the tool bar with OK,
// Cancel and Search, the field and operator boxes, the search box, the three case
// buttons and both context menus. The dialogs place the search controls in their own
// panels and bind the handlers.
class ControlesPesquisa {
public:
    QFrame* Panel_ToolBar = nullptr;
    QWidget* Panel_TopToolBar = nullptr;
    QWidget* ToolBar2 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QFrame* Panel2 = nullptr;
    QToolButton* B_Localiza = nullptr;

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* N1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

protected:
    // Builds every component as a child of the form; the tool bar panel is as wide as the form.
    void criaControles(QDialog* form, int largura);
    // The case the radio buttons choose.
    Caixa caixaEscolhida() const;
    // Steps of the search shared by both dialogs: the WHERE marker and the condition line
    // for the chosen column, case and operator, with the typed text bound as the value.
    void colocaCondicao(data::Query& query) const;
    // Fills the field box with the result's column names.
    void preencheCampos(const QStringList& nomes);
};

} // namespace r01::lookup
