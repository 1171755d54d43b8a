/*
 * Drives the TF_PesquisaGlobal7Report selection dialog, whose Open reads its input from the
 * parametrosPesquisa record and ResultField and returns an optional list of result values. Tests
 * fill the record, hand interaction steps to quandoAberto, call Open and then check the returned
 * list, the grid, the state boxes and the last line of the built statement. After each Open the
 * record is checked by exigeRegistroLimpo to be back at its defaults, while ResultField keeps what
 * the caller set. Message boxes raised by the state boxes are read and accepted from a zero-delay
 * timer, and shown errors are collected through the ErrorDisplay hook.
 */
#include "lookup/C_PesquisaGlobal7Report.h"
#include "lookup/ColunasFixas.h"
#include "lookup/GradeDados.h"
#include "platform/ui/ErrorDisplay.h"
#include "support/BasePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace r01::lookup;

namespace {

// Statement whose first column SEL feeds the tick column of the multi-selection grid, followed by
// ID and NOME.
const QString kSelecao = QStringLiteral("SELECT 0 SEL, ID, NOME FROM ORVEK_PEC.PRODUTO");

// Ten result columns, C1 .. C<n>, then more as asked.
QString colunas(int n, const QString& depois = {})
{
    QStringList itens;
    for (int i = 1; i <= n; ++i)
        itens << QStringLiteral("ID C%1").arg(i);
    if (!depois.isEmpty())
        itens << depois;
    // For n = 2 and depois "ATIVO" this yields SELECT ID C1, ID C2, ATIVO FROM ORVEK_PEC.PRODUTO;
    // every Ci repeats the ID value.
    return QStringLiteral("SELECT %1 FROM ORVEK_PEC.PRODUTO").arg(itens.join(QStringLiteral(", ")));
}

} // namespace

class tst_PesquisaGlobal7Report : public QObject {
    Q_OBJECT

    std::unique_ptr<BasePesquisa> m_base;
    std::unique_ptr<TF_PesquisaGlobal7Report> m_dlg;
    QStringList m_erros;
    // Texts of the message boxes caught by clicaSituacao, cleared by init for each test function.
    QStringList m_mensagens;

    QList<int> ids()
    {
        QList<int> lista;
        const int id = m_dlg->cdsMain.fieldByName(QStringLiteral("ID")).index();
        for (const QVariantList& row : m_dlg->cdsMain.rows())
            lista << row.value(id).toInt();
        return lista;
    }

    // Clicks a state box; a message box it raises is read and closed.
    void clicaSituacao(QCheckBox* caixa)
    {
        // The timer is queued before the click because a modal message box would block inside the
        // click. The zero-delay callback runs in that modal loop, records the text and accepts the
        // box so the click returns. With no box open it does nothing.
        QTimer::singleShot(0, this, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_mensagens << m->text();
                m->accept();
            }
        });
        QTest::mouseClick(caixa, Qt::LeftButton);
        // Activation goes back to the dialog so that later key presses reach it after a message
        // box has taken focus.
        QApplication::setActiveWindow(m_dlg.get());
    }

    void clicaMarca(int row)
    {
        GradeDados* grade = m_dlg->cxGrid1;
        QStyleOptionViewItem opcao;
        opcao.initFrom(grade->viewport());
        opcao.rect = grade->visualRect(grade->model()->index(row, TF_PesquisaGlobal7Report::grdColunSelecionado));
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        // The click must land on the check indicator itself, so its rectangle is asked from the
        // style with HasCheckIndicator set; a click elsewhere in the cell does not toggle the
        // item.
        const QRect marca = grade->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, grade);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, marca.center());
    }

    QPoint centroDaCelula(int row, int coluna)
    {
        return m_dlg->cxGrid1->visualRect(m_dlg->cxGrid1->model()->index(row, coluna)).center();
    }

    // A failed QVERIFY or QCOMPARE here returns only from this helper, and the calling test goes
    // on.
    void exigeRegistroLimpo()
    {
        const TParametrosPesquisa& p = m_dlg->parametrosPesquisa;
        QVERIFY(p.Sql.isEmpty() && p.nomeCampoAtivo.isEmpty() && !p.utilizaMultiplasSelecao);
        QCOMPARE(p.DefaultField.toInt(), 2);
        QCOMPARE(p.DefaultOperator.toInt(), 3);
        QCOMPARE(p.ResultField.toInt(), 1);
    }

