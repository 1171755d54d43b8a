/*
 * Exercises the TF_PesquisaGlobal7 lookup dialog with simulated mouse and keyboard input against
 * the product table that BasePesquisa provides. Each test function hands its interaction steps to
 * quandoAberto and then calls Open. It then checks the returned value, the hidden grid columns,
 * the combo contents, the focused widget and the lines of query.sql(). Each set of steps ends with
 * a key or click that closes the dialog. init builds a fresh dialog for every test function, and
 * the ErrorDisplay hook collects error texts into m_erros instead of showing them. Data-driven
 * tests pair a _data method that fills QTest columns with a body that fetches those columns by
 * name.
 */
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/GradeDados.h"
#include "platform/core/Error.h"
#include "platform/ui/ErrorDisplay.h"
#include "support/BasePesquisa.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace r01::lookup;

namespace {

// Selects the input that starts a search in pesquisa: Enter in the search box, the F3 key, or a
// click on B_Localiza.
enum class Gatilho { EnterNaBusca, F3, BotaoLocaliza };

// Marker line that the dialog puts in query.sql() just before the WHERE line; the expected
// statements compare it verbatim.
QString marcadorWhere()
{
    return QStringLiteral("/* Clausula WHERE */");
}

// Marker line that comes just before the ORDER BY line in query.sql().
QString marcadorOrderBy()
{
    return QStringLiteral("/* Clausula ORDER BY */");
}

} // namespace

// m_base lives for the whole run, m_dlg is rebuilt by init and dropped by cleanup for each test
// function, and m_erros gathers the error texts of one test function.
class tst_PesquisaGlobal7 : public QObject {
    Q_OBJECT

    std::unique_ptr<BasePesquisa> m_base;
    std::unique_ptr<TF_PesquisaGlobal7> m_dlg;
    QStringList m_erros;

    // Looks a radio button up by object name; the tests use RadioMaiuscula, RadioMinuscula and
    // RadioIdentico.
    QRadioButton* radio(const QString& nome) { return m_dlg->findChild<QRadioButton*>(nome); }

    void clicaTitulo(int coluna)
    {
        QHeaderView* titulos = m_dlg->DBGrid1->horizontalHeader();
        // Clicks 4 pixels right of the column's left edge in viewport coordinates, halfway down
        // the header, so the click lands on that section's title.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 4, titulos->height() / 2));
    }

    // The ID column of the rows now in the result, in their order.
    QList<int> ids()
    {
        QList<int> lista;
        // The ID position is looked up by name, so the list stays right whatever the column order
        // of the statement.
        const int id = m_dlg->cdsMain.fieldByName(QStringLiteral("ID")).index();
        for (const QVariantList& row : m_dlg->cdsMain.rows())
            lista << row.value(id).toInt();
        return lista;
    }

    // Runs one search the way a user would: picks the case box, focuses Word_Search, types texto
    // and fires the chosen trigger.
    void pesquisa(const QString& texto, const QString& caixa, Gatilho gatilho)
    {
        QTest::mouseClick(radio(caixa), Qt::LeftButton);
        m_dlg->Word_Search->setFocus();
        // Selecting all first makes the typed text replace what an earlier search left, instead of
        // adding to it.
        m_dlg->Word_Search->selectAll();
        digita(m_dlg->Word_Search, texto);
        switch (gatilho) {
        case Gatilho::EnterNaBusca: tecla(Qt::Key_Return); break;
        case Gatilho::F3: tecla(Qt::Key_F3); break;
        case Gatilho::BotaoLocaliza: QTest::mouseClick(m_dlg->B_Localiza, Qt::LeftButton); break;
        }
    }

private slots:
    void initTestCase()
    {
        m_base = std::make_unique<BasePesquisa>();
        // The hook keeps each error text, so tests can count and read errors rather than face a
        // blocking display.
        r01::ui::ErrorDisplay::setHook([this](const QString& text) { m_erros << text; });
    }

    void init()
    {
        m_dlg = std::make_unique<TF_PesquisaGlobal7>(m_base->conexao());
        // Errors from an earlier test function must not count against this one.
        m_erros.clear();
    }

    void cleanup() { m_dlg.reset(); }

