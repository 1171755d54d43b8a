#pragma once

#include "platform/data/Connection.h"

#include <QDialog>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// A small stand-in database for the lookup dialogs' tests, connected through the data
// layer. ORVEK_PEC.PRODUTO (ID, CODIGO, NOME, ATIVO) holds:
//   1 A1  Boi Gordo      1      4 C1   Ação Especial  1
//   2 A2  Boi Magro      1      5 D1   50% desconto   0
//   3 B1  Vaca Leiteira  0      6 E_1  Novilho        1
// ORVEK_PEC.ESTRANHO has a column whose name holds a double quote: ID, N" --.
class BasePesquisa {
public:
    BasePesquisa();
    ~BasePesquisa();

    r01::data::Connection& conexao() { return *m_conexao; }
    QByteArray connectionText() const;
    // Rows of PRODUTO now, to show that nothing a search typed changed them.
    int produtos();

    static const QString kProdutos;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<r01::data::Connection> m_conexao;
};

// Runs acao once the modal dialog is up (inside its own loop); if the dialog is still
// open afterwards, it is cancelled and the test marked failed (support::whileOpen).
void quandoAberto(QDialog* dialogo, std::function<void()> acao);
// Sends a key to the widget that has the focus, as the keyboard would.
void tecla(Qt::Key key);
// Types the text into the widget one key at a time (accented letters included).
void digita(QWidget* widget, const QString& texto);
