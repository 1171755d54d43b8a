/*
 * Runs r01::cli::runLookup in this process against the BasePesquisa database. support::whenModal
 * acts on the dialog once it goes modal, and SaidaCapturada captures what the command prints. Each
 * row gives the arguments, an action for the dialog (empty when no dialog should open), the
 * expected return code and the exact bytes printed.
 */
#include "Command.h"

#include "lookup/C_PesquisaGlobal7Report.h"
#include "support/BasePesquisa.h"
#include "support/ModalDialog.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

namespace {

// Sends Qt's messages to standard error so they never land in the captured output.
void paraErroPadrao(QtMsgType, const QMessageLogContext&, const QString& message)
{
    fprintf(stderr, "%s\n", qPrintable(message));
}

// What the command writes to standard output while it runs. Qt's messages meanwhile go
// to standard error, not into the test log on standard output.
class SaidaCapturada {
public:
    // fflush runs before dup2, so text already buffered goes to the real standard output. dup
    // keeps the original descriptor so texto can restore it. Each object must be followed by
    // exactly one texto() call.
    SaidaCapturada()
    {
        m_anterior = qInstallMessageHandler(paraErroPadrao);
        m_arquivo.open();
        fflush(stdout);
        m_original = dup(STDOUT_FILENO);
        dup2(m_arquivo.handle(), STDOUT_FILENO);
    }
    // flush first so buffered output reaches the file before descriptor 1 is restored. The file
    // offset is shared with descriptor 1, which the writes moved to the end, so seek(0) is needed
    // to read from the start.
    QByteArray texto()
    {
        fflush(stdout);
        dup2(m_original, STDOUT_FILENO);
        close(m_original);
        qInstallMessageHandler(m_anterior);
        m_arquivo.seek(0);
        return m_arquivo.readAll();
    }

private:
    QTemporaryFile m_arquivo;
    int m_original = -1;
    QtMessageHandler m_anterior = nullptr;
};

} // namespace

// r01 lookup as a person uses it: the dialog opens over the statement, the user acts in
// it, and the command prints what Open returned.
class tst_LookupCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<BasePesquisa> m_base;
    // Holds the connection text. It stays open for the whole test so the file exists each time
    // runLookup opens it by name.
    QTemporaryFile m_conexao;

private slots:
    void initTestCase()
    {
        m_base = std::make_unique<BasePesquisa>();
        QVERIFY(m_conexao.open());
        m_conexao.write(m_base->connectionText());
        // flush puts the text on disk before runLookup reads the file through its name.
        m_conexao.flush();
    }

    void printsWhatTheDialogReturns_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("saida");
        const QString produtos = BasePesquisa::kProdutos;
        const QString selecao = QStringLiteral("SELECT 0 SEL, ID, NOME FROM ORVEK_PEC.PRODUTO");
        QTest::newRow("a search finding one row prints its value")
            << QStringList{"--result", "3", "--field", "3", "--operator", "3", produtos} << "magro" << 0
            << QByteArray("Boi Magro\n");
        QTest::newRow("Esc prints nothing") << QStringList{produtos} << "esc" << 0 << QByteArray();
        QTest::newRow("list only, ordered: Enter takes the first row")
            << QStringList{"--single", "--order", "NOME", produtos} << "enter" << 0 << QByteArray("5\n");
        QTest::newRow("multi-selection: every ticked row, one a line")
            << QStringList{"--multi", "--multiple", "--result", "2", selecao} << "todos" << 0
            << QByteArray("Boi Gordo\nBoi Magro\nVaca Leiteira\nAção Especial\n50% desconto\nNovilho\n");
        QTest::newRow("multi-selection with the active flag: the current active row")
            << QStringList{"--multi", "--active", "ATIVO", "--result", "3", produtos} << "ok" << 0
            << QByteArray("Boi Gordo\n");
        QTest::newRow("a statement the database rejects") << QStringList{"SELECT NADA FROM ORVEK_PEC.PRODUTO"} << ""
                                                          << 1 << QByteArray();
        QTest::newRow("a result position below 1") << QStringList{"--result", "0", produtos} << "" << 2 << QByteArray();
        QTest::newRow("list-only style with the multi-selection dialog")
            << QStringList{"--multi", "--single", produtos} << "" << 2 << QByteArray();
        QTest::newRow("no statement") << QStringList{} << "" << 2 << QByteArray();
        QTest::newRow("an active-flag column that would add SQL")
            << QStringList{"--multi", "--active", "ATIVO = 1 OR 1", produtos} << "" << 2 << QByteArray();
    }

    void printsWhatTheDialogReturns()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, acao);
        // Rows with an empty action fail before any dialog opens, so no handler is installed.
        if (!acao.isEmpty()) {
            support::whenModal([acao](QWidget* janela) {
                auto* dialogo = qobject_cast<QDialog*>(janela);
                QVERIFY(dialogo);
                // Makes the dialog the active window so the key events below reach it.
                QApplication::setActiveWindow(dialogo);
                if (acao == QLatin1String("esc"))
                    tecla(Qt::Key_Escape);
                else if (acao == QLatin1String("enter"))
                    tecla(Qt::Key_Return);
                else if (acao == QLatin1String("todos") || acao == QLatin1String("ok")) {
                    auto* multi = static_cast<r01::lookup::TF_PesquisaGlobal7Report*>(dialogo);
                    if (acao == QLatin1String("todos"))
                        QTest::mouseClick(multi->b_SelecionarTodos, Qt::LeftButton);
                    QTest::mouseClick(multi->B_OK, Qt::LeftButton);
                } else {
                    // Any other action is typed as text into the focused widget and confirmed with
                    // Return.
                    digita(QApplication::focusWidget(), acao);
                    tecla(Qt::Key_Return);
                }
                // A dialog still open after the action would leave runLookup waiting. Rejecting it
                // lets the command return and the failure be reported.
                if (dialogo->isVisible()) {
                    QTest::qFail("the dialog was left open", __FILE__, __LINE__);
                    dialogo->reject();
                }
            });
        }
        SaidaCapturada saida;
        // The connection file is always prepended, so the rows list only the lookup's own options.
        const int codigo = r01::cli::runLookup(QStringList{"--connection", m_conexao.fileName()} + args);
        const QByteArray texto = saida.texto();
        // QTEST compares each value with the row's column of the same name.
        QTEST(codigo, "codigo");
        QTEST(texto, "saida");
    }
};

QTEST_MAIN(tst_LookupCommand)
#include "tst_LookupCommand.moc"