    // Columns hold the statement, the default and result positions passed to Open, the grid
    // columns expected hidden, the combo items, the chosen item and the returned text. Positions
    // are 1-based and count ROWID. In the first row ROWID is position 1, so resultField 2 is ID
    // (value 2) and defaultField 3 is NOME.
    void rowidColumnsCountButStayOutOfSight_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("defaultField");
        QTest::addColumn<int>("resultField");
        QTest::addColumn<QList<int>>("ocultas");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("resultado");
        const QString umaRowid = QStringLiteral("SELECT ROWID, ID, NOME FROM ORVEK_PEC.PRODUTO WHERE ID = 2");
        QTest::newRow("rowid counted in the result and default positions")
            << umaRowid << 3 << 2 << QList<int>{0} << QStringList{"ID", "NOME"} << "NOME" << "2";
        // defaultField 1 points at the hidden ROWID column, so no field is chosen, while
        // resultField 3 still returns NOME.
        QTest::newRow("default on the rowid column chooses nothing")
            << umaRowid << 1 << 3 << QList<int>{0} << QStringList{"ID", "NOME"} << "" << "Boi Magro";
        QTest::newRow("rowid column last, in lower case")
            << "SELECT ID, NOME, ROWID \"rowid\" FROM ORVEK_PEC.PRODUTO WHERE ID = 2" << 2 << 3 << QList<int>{2}
            << QStringList{"ID", "NOME"} << "NOME" << "2";
        // kProdutos has the columns ID, CODIGO, NOME and ATIVO. defaultField 2 selects CODIGO, and
        // resultField 3 returns NOME of the first row.
        QTest::newRow("no rowid column") << BasePesquisa::kProdutos << 2 << 3 << QList<int>{}
                                         << QStringList{"ID", "CODIGO", "NOME", "ATIVO"} << "CODIGO" << "Boi Gordo";
    }

    void rowidColumnsCountButStayOutOfSight()
    {
        QFETCH(QString, sql);
        QFETCH(int, defaultField);
        QFETCH(int, resultField);
        QFETCH(QList<int>, ocultas);
        QFETCH(QStringList, campos);
        QFETCH(QString, escolhido);
        quandoAberto(m_dlg.get(), [&] {
            QList<int> vistas;
            // Every model column is scanned, so an unexpected hidden column and a visible ROWID
            // both fail the comparison.
            for (int c = 0; c < m_dlg->DataSource1.columnCount(); ++c) {
                if (m_dlg->DBGrid1->isColumnHidden(c))
                    vistas << c;
            }
            QCOMPARE(vistas, ocultas);
            // The current cell must not sit on a hidden column, or keyboard moves would act on an
            // invisible cell.
            QVERIFY(!m_dlg->DBGrid1->isColumnHidden(m_dlg->DBGrid1->currentIndex().column()));
            QStringList itens;
            for (int i = 0; i < m_dlg->ComboBox1->count(); ++i)
                itens << m_dlg->ComboBox1->itemText(i);
            QCOMPARE(itens, campos);
            QCOMPARE(m_dlg->ComboBox1->currentText(), escolhido);
            // ComboBox2 shows Contendo because 3 is the operator argument given to Open below.
            QCOMPARE(m_dlg->ComboBox2->currentText(), QStringLiteral("Contendo"));
            m_dlg->DBGrid1->setFocus();
            // Enter in the grid confirms the current row.
            tecla(Qt::Key_Return);
        });
        const QVariant valor = m_dlg->Open(sql, resultField, defaultField, 3, pgWordSearch, {});
        QTEST(valor.toString(), "resultado");
        // The result set is closed again once Open has returned.
        QVERIFY(!m_dlg->cdsMain.isActive());
    }

    // fechaCom is the ID that Open must return when a search finds one row and confirms it, or 0
    // when the dialog stays open. In the 0 case, linhas and foco give the row count and the object
    // name of the focused widget.
    void searchOutcome_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("operador");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<Gatilho>("gatilho");
        QTest::addColumn<int>("fechaCom");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("foco");
        const QString mai = QStringLiteral("RadioMaiuscula");
        const QString min = QStringLiteral("RadioMinuscula");
        const QString ide = QStringLiteral("RadioIdentico");
        // Operator numbers as Open takes them: 1 starts with, 3 contains, 4 equals.
        const int contendo = 3, iniciado = 1, igual = 4;
        // "magro", upper-cased and used with contains, matches only ID 2, so the dialog closes at
        // once and returns 2.
        QTest::newRow("one row found confirms it at once")
            << "magro" << contendo << mai << Gatilho::EnterNaBusca << 2 << 0 << "";
        QTest::newRow("one row found by the button") << "gordo" << contendo << mai << Gatilho::BotaoLocaliza << 1 << 0 << "";
        QTest::newRow("many rows stay on the first, focus kept in the search box")
            << "boi" << contendo << mai << Gatilho::EnterNaBusca << 0 << 2 << "Word_Search";
        QTest::newRow("many rows by F3") << "boi" << contendo << mai << Gatilho::F3 << 0 << 2 << "Word_Search";
        QTest::newRow("no row leaves an empty grid and the focus in the grid")
            << "zzz" << contendo << mai << Gatilho::EnterNaBusca << 0 << 0 << "DBGrid1";
        // An empty text still runs the search; starts with an empty value matches all six
        // products.
        QTest::newRow("empty search by Enter runs with an empty value")
            << "" << iniciado << mai << Gatilho::EnterNaBusca << 0 << 6 << "Word_Search";
        QTest::newRow("empty search by F3 runs with an empty value")
            << "" << iniciado << mai << Gatilho::F3 << 0 << 6 << "Word_Search";
        QTest::newRow("accented text folded up as the database folds the column")
            << "ação" << contendo << mai << Gatilho::EnterNaBusca << 4 << 0 << "";
        QTest::newRow("lower case folds both sides") << "VACA" << contendo << min << Gatilho::EnterNaBusca << 3 << 0 << "";
        // The identical case compares "boi" unfolded, so no name matches and focus moves to the
        // grid.
        QTest::newRow("identical compares as typed") << "boi" << contendo << ide << Gatilho::EnterNaBusca << 0 << 0
                                                     << "DBGrid1";
        // The typed _ stays the LIKE one-character wildcard, so starts with n_vilho matches ID 6
        // under upper-case folding.
        QTest::newRow("typed underscore matches one character")
            << "n_vilho" << iniciado << mai << Gatilho::EnterNaBusca << 6 << 0 << "";
        QTest::newRow("comparison operator") << "Novilho" << igual << ide << Gatilho::EnterNaBusca << 6 << 0 << "";
    }

    void searchOutcome()
    {
        QFETCH(QString, texto);
        QFETCH(int, operador);
        QFETCH(QString, caixa);
        QFETCH(Gatilho, gatilho);
        QFETCH(int, fechaCom);
        QFETCH(int, linhas);
        QFETCH(QString, foco);
        quandoAberto(m_dlg.get(), [&] {
            pesquisa(texto, caixa, gatilho);
            // A search that confirms a single row has already closed the dialog, so there is
            // nothing left to check or close.
            if (fechaCom)
                return;
            QCOMPARE(m_dlg->cdsMain.recordCount(), linhas);
            // The current row is 0 when rows were found and -1 for an empty result.
            QCOMPARE(m_dlg->DataSource1.currentRow(), linhas ? 0 : -1);
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
            tecla(Qt::Key_Escape);
        });
        // resultField 1 returns ID, and defaultField 3 makes NOME the searched column.
        const QVariant valor = m_dlg->Open(BasePesquisa::kProdutos, 1, 3, operador, pgWordSearch, {});
        if (fechaCom)
            QCOMPARE(valor.toInt(), fechaCom);
        else
            QVERIFY(valor.isNull());
        QVERIFY(m_erros.isEmpty());
        // Any wait cursor set during the search must have been restored.
        QVERIFY(!QApplication::overrideCursor());
    }

    void enterInTheSearchBoxSearchesOnce()
    {
        quandoAberto(m_dlg.get(), [&] {
            // Closing and reopening the result set each reset the model once. A count above 2
            // would mean that the same Enter ran the search more than once.
            QSignalSpy aberturas(&m_dlg->DataSource1, &QAbstractItemModel::modelReset);
            digita(m_dlg->Word_Search, QStringLiteral("boi"));
            tecla(Qt::Key_Return);
            QCOMPARE(aberturas.count(), 2); // closed once, opened once
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open(BasePesquisa::kProdutos, 1, 3, 3, pgWordSearch, {});
    }

    // como names the way of leaving the dialog; estilo is stored as int and cast back to pgStyle
    // in the body.
    void closingWithoutConfirmingReturnsNull_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("como");
        QTest::newRow("Esc in the search box") << int(pgWordSearch) << "esc";
        QTest::newRow("Esc in the grid") << int(pgWordSearch) << "esc grid";
        QTest::newRow("Esc in a list-only dialog") << int(pgSingle) << "esc";
        QTest::newRow("the window's close box") << int(pgWordSearch) << "close";
        QTest::newRow("the cancel button") << int(pgWordSearch) << "cancela";
    }

    void closingWithoutConfirmingReturnsNull()
    {
        QFETCH(int, estilo);
        QFETCH(QString, como);
        quandoAberto(m_dlg.get(), [&] {
            if (como == QLatin1String("esc grid"))
                m_dlg->DBGrid1->setFocus();
            if (como.startsWith(QLatin1String("esc")))
                tecla(Qt::Key_Escape);
            else if (como == QLatin1String("close"))
                m_dlg->close();
            else
                QTest::mouseClick(m_dlg->B_Cancela, Qt::LeftButton);
        });
        // Every way of closing without confirming makes Open return a null QVariant.
        QVERIFY(m_dlg->Open(BasePesquisa::kProdutos, 1, 3, 3, pgStyle(estilo), {}).isNull());
    }

    // A title click reorders the current rows without dropping the WHERE condition, and a later
    // search keeps that order.
    void titleClickKeepsTheConditionAndSearchKeepsTheOrder()
    {
        quandoAberto(m_dlg.get(), [&] {
            pesquisa(QStringLiteral("o"), QStringLiteral("RadioMaiuscula"), Gatilho::EnterNaBusca);
            // "o" matches IDs 1, 2, 4, 5 and 6, in ID order from the " ID " ordering argument
            // given to Open.
            QCOMPARE(ids(), (QList<int>{1, 2, 4, 5, 6}));
            clicaTitulo(2);
            // Clicking column 2 (NOME) reorders the same rows to 5, 4, 1, 2, 6 and puts the
            // current row back on the first.
            QCOMPARE(ids(), (QList<int>{5, 4, 1, 2, 6}));
            QCOMPARE(m_dlg->DataSource1.currentRow(), 0);
            QVERIFY(!QApplication::overrideCursor());
            pesquisa(QStringLiteral("i"), QStringLiteral("RadioMaiuscula"), Gatilho::EnterNaBusca);
            // The search for "i" comes back already in NOME order, because the ORDER BY chosen by
            // the title click is kept.
            QCOMPARE(ids(), (QList<int>{4, 1, 2, 6, 3}));
            clicaTitulo(2);
            // A second click on the same title does not reverse the order.
            QCOMPARE(ids(), (QList<int>{4, 1, 2, 6, 3}));
            // The caller's SQL is wrapped as a subquery, the column name is quoted and the typed
            // text is bound as :VALOR_PESQUISA, with each clause after its marker line.
            QCOMPARE(m_dlg->query.sql(),
                     (QStringList{"SELECT * FROM (", BasePesquisa::kProdutos, ")", marcadorWhere(),
                                  "WHERE UPPER(\"NOME\") LIKE :VALOR_PESQUISA", marcadorOrderBy(),
                                  "ORDER BY \"NOME\""}));
            tecla(Qt::Key_Escape);
        });
        // The last argument names the initial order column; the surrounding spaces in " ID " are
        // accepted.
        m_dlg->Open(BasePesquisa::kProdutos, 1, 3, 3, pgWordSearch, QStringLiteral(" ID "));
        QVERIFY(m_erros.isEmpty());
    }

    // A double-click anywhere in the grid confirms the current row, below the last row too.
    void doubleClickConfirms_data()
    {
        // row is the grid row to double-click, or -1 for the empty area under the last row; nome
        // is the returned NOME.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("nome");
        QTest::newRow("on a row's cell") << 1 << "Boi Magro";
        QTest::newRow("on the empty part below the rows") << -1 << "Boi Gordo";
    }
    void doubleClickConfirms()
    {
        QFETCH(int, row);
        quandoAberto(m_dlg.get(), [&] {
            GradeDados* grade = m_dlg->DBGrid1;
            // The fallback point is 4 pixels above the viewport's bottom edge, checked to hit no
            // index, which holds while the six rows fit in the viewport.
            QPoint ponto(grade->viewport()->width() / 2, grade->viewport()->height() - 4);
            if (row >= 0)
                ponto = grade->visualRect(grade->model()->index(row, 1)).center();
            else
                QVERIFY(!grade->indexAt(ponto).isValid());
            // The single click first makes the row current, so the double-click confirms that row.
            // Below the rows the current row stays the first, Boi Gordo.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
        });
        // resultField 3 returns NOME; defaultField and operator are both 1.
        QTEST(m_dlg->Open(BasePesquisa::kProdutos, 3, 1, 1, pgSingle, {}).toString(), "nome");
    }

    void listOnlyStyle()
    {
        quandoAberto(m_dlg.get(), [&] {
            // pgSingle hides the search panel and the locate button and starts with focus in the
            // grid.
            QVERIFY(m_dlg->Panel1->isHidden() && m_dlg->B_Localiza->isHidden());
            QCOMPARE(QApplication::focusWidget(), m_dlg->DBGrid1);
            // The "NOME" ordering argument gives the initial order 5, 4, 1, 2, 6, 3.
            QCOMPARE(ids(), (QList<int>{5, 4, 1, 2, 6, 3}));
            tecla(Qt::Key_F3);
            // After F3 in this style the statement has six lines.
            QCOMPARE(m_dlg->query.sql().size(), 6);
            clicaTitulo(0);
            // Clicking the first title reorders by ID, 1 to 6.
            QCOMPARE(ids(), (QList<int>{1, 2, 3, 4, 5, 6}));
            tecla(Qt::Key_Down);
            // Down moves to the second row, and Enter confirms Boi Magro (ID 2).
            tecla(Qt::Key_Return);
        });
        QCOMPARE(m_dlg->Open(BasePesquisa::kProdutos, 3, 1, 1, pgSingle, QStringLiteral("NOME")).toString(),
                 QStringLiteral("Boi Magro"));
        // Tag is 0 after a list-only use; controlsAndTagKeptBetweenUses finds 1 after a
        // word-search use.
        QCOMPARE(m_dlg->Tag, 0);
    }

    // vinculado is the value expected to be bound to :VALOR_PESQUISA. With equals it is the text
    // itself, and with contains it is the text wrapped in %.
    void typedTextReachesTheDatabaseOnlyAsABoundValue_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("operador");
        QTest::addColumn<QString>("comparacao");
        QTest::addColumn<QString>("vinculado");
        QTest::addColumn<int>("linhas");
        const int igual = 4, contendo = 3;
        QTest::newRow("single quotes") << "x' OR '1'='1" << igual << "=" << "x' OR '1'='1" << 0;
        QTest::newRow("comment dashes") << "Novilho' --" << igual << "=" << "Novilho' --" << 0;
        QTest::newRow("statement separator")
            << "x'; DELETE FROM ORVEK_PEC.PRODUTO; --" << igual << "=" << "x'; DELETE FROM ORVEK_PEC.PRODUTO; --" << 0;
        // The trailing line break is trimmed from the bound value, while the inner one remains.
        QTest::newRow("line breaks inside") << "x\nOR 1=1\n" << igual << "=" << "x\nOR 1=1" << 0;
        QTest::newRow("SQL keywords") << "SELECT NOME FROM ORVEK_PEC.PRODUTO" << igual << "="
                                      << "SELECT NOME FROM ORVEK_PEC.PRODUTO" << 0;
        QTest::newRow("double quotes") << "\" OR \"NOME\" = \"NOME" << igual << "=" << "\" OR \"NOME\" = \"NOME" << 0;
        // A typed % or _ with contains becomes %%% or %_%, which matches all six rows.
        QTest::newRow("percent stays a wildcard inside the value") << "%" << contendo << "LIKE" << "%%%" << 6;
        QTest::newRow("underscore stays a wildcard inside the value") << "_" << contendo << "LIKE" << "%_%" << 6;
    }

    void typedTextReachesTheDatabaseOnlyAsABoundValue()
    {
        QFETCH(QString, texto);
        QFETCH(int, operador);
        QFETCH(QString, comparacao);
        QFETCH(int, linhas);
        quandoAberto(m_dlg.get(), [&] {
            // The identical case leaves the column bare, without UPPER, so the WHERE line shows
            // only the comparison operator.
            QTest::mouseClick(radio(QStringLiteral("RadioIdentico")), Qt::LeftButton);
            m_dlg->Word_Search->setText(texto);
            m_dlg->Word_Search->setFocus();
            tecla(Qt::Key_Return);
            QCOMPARE(m_dlg->query.sql(),
                     (QStringList{"SELECT * FROM (", BasePesquisa::kProdutos, ")", marcadorWhere(),
                                  "WHERE \"NOME\" " + comparacao + " :VALOR_PESQUISA", marcadorOrderBy()}));
            // Exactly one parameter: no typed text adds a placeholder or statement text.
            QCOMPARE(m_dlg->query.params().count(), 1);
            QTEST(m_dlg->query.params().byName(QStringLiteral("VALOR_PESQUISA")).value().toString(), "vinculado");
            QCOMPARE(m_dlg->cdsMain.recordCount(), linhas);
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open(BasePesquisa::kProdutos, 1, 3, operador, pgWordSearch, {});
        QVERIFY(m_erros.isEmpty());
        // The table still holds six products, so no typed statement ran against it.
        QCOMPARE(m_base->produtos(), 6);
    }

    // linha is the line the statement must contain, where the quote in the column name N" --
    // appears doubled inside the identifier quotes.
    void aColumnNameWithADoubleQuoteStaysOneIdentifier_data()
    {
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QString>("linha");
        QTest::newRow("title click") << true << "ORDER BY \"N\"\" --\"";
        QTest::newRow("search on the column") << false << "WHERE UPPER(\"N\"\" --\") LIKE :VALOR_PESQUISA";
    }

    void aColumnNameWithADoubleQuoteStaysOneIdentifier()
    {
        QFETCH(bool, titulo);
        QFETCH(QString, linha);
        quandoAberto(m_dlg.get(), [&] {
            // Default field 2 of the ESTRANHO statement is a column whose name holds a double
            // quote and two dashes.
            QCOMPARE(m_dlg->ComboBox1->currentText(), QStringLiteral("N\" --"));
            if (titulo)
                clicaTitulo(1);
            else
                tecla(Qt::Key_Return);
            QVERIFY(m_dlg->query.sql().contains(linha));
            // The database refuses the identifier; the dialog stays, with an empty grid and
            // the usual cursor.
            QCOMPARE(m_erros.size(), 1);
            QVERIFY(!m_dlg->cdsMain.isActive());
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(m_dlg->isVisible());
            tecla(Qt::Key_Escape);
        });
        // Open returns null after the refused statement and the Escape.
        QVERIFY(m_dlg->Open(QStringLiteral("SELECT * FROM ORVEK_PEC.ESTRANHO"), 1, 2, 3, pgWordSearch, {}).isNull());
    }

    // One dialog is used twice in the same test function: the case box, the typed text and the
    // enabled locate button carry over, and the text comes back selected with focus in the search
    // box.
    void controlsAndTagKeptBetweenUses()
    {
        quandoAberto(m_dlg.get(), [&] {
            QTest::mouseClick(radio(QStringLiteral("RadioMinuscula")), Qt::LeftButton);
            digita(m_dlg->Word_Search, QStringLiteral("nada"));
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open(BasePesquisa::kProdutos, 1, 3, 3, pgWordSearch, {});
        QCOMPARE(m_dlg->Tag, 1);
        quandoAberto(m_dlg.get(), [&] {
            QCOMPARE(QApplication::focusWidget(), m_dlg->Word_Search);
            QCOMPARE(m_dlg->Word_Search->selectedText(), QStringLiteral("nada"));
            QVERIFY(m_dlg->RadioMinuscula->isChecked() && m_dlg->B_Localiza->isEnabled());
            tecla(Qt::Key_Escape);
        });
        m_dlg->Open(BasePesquisa::kProdutos, 1, 3, 3, pgWordSearch, {});
    }

    // abre tells whether the dialog shows before the failure. A rejected statement fails before
    // showing, while result column 5, outside kProdutos's four columns, fails only when Enter
    // confirms.
    void failuresOfOpenReachTheCaller_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("resultField");
        QTest::addColumn<bool>("abre");
        QTest::newRow("statement the database rejects") << "SELECT NADA FROM ORVEK_PEC.PRODUTO" << 1 << false;
        QTest::newRow("result column outside the result") << BasePesquisa::kProdutos << 5 << true;
    }

    void failuresOfOpenReachTheCaller()
    {
        QFETCH(QString, sql);
        QFETCH(int, resultField);
        QFETCH(bool, abre);
        if (abre)
            quandoAberto(m_dlg.get(), [&] { tecla(Qt::Key_Return); });
        // The r01::Error raised inside Open must reach the caller and not be absorbed by the
        // dialog.
        QVERIFY_THROWS_EXCEPTION(r01::Error, m_dlg->Open(sql, resultField, 1, 1, pgSingle, {}));
        quandoAberto(m_dlg.get(), [&] { tecla(Qt::Key_Return); });
        // After the failure the same dialog still opens, and resultField 3 returns NOME of the
        // first row.
        QCOMPARE(m_dlg->Open(BasePesquisa::kProdutos, 3, 1, 1, pgSingle, {}).toString(), QStringLiteral("Boi Gordo"));
    }
};

// Expands to a main that creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(tst_PesquisaGlobal7)
#include "tst_PesquisaGlobal7.moc"