private slots:
    void initTestCase()
    {
        m_base = std::make_unique<BasePesquisa>();
        r01::ui::ErrorDisplay::setHook([this](const QString& text) { m_erros << text; });
    }

    void init()
    {
        m_dlg = std::make_unique<TF_PesquisaGlobal7Report>(m_base->conexao());
        m_erros.clear();
        m_mensagens.clear();
    }

    void cleanup() { m_dlg.reset(); }

    // cliques lists the state boxes clicked in order, faixa whether the pnlAtivo strip shows, and
    // ultimaLinha the last statement line, which carries the state condition.
    void stateBoxes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("nomeCampoAtivo");
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<bool>("faixa");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<QString>("ultimaLinha");
        QTest::addColumn<bool>("mensagem");
        const QString semFlag = QStringLiteral("SELECT ID, CODIGO, NOME FROM ORVEK_PEC.PRODUTO");
        // kProdutos has ATIVO, so only the active IDs 1, 2, 4 and 6 show at first.
        QTest::newRow("ATIVO in the statement: active rows only at show")
            << BasePesquisa::kProdutos << "" << QStringList{} << true << QList<int>{1, 2, 4, 6} << " AND ATIVO = 1"
            << false;
        // Ticking Inativos and then unticking Ativos leaves the inactive IDs 3 and 5 under ATIVO =
        // 0.
        QTest::newRow("only inactive rows") << BasePesquisa::kProdutos << "" << QStringList{"inativos", "ativos"} << true
                                            << QList<int>{3, 5} << " AND ATIVO = 0" << false;
        QTest::newRow("both boxes: no state condition")
            << BasePesquisa::kProdutos << "" << QStringList{"inativos"} << true << QList<int>{1, 2, 3, 4, 5, 6} << ""
            << false;
        // Unticking the only ticked box raises the message and keeps the active-only condition.
        QTest::newRow("unchecking the last box: message, rows unchanged")
            << BasePesquisa::kProdutos << "" << QStringList{"ativos"} << true << QList<int>{1, 2, 4, 6}
            << " AND ATIVO = 1" << true;
        // A flag name given in lower case is written into the condition as given.
        QTest::newRow("flag name in lower case still filters")
            << BasePesquisa::kProdutos << "ativo" << QStringList{} << true << QList<int>{1, 2, 4, 6}
            << " AND ativo = 1" << false;
        // Without a flag column the statement ends at the ORDER BY marker line and no state
        // condition is added.
        QTest::newRow("no flag column: no strip, no state condition")
            << semFlag << "" << QStringList{} << false << QList<int>{1, 2, 3, 4, 5, 6} << "/* Clausula ORDER BY */"
            << false;
    }

    void stateBoxes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, nomeCampoAtivo);
        QFETCH(QStringList, cliques);
        QFETCH(bool, faixa);
        QFETCH(QString, ultimaLinha);
        QFETCH(bool, mensagem);
        // The record is filled before Open, which reads it and resets it.
        m_dlg->parametrosPesquisa.Sql = sql;
        m_dlg->parametrosPesquisa.nomeCampoAtivo = nomeCampoAtivo;
        quandoAberto(m_dlg.get(), [&] {
            QCOMPARE(!m_dlg->pnlAtivo->isHidden(), faixa);
            for (const QString& c : cliques)
                clicaSituacao(c == QLatin1String("ativos") ? m_dlg->chkAtivos : m_dlg->chkInativos);
            QTEST(ids(), "linhas");
            QCOMPARE(m_dlg->query.sql().last(), ultimaLinha);
            QCOMPARE(m_mensagens,
                     mensagem ? QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")}
                              : QStringList{});
            tecla(Qt::Key_Escape);
        });
        // Escape makes Open return no list.
        QVERIFY(!m_dlg->Open());
        QVERIFY(m_erros.isEmpty());
        exigeRegistroLimpo();
    }

    void lowerCaseFlagNameStaysInTheFieldBox()
    {
        m_dlg->parametrosPesquisa.Sql = BasePesquisa::kProdutos;
        m_dlg->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ativo");
        // The lower-case flag name still leaves ATIVO in the field box as its fourth item, which
        // DefaultField 4 selects.
        m_dlg->parametrosPesquisa.DefaultField = 4;
        quandoAberto(m_dlg.get(), [&] {
            QCOMPARE(m_dlg->ComboBox1->count(), 4);
            QCOMPARE(m_dlg->ComboBox1->currentText(), QStringLiteral("ATIVO"));
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open();
    }

    // passos holds step names, optionally followed by a space and a row number, and the body
    // carries them out in order; resultado is the list of returned IDs.
    void multiSelection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<bool>("nenhum");
        QTest::addColumn<QStringList>("resultado");
        // When the result has a single row, its ID is returned without any tick.
        QTest::newRow("one row is returned even when not ticked")
            << kSelecao + " WHERE ID = 3" << QStringList{"ok"} << false << QStringList{"3"};
        // With several rows and nothing ticked, OK returns an empty list rather than none.
        QTest::newRow("several rows, none ticked: an empty list")
            << kSelecao << QStringList{"ok"} << false << QStringList{};
        // Ticking rows 3 and then 0 returns IDs 1 and 4 in result order, not click order.
        QTest::newRow("ticked rows in result order")
            << kSelecao << QStringList{"marca 3", "marca 0", "ok"} << false << QStringList{"1", "4"};
        QTest::newRow("unticking a row leaves it out")
            << kSelecao << QStringList{"marca 3", "marca 0", "marca 3", "ok"} << false << QStringList{"1"};
        // Row 1 is ticked by a click, and the double-click on row 4 ticks it as well and confirms,
        // giving IDs 2 and 5.
        QTest::newRow("double-click ticks its row and confirms")
            << kSelecao << QStringList{"marca 1", "duplo 4"} << false << QStringList{"2", "5"};
        QTest::newRow("select all") << kSelecao << QStringList{"todos", "ok"} << false
                                    << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("clear all") << kSelecao << QStringList{"todos", "nenhum", "ok"} << false << QStringList{};
        // Rows 0 and 5 are ticked and then inverted, which leaves rows 1 to 4, IDs 2 to 5.
        QTest::newRow("invert") << kSelecao << QStringList{"marca 0", "marca 5", "inverte", "ok"} << false
                                << QStringList{"2", "3", "4", "5"};
        QTest::newRow("a new search reloads the rows and loses the ticks")
            << kSelecao << QStringList{"marca 0", "busca", "ok"} << false << QStringList{};
        // nenhum marks the case where Open must return no list at all.
        QTest::newRow("ticks made then Esc: none") << kSelecao << QStringList{"marca 0", "esc"} << true
                                                   << QStringList{};
    }

    void multiSelection()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, passos);
        QFETCH(bool, nenhum);
        m_dlg->parametrosPesquisa.Sql = sql;
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = true;
        quandoAberto(m_dlg.get(), [&] {
            QVERIFY(!m_dlg->pnlMultiplasSelecao->isHidden());
            QVERIFY(!m_dlg->cxGrid1->isColumnHidden(TF_PesquisaGlobal7Report::grdColunSelecionado));
            for (const QString& passo : passos) {
                const QStringList partes = passo.split(u' ');
                // Steps without a number give an empty second part, so row is 0 for them.
                const int row = partes.value(1).toInt();
                if (partes[0] == QLatin1String("marca"))
                    clicaMarca(row);
                else if (partes[0] == QLatin1String("duplo")) {
                    // The single click makes the row current before the double-click on its NOME
                    // cell.
                    QTest::mouseClick(m_dlg->cxGrid1->viewport(), Qt::LeftButton, {}, centroDaCelula(row, 2));
                    QTest::mouseDClick(m_dlg->cxGrid1->viewport(), Qt::LeftButton, {}, centroDaCelula(row, 2));
                }
                else if (partes[0] == QLatin1String("todos"))
                    QTest::mouseClick(m_dlg->b_SelecionarTodos, Qt::LeftButton);
                else if (partes[0] == QLatin1String("nenhum"))
                    QTest::mouseClick(m_dlg->b_DesmarcarTodos, Qt::LeftButton);
                else if (partes[0] == QLatin1String("inverte"))
                    QTest::mouseClick(m_dlg->b_InverterSelecao, Qt::LeftButton);
                else if (partes[0] == QLatin1String("busca")) {
                    m_dlg->Word_Search->setFocus();
                    tecla(Qt::Key_Return);
                } else if (partes[0] == QLatin1String("esc"))
                    tecla(Qt::Key_Escape);
                else
                    QTest::mouseClick(m_dlg->B_OK, Qt::LeftButton);
            }
        });
        const std::optional<QStringList> lista = m_dlg->Open();
        QCOMPARE(!lista, nenhum);
        if (lista)
            QTEST(*lista, "resultado");
        QVERIFY(m_erros.isEmpty());
        exigeRegistroLimpo();
    }

    // The state buttons edited the rows one by one through the dataset: every row became
    // current in turn and announced its own change, which froze the dialog at 100k rows.
    void stateButtonsChangeTheGridOnce_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QList<bool>>("marcas");
        QTest::newRow("tick all edited every row") << "todos" << QList<bool>(6, true);
        QTest::newRow("untick all edited every row") << "nenhum" << QList<bool>(6, false);
        // Row 0 is ticked before the button, so inverting leaves it the only unticked row.
        QTest::newRow("invert edited every row") << "inverte" << QList<bool>{false, true, true, true, true, true};
    }
    void stateButtonsChangeTheGridOnce()
    {
        QFETCH(QString, botao);
        QFETCH(QList<bool>, marcas);
        m_dlg->parametrosPesquisa.Sql = kSelecao;
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = true;
        quandoAberto(m_dlg.get(), [&] {
            clicaMarca(0);
            // Row 3 is made current so the test can confirm that the button leaves the current row
            // where it was.
            m_dlg->cdsMain.setRecNo(3);
            QAbstractItemModel* grade = m_dlg->cxGrid1->model();
            QSignalSpy mudancas(grade, &QAbstractItemModel::dataChanged);
            QSignalSpy recargas(grade, &QAbstractItemModel::modelReset);
            QSignalSpy movimentos(&m_dlg->DataSource1, &r01::data::DataSource::currentRowChanged);
            QToolButton* botoes[] = {m_dlg->b_SelecionarTodos, m_dlg->b_DesmarcarTodos, m_dlg->b_InverterSelecao};
            QTest::mouseClick(botoes[botao == QLatin1String("todos") ? 0 : botao == QLatin1String("nenhum") ? 1 : 2],
                              Qt::LeftButton);
            // The whole change must reach the view as one dataChanged or one modelReset, with no
            // current-row moves.
            QCOMPARE(mudancas.size() + recargas.size(), 1);
            QCOMPARE(movimentos.size(), 0);
            QCOMPARE(m_dlg->cdsMain.recNo(), 3);
            QList<bool> vistas;
            for (int row = 0; row < grade->rowCount(); ++row)
                vistas << (grade->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
            QCOMPARE(vistas, marcas);
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open();
        QVERIFY(m_erros.isEmpty());
    }

    // The one shared instance serves one caller after another: what the first user left in
    // the state boxes is reset at the next show, the field box never offers SEL, and a
    // state box that leaves a single row does not confirm it.
    void oneDialogAcrossTwoOpenings()
    {
        // The statement carries both SEL and ATIVO, so the tick column and the state strip are
        // both in use.
        const QString sql = QStringLiteral("SELECT 0 SEL, ID, NOME, ATIVO FROM ORVEK_PEC.PRODUTO");
        m_dlg->parametrosPesquisa.Sql = sql;
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = true;
        quandoAberto(m_dlg.get(), [&] {
            clicaSituacao(m_dlg->chkInativos);
            clicaSituacao(m_dlg->chkAtivos);
            QCOMPARE(ids(), (QList<int>{3, 5}));
            tecla(Qt::Key_Escape);
        });
        QVERIFY(!m_dlg->Open());

        m_dlg->parametrosPesquisa.Sql = sql + QStringLiteral(" WHERE ID IN (1, 2, 3)");
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = true;
        quandoAberto(m_dlg.get(), [&] {
            // At the second show the boxes are back to Ativos only, so inactive ID 3 is left out
            // of 1, 2, 3.
            QVERIFY(m_dlg->chkAtivos->isChecked() && !m_dlg->chkInativos->isChecked());
            QCOMPARE(ids(), (QList<int>{1, 2}));
            QStringList campos;
            for (int i = 0; i < m_dlg->ComboBox1->count(); ++i)
                campos << m_dlg->ComboBox1->itemText(i);
            // The field box lists ID and NOME only, without SEL.
            QCOMPARE(campos, (QStringList{"ID", "NOME"}));
            clicaSituacao(m_dlg->chkInativos);
            clicaSituacao(m_dlg->chkAtivos);
            // Switching to inactive leaves the single row with ID 3, and the dialog must stay
            // visible because a state change does not confirm.
            QCOMPARE(ids(), QList<int>{3});
            QVERIFY(m_dlg->isVisible());
            tecla(Qt::Key_Escape);
        });
        QVERIFY(!m_dlg->Open());
        QVERIFY(m_mensagens.isEmpty());
        QVERIFY(m_erros.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void searchAtShowDoesNotConfirmButAUserSearchDoes()
    {
        // The search run at show finds one row but leaves the dialog open, with focus in
        // Word_Search.
        m_dlg->parametrosPesquisa.Sql = QStringLiteral("SELECT ID, NOME FROM ORVEK_PEC.PRODUTO WHERE ID = 3");
        m_dlg->ResultField = 1;
        quandoAberto(m_dlg.get(), [&] {
            QCOMPARE(m_dlg->cdsMain.recordCount(), 1);
            QCOMPARE(QApplication::focusWidget(), m_dlg->Word_Search);
            tecla(Qt::Key_Return);
        });
        // Only the Enter confirms, and ResultField 1 returns NOME of this two-column statement.
        QCOMPARE(m_dlg->Open(), QStringList{QStringLiteral("Vaca Leiteira")});
        // Open resets the record but leaves ResultField as the caller set it.
        QCOMPARE(m_dlg->ResultField, 1);
    }

    // abre marks the one case that shows the dialog and confirms. In every other case Open returns
    // no list, and the record must still be reset.
    void failuresAreAbsorbed_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<QVariant>("defaultField");
        QTest::addColumn<int>("resultField");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<QString>("nomeCampoAtivo");
        // Eleven display columns are more than the grid takes.
        QTest::newRow("more columns than the grid takes") << colunas(11) << false << QVariant(2) << 0 << false << "";
        QTest::newRow("more columns than the grid takes, selecting")
            << colunas(11, "0 SEL") << true << QVariant(2) << 0 << false << "";
        QTest::newRow("default position that is not a number") << BasePesquisa::kProdutos << false << QVariant("x")
                                                              << 0 << false << "";
        QTest::newRow("record left empty by the caller") << QString() << false << QVariant(2) << 0 << false << "";
        QTest::newRow("statement the database rejects")
            << "SELECT NADA FROM ORVEK_PEC.PRODUTO" << false << QVariant(2) << 0 << false << "";
        // Column 9 is outside kProdutos, so confirming returns the list built up to the failure,
        // empty here.
        QTest::newRow("returned column outside the result: the list built so far")
            << BasePesquisa::kProdutos << false << QVariant(2) << 9 << true << "";
        // The flag column is written unquoted: anything but a plain name is refused, and said.
        QTest::newRow("flag column that would add SQL: refused before anything runs")
            << BasePesquisa::kProdutos << false << QVariant(2) << 0 << false << "ATIVO = 1 OR 1";
        // A flag name starting with a digit is refused even though it holds no operator.
        QTest::newRow("flag column starting with a digit: refused")
            << BasePesquisa::kProdutos << false << QVariant(2) << 0 << false << "1ATIVO";
    }

    void failuresAreAbsorbed()
    {
        QFETCH(QString, sql);
        QFETCH(bool, multipla);
        QFETCH(QVariant, defaultField);
        QFETCH(int, resultField);
        QFETCH(bool, abre);
        QFETCH(QString, nomeCampoAtivo);
        m_dlg->parametrosPesquisa.Sql = sql;
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        m_dlg->parametrosPesquisa.DefaultField = defaultField;
        m_dlg->parametrosPesquisa.nomeCampoAtivo = nomeCampoAtivo;
        m_dlg->ResultField = resultField;
        if (abre)
            quandoAberto(m_dlg.get(), [&] { QTest::mouseClick(m_dlg->B_OK, Qt::LeftButton); });
        else if (!nomeCampoAtivo.isEmpty())
            quandoAberto(m_dlg.get(), [&] { tecla(Qt::Key_Escape); });
        const std::optional<QStringList> lista = m_dlg->Open();
        QCOMPARE(bool(lista), abre);
        if (lista)
            QVERIFY(lista->isEmpty());
        exigeRegistroLimpo();
        // ResultField keeps the caller's value after a failure.
        QCOMPARE(m_dlg->ResultField, resultField);
        if (!nomeCampoAtivo.isEmpty()) {
            // A refused flag name leaves the statement empty and reports exactly one error that
            // mentions a plain identifier.
            QVERIFY(m_dlg->query.sql().isEmpty());
            QCOMPARE(m_erros.size(), 1);
            QVERIFY2(m_erros.constFirst().contains(QStringLiteral("plain identifier")), qPrintable(m_erros.constFirst()));
        }
    }

    // visiveis are the grid columns left visible, titulos their header texts, and ajuste the
    // resize mode expected on column 1.
    void gridColumnsFollowTheResult_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<QList<int>>("visiveis");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<int>("ajuste");
        // Three display columns stretch to fill the grid.
        QTest::newRow("three entries stretch to the grid")
            << "SELECT ID, CODIGO, NOME FROM ORVEK_PEC.PRODUTO" << false << QList<int>{1, 2, 3}
            << QStringList{"ID", "CODIGO", "NOME"} << int(QHeaderView::Stretch);
        // kProdutos's ATIVO takes no visible column, so three remain and still stretch.
        QTest::newRow("the flag entry leaves the count")
            << BasePesquisa::kProdutos << false << QList<int>{1, 2, 3} << QStringList{"ID", "CODIGO", "NOME"}
            << int(QHeaderView::Stretch);
        // The tick column counts as a display column, so column 1 switches to the Interactive mode
        // and column 0 shows with an empty title.
        QTest::newRow("the selection entry counts: sized to content")
            << "SELECT 0 SEL, ID, CODIGO, NOME FROM ORVEK_PEC.PRODUTO" << true << QList<int>{0, 1, 2, 3}
            << QStringList{"", "ID", "CODIGO", "NOME"} << int(QHeaderView::Interactive);
        // Nine C columns fill grid columns 1 to 9, and ATIVO lands in the grdAtivo column, whose
        // value the body reads back as the text 1.
        QTest::newRow("nine display columns: the flag lands on its own column")
            << colunas(9, "ATIVO") << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
            << QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"} << int(QHeaderView::Interactive);
    }

    void gridColumnsFollowTheResult()
    {
        QFETCH(QString, sql);
        QFETCH(bool, multipla);
        QFETCH(QList<int>, visiveis);
        QFETCH(int, ajuste);
        // A first call with fewer columns must not leave any of these hidden.
        m_dlg->parametrosPesquisa.Sql = QStringLiteral("SELECT ID FROM ORVEK_PEC.PRODUTO");
        quandoAberto(m_dlg.get(), [&] { tecla(Qt::Key_Escape); });
        // Open runs once with a single column before the statement under test is set.
        m_dlg->Open();

        m_dlg->parametrosPesquisa.Sql = sql;
        m_dlg->parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        quandoAberto(m_dlg.get(), [&] {
            QList<int> vistas;
            QStringList titulos;
            // Only the grid's fixed columns are scanned, and each visible one adds its index and
            // its header text.
            for (int c = 0; c < ColunasFixas::kColunas; ++c) {
                if (m_dlg->cxGrid1->isColumnHidden(c))
                    continue;
                vistas << c;
                titulos << m_dlg->cxGrid1DBTableView1->headerData(c, Qt::Horizontal).toString();
            }
            QCOMPARE(vistas, visiveis);
            QTEST(titulos, "titulos");
            QCOMPARE(int(m_dlg->cxGrid1->horizontalHeader()->sectionResizeMode(1)), ajuste);
            // Column 1 must be at least 50 pixels wide in either resize mode.
            QVERIFY(m_dlg->cxGrid1->columnWidth(1) >= 50);
            if (sql.contains(QLatin1String("ATIVO")))
                QCOMPARE(m_dlg->cxGrid1DBTableView1->data(
                             m_dlg->cxGrid1DBTableView1->index(2, TF_PesquisaGlobal7Report::grdAtivo)),
                         QVariant(QStringLiteral("1")));
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open();
    }

    void cellColours_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("inativoVermelho");
        // kProdutos has ATIVO, so the state filter is in use and inactive rows show in red once
        // Inativos is ticked.
        QTest::newRow("state filter in use: inactive rows in red") << BasePesquisa::kProdutos << true;
        QTest::newRow("no flag column: every row in black")
            << "SELECT ID, NOME, CODIGO FROM ORVEK_PEC.PRODUTO" << false;
    }

    void cellColours()
    {
        QFETCH(QString, sql);
        QFETCH(bool, inativoVermelho);
        m_dlg->parametrosPesquisa.Sql = sql;
        quandoAberto(m_dlg.get(), [&] {
            if (inativoVermelho)
                clicaSituacao(m_dlg->chkInativos);
            // The viewport is grabbed once, after the click, and every colour check reads that
            // image.
            const QImage tela = m_dlg->cxGrid1->viewport()->grab().toImage();
            // Whether some pixel of the row's name cell is near the colour (text is anti-aliased).
            auto tem = [&](int row, QColor cor) {
                const QRect r = m_dlg->cxGrid1->visualRect(m_dlg->cxGrid1->model()->index(row, 2));
                for (int x = r.left() + 1; x < r.right(); ++x) {
                    for (int y = r.top() + 1; y < r.bottom(); ++y) {
                        const QColor p = tela.pixelColor(x, y);
                        // A pixel matches when the summed channel differences stay under 40; for
                        // example (250, 20, 20) against red gives 5 + 20 + 20 = 45, which is no
                        // match.
                        if (qAbs(p.red() - cor.red()) + qAbs(p.green() - cor.green()) + qAbs(p.blue() - cor.blue()) < 40)
                            return true;
                    }
                }
                return false;
            };
            // Row 0 must show both the colour (10, 36, 106) and white.
            QVERIFY(tem(0, QColor(10, 36, 106)) && tem(0, Qt::white));
            QCOMPARE(tem(2, Qt::red), inativoVermelho); // Vaca Leiteira, inactive
            // Row 1 holds an active product, drawn in black and never in red.
            QVERIFY(tem(1, Qt::black) && !tem(1, Qt::red));
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open();
    }
};

// Expands to a main that creates the QApplication the grid and the message boxes need and runs
// every private slot.
QTEST_MAIN(tst_PesquisaGlobal7Report)
#include "tst_PesquisaGlobal7Report.moc"
