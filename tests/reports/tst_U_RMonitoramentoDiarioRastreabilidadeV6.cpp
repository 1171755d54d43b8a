#include "datamodule/U_Global_Library.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/core/Clock.h"
#include "platform/data/Query.h"
#include "platform/report/ArchiveDevice.h"
#include "platform/report/PageViewer.h"
#include "platform/report/ScreenDevice.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/SpeedButton.h"
#include "reports/DBLookupComboBox.h"
#include "reports/DateEdit.h"
#include "reports/TRelatorioMonitoramentoDados.h"
#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"
#include "support/ModalDialog.h"
#include "support/PdfProbe.h"
#include "support/ProgramRun.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <sqlite3.h>

using namespace r01;
using reports::TF_RMonitoramentoDiarioRastreabilidadeV6;

namespace {

const QDate kDia(2026, 3, 10);
// The workstation's clock in every test: noon of a day after the demo day.
const QDateTime kAgora(QDate(2026, 3, 12), QTime(12, 0));
constexpr double kLinha = 101;

// Answers the print dialog with the button `responde` chooses after seeing (and perhaps
// changing) its output file name.
void respondeImpressao(QWidget* janela, const std::function<QDialogButtonBox::StandardButton(QLineEdit*)>& responde)
{
    auto* caixa = qobject_cast<QPrintDialog*>(janela);
    QVERIFY(caixa);
    auto* arquivo = caixa->findChild<QLineEdit*>("filename");
    QVERIFY(arquivo);
    QTest::mouseClick(caixa->findChild<QDialogButtonBox*>()->button(responde(arquivo)), Qt::LeftButton);
}

// Types the file name into the print dialog's field.
QDialogButtonBox::StandardButton escreveArquivo(QLineEdit* arquivo, const QString& nome, bool confirma)
{
    arquivo->clear();
    QTest::keyClicks(arquivo, nome);
    return confirma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
}

// The pages a preview window shows; none for any other window.
report::Document paginasDe(QWidget* janela)
{
    auto* previa = qobject_cast<framework::TCF_Preview7*>(janela);
    return previa ? previa->ppViewer1->screenDevice().document() : report::Document{};
}

int paginasCom(const report::Document& documento, const QString& texto)
{
    int paginas = 0;
    for (const report::Document::Page& pagina : documento.pages)
        paginas += std::any_of(pagina.begin(), pagina.end(), [&](const report::Primitive& p) {
            return p.kind == report::Primitive::Kind::Text && p.text == texto;
        });
    return paginas;
}

void executa(const QString& sql)
{
    data::Query q(Global_Library->DBXConnection);
    q.setSql({sql});
    q.execSql();
}

} // namespace

// The report form driven as a user drives it, on a demo day of line 101, against the
// module loaded and connected as the host does it.
class tst_U_RMonitoramentoDiarioRastreabilidadeV6 : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_banco;
    QString m_conexao;
    std::unique_ptr<TF_RMonitoramentoDiarioRastreabilidadeV6> m_form;

    TF_RMonitoramentoDiarioRastreabilidadeV6& mostra()
    {
        m_form.reset(ui::FormFactory::create<TF_RMonitoramentoDiarioRastreabilidadeV6>());
        m_form->show();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the form did not become active");
        return *m_form;
    }

    // Types the date into the date edit and picks the GTA listing with the mouse.
    void parametros(const QDate& dia, bool todaNumeracao)
    {
        // Tab from the line enters the date on its day; typing fills day, month and year in turn.
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the form did not become active again");
        m_form->DBLookupComboBoxLinha->setFocus();
        QTest::keyClick(m_form->DBLookupComboBoxLinha, Qt::Key_Tab);
        QTest::keyClicks(m_form->cxDateEditDataAbate, dia.toString(QStringLiteral("ddMMyyyy")));
        QRadioButton* modo = todaNumeracao ? m_form->RbGTANumeroSerie : m_form->rbGTAFaixa;
        QTest::mouseClick(modo, Qt::LeftButton, {}, QPoint(6, modo->height() / 2));
    }

    // Clicks "&Visualiza" and returns the pages of the preview it opens (closing it).
    report::Document visualiza()
    {
        report::Document paginas;
        bool abriu = false;
        support::whenModal([&](QWidget* previa) {
            abriu = true;
            QTRY_VERIFY(paginasDe(previa).pageCount() > 0);
            paginas = paginasDe(previa);
            previa->close();
        }, m_form.get());
        // The click returns when the modal preview has closed.
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        QTest::qVerify(abriu, "abriu", "the preview opened", __FILE__, __LINE__);
        // The form releases its preview once it has closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qVerify(m_form->findChildren<framework::TCF_Preview7*>().isEmpty(), "findChildren", "the preview released",
                       __FILE__, __LINE__);
        return paginas;
    }

    // The pages `r01 report` writes for the line, date and listing.
    report::Document doProgramaR01(const QDate& dia, bool todaNumeracao)
    {
        const QString arquivo = m_dir.filePath(QStringLiteral("r01-%1-%2.raf").arg(dia.toString(Qt::ISODate)).arg(todaNumeracao));
        const support::ProgramResult r01 =
            support::runR01({"report", "--connection", m_conexao, "--line", "101", "--date", dia.toString(Qt::ISODate),
                             "--gta", todaNumeracao ? "serie" : "faixa", "--archive", arquivo});
        if (r01.code != 0)
            qWarning().noquote() << r01.err;
        return report::ArchiveDevice::read(arquivo);
    }

    void dataDeEmissao(int valor)
    {
        executa(QStringLiteral("UPDATE ORVEK_PEC.PARAMETROS SET DATA_EMISSAO_RELATORIO = %1 WHERE CODIGO_EMPRESA = 1")
                    .arg(valor));
    }

    // Chooses the line in the lookup with the keyboard, from the first line down.
    void escolheLinha(double id)
    {
        reports::DBLookupComboBox* linhas = m_form->DBLookupComboBoxLinha;
        linhas->setFocus();
        while (linhas->keyValue().toDouble() != id && linhas->currentIndex() < linhas->count() - 1)
            QTest::keyClick(linhas, Qt::Key_Down);
        QCOMPARE(linhas->keyValue().toDouble(), id);
    }

    // Renames a table of the ORVEK_PEC schema behind the module's back.
    void renomeia(const char* de, const char* para, const char* esquema = "ORVEK_PEC")
    {
        sqlite3* db = nullptr;
        const QString arquivo = QDir(m_banco).filePath(QLatin1String(esquema) + QLatin1String(".db"));
        QCOMPARE(sqlite3_open(arquivo.toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray sql = QByteArray("ALTER TABLE ") + de + " RENAME TO " + para;
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QCOMPARE(rc, SQLITE_OK);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        hostdb::DemoDayOptions options;
        options.date = kDia;
        options.lots = 24;
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        m_banco = access.serverName;
        m_conexao = QDir(m_banco).filePath("connection.txt");
        QFile arquivo(m_conexao);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        module::load();
        module::dbSync(arquivo.readAll());
    }
    void cleanupTestCase()
    {
        m_form.reset();
        module::libExit();
    }
    void init()
    {
        Clock::setLocal([] { return kAgora; });
        dataDeEmissao(0);
        executa(QStringLiteral("DELETE FROM ORVEK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 2"));
    }
    void cleanup()
    {
        m_form.reset();
        reports::LiberaFormularios();
        Clock::setServer({});
        Clock::setLocal({});
    }

    void controlesNoLugar_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("lugar");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Label1") << "Label1" << QRect(32, 87, 75, 13) << "Linha Produção";
        QTest::newRow("DBLookupComboBoxLinha") << "DBLookupComboBoxLinha" << QRect(111, 84, 353, 21) << "";
        QTest::newRow("Label2") << "Label2" << QRect(39, 114, 69, 13) << "Data do Abate";
        QTest::newRow("cxDateEditDataAbate") << "cxDateEditDataAbate" << QRect(111, 110, 140, 21) << "";
        QTest::newRow("lblImprimirGTA") << "lblImprimirGTA" << QRect(48, 140, 60, 13) << "Imprimir GTA";
        QTest::newRow("rbGTAFaixa") << "rbGTAFaixa" << QRect(112, 137, 81, 17) << "Por Faixa";
        QTest::newRow("RbGTANumeroSerie") << "RbGTANumeroSerie" << QRect(192, 137, 121, 17) << "Toda Numeração";
    }
    void controlesNoLugar()
    {
        QFETCH(QString, nome);
        QFETCH(QRect, lugar);
        QFETCH(QString, texto);
        auto& form = mostra();
        QCOMPARE(form.windowTitle(), QStringLiteral("R01 - Monitoramento Diário de Animais - Ocorrências Etapa Curral"));
        QCOMPARE(form.size(), QSize(554, 198));
        auto* controle = form.findChild<QWidget*>(nome);
        QVERIFY(controle);
        if (auto* rotulo = qobject_cast<QLabel*>(controle)) {
            // Captions keep their right edge and show their whole text.
            QCOMPARE(rotulo->text(), texto);
            QVERIFY(rotulo->alignment() & Qt::AlignRight);
            QCOMPARE(rotulo->geometry().right(), lugar.right());
            QCOMPARE(rotulo->geometry().top(), lugar.top());
            QCOMPARE(rotulo->height(), lugar.height());
            QVERIFY(rotulo->width() >= std::max(lugar.width(), rotulo->sizeHint().width()));
        } else {
            QCOMPARE(controle->geometry(), lugar);
        }
        if (auto* botao = qobject_cast<QRadioButton*>(controle))
            QCOMPARE(botao->text(), texto);
    }

    void tabPercorreOsParametrosEmOrdem()
    {
        auto& form = mostra();
        form.DBLookupComboBoxLinha->setFocus();
        QWidget* ordem[] = {form.cxDateEditDataAbate, form.rbGTAFaixa, form.DBLookupComboBoxLinha};
        for (QWidget* proximo : ordem) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), proximo);
        }
        QVERIFY(form.rbGTAFaixa->isChecked());
        QVERIFY(!form.RbGTANumeroSerie->isChecked());
        QCOMPARE(form.cxDateEditDataAbate->displayText(), kAgora.date().toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The current company's lines come first, alphabetically; the first is selected.
    void mostraHojeEAPrimeiraLinhaDaEmpresa()
    {
        auto& form = mostra();
        QCOMPARE(form.cxDateEditDataAbate->date(), kAgora.date());
        QCOMPARE(form.DBLookupComboBoxLinha->keyValue().toDouble(), kLinha);
        QCOMPARE(form.DBLookupComboBoxLinha->currentText(), QStringLiteral("Abate Bovinos - Linha 1"));
        QStringList linhas;
        for (int i = 0; i < form.DBLookupComboBoxLinha->count(); ++i)
            linhas << form.DBLookupComboBoxLinha->itemText(i);
        QCOMPARE(linhas.mid(0, 2), QStringList({"Abate Bovinos - Linha 1", "Abate Bovinos - Linha 2"}));
    }

    void escolherOutraLinhaPosicionaALista()
    {
        auto& form = mostra();
        form.DBLookupComboBoxLinha->setFocus();
        QTest::keyClick(form.DBLookupComboBoxLinha, Qt::Key_Down);
        QCOMPARE(form.DBLookupComboBoxLinha->currentText(), QStringLiteral("Abate Bovinos - Linha 2"));
        QCOMPARE(form.DBLookupComboBoxLinha->keyValue().toDouble(), 102.0);
        QCOMPARE(form.dados().cds_LinhaProducao.fieldByName("ID_LINHA_PRODUCAO").asFloat(), 102.0);
    }

    // "&Visualiza" previews exactly the pages `r01 report` writes for the same line, date
    // and listing, with the listing sent as 0 or 1.
    void visualizaOMesmoQueORelatorio_data()
    {
        QTest::addColumn<bool>("todaNumeracao");
        QTest::addColumn<double>("enviado");
        QTest::newRow("Por Faixa envia 0") << false << 0.0;
        QTest::newRow("Toda Numeração envia 1") << true << 1.0;
    }
    void visualizaOMesmoQueORelatorio()
    {
        QFETCH(bool, todaNumeracao);
        QFETCH(double, enviado);
        mostra();
        parametros(kDia, todaNumeracao);
        const report::Document previa = visualiza();
        QCOMPARE(m_form->dados().Q_Relatorio.params().byName("p_listar_gta_serie").value().toDouble(), enviado);
        const report::Document esperado = doProgramaR01(kDia, todaNumeracao);
        QVERIFY(esperado.pageCount() > 1);
        QCOMPARE(previa.pageCount(), esperado.pageCount());
        QVERIFY(previa == esperado);
        QCOMPARE(m_form->ppImage1Tag(), 1);
    }

    // "&Imprime" prepares the same run and prints it through the print dialog; a
    // cancelled dialog prints nothing.
    void imprimePelaCaixaDeImpressao_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::newRow("impressão em arquivo") << true;
        QTest::newRow("cancelada não imprime") << false;
    }
    void imprimePelaCaixaDeImpressao()
    {
        QFETCH(bool, confirma);
        mostra();
        parametros(kDia, true);
        const QString pdf = m_dir.filePath(QStringLiteral("impresso-%1.pdf").arg(confirma));
        bool abriu = false;
        support::whenModal([&](QWidget* janela) {
            abriu = true;
            respondeImpressao(janela, [&](QLineEdit* arquivo) { return escreveArquivo(arquivo, pdf, confirma); });
        }, m_form.get());
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QTRY_VERIFY(abriu);
        QCOMPARE(m_form->dados().Q_Relatorio.params().byName("p_listar_gta_serie").value().toDouble(), 1.0);
        QVERIFY(m_form->dados().preparado());
        QCOMPARE(QFile::exists(pdf), confirma);
        if (!confirma)
            return;
        const QString info = support::PdfProbe(pdf).info();
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1").arg(doProgramaR01(kDia, true).pageCount())),
                 qPrintable(info));
    }

    // The form and its preview share one printer: the file chosen in the preview's print
    // dialog is what the form's next "&Imprime" offers and prints into.
    void impressoraEscolhidaNaPreviaServeAoImprime()
    {
        mostra();
        parametros(kDia, false);
        const QString pdf = m_dir.filePath(QStringLiteral("escolhido-na-previa.pdf"));
        QFile::remove(pdf);
        support::whenModal([&](QWidget* previa) {
            QTRY_VERIFY(paginasDe(previa).pageCount() > 0);
            support::whenModal([&](QWidget* janela) {
                respondeImpressao(janela, [&](QLineEdit* arquivo) { return escreveArquivo(arquivo, pdf, true); });
            }, previa);
            QTest::mouseClick(previa->findChild<QToolButton*>("B_Imprime"), Qt::LeftButton);
            previa->close();
        }, m_form.get());
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        QVERIFY(QFile::remove(pdf));

        bool abriu = false;
        QString oferecido;
        support::whenModal([&](QWidget* janela) {
            abriu = true;
            respondeImpressao(janela, [&](QLineEdit* arquivo) {
                oferecido = arquivo->text();
                // Another file (or none, which the dialog would question) is cancelled.
                return oferecido == pdf ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
            });
        }, m_form.get());
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QTRY_VERIFY(abriu);
        QCOMPARE(oferecido, pdf);
        QVERIFY(QFile::exists(pdf));
    }

    // The preview's print dialog offers the pages from the one shown on, for that print
    // only: the form's next "&Imprime", on the same printer, still prints every page,
    // whether the preview's dialog was cancelled or printed.
    void intervaloDaPreviaNaoLimitaOImprime_data()
    {
        QTest::addColumn<bool>("imprimeNaPrevia");
        QTest::newRow("cancelada na última página") << false;
        QTest::newRow("impressa da última página") << true;
    }
    void intervaloDaPreviaNaoLimitaOImprime()
    {
        QFETCH(bool, imprimeNaPrevia);
        mostra();
        parametros(kDia, false);
        const QString daPrevia = m_dir.filePath(QStringLiteral("da-ultima-%1.pdf").arg(imprimeNaPrevia));
        support::whenModal([&](QWidget* janela) {
            auto* previa = qobject_cast<framework::TCF_Preview7*>(janela);
            QVERIFY(previa);
            QTRY_VERIFY(paginasDe(previa).pageCount() > 1);
            QTest::keyClick(previa->NumEdit1, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(previa->ppViewer1->absolutePageNo(), previa->ppViewer1->pageCount());
            support::whenModal([&](QWidget* caixa) {
                respondeImpressao(caixa, [&](QLineEdit* arquivo) {
                    return escreveArquivo(arquivo, daPrevia, imprimeNaPrevia);
                });
            }, previa);
            QTest::keyClick(previa->NumEdit1, Qt::Key_P, Qt::ControlModifier);
            previa->close();
        }, m_form.get());
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        QCOMPARE(QFile::exists(daPrevia), imprimeNaPrevia);
        if (imprimeNaPrevia)
            QVERIFY(support::PdfProbe(daPrevia).info().contains(QStringLiteral("Pages:           1\n")));

        const QString doForm = m_dir.filePath(QStringLiteral("do-form-%1.pdf").arg(imprimeNaPrevia));
        bool abriu = false;
        support::whenModal([&](QWidget* caixa) {
            abriu = true;
            respondeImpressao(caixa, [&](QLineEdit* arquivo) { return escreveArquivo(arquivo, doForm, true); });
        }, m_form.get());
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QTRY_VERIFY(abriu);
        const QString info = support::PdfProbe(doForm).info();
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1\n").arg(doProgramaR01(kDia, false).pageCount())),
                 qPrintable(info));
    }

    // The other way round: a range left on the form's printer by its own dialog is not
    // what the preview offers on its first page, which prints every page; the form's
    // printer keeps its range for its next "&Imprime".
    void intervaloDoImprimeNaoLimitaAPrevia()
    {
        mostra();
        parametros(kDia, false);
        m_form->Impressora().setPrintRange(QPrinter::PageRange);
        m_form->Impressora().setFromTo(2, 3);
        const QString daPrevia = m_dir.filePath(QStringLiteral("da-primeira.pdf"));
        support::whenModal([&](QWidget* janela) {
            auto* previa = qobject_cast<framework::TCF_Preview7*>(janela);
            QVERIFY(previa);
            QTRY_VERIFY(paginasDe(previa).pageCount() > 1);
            QCOMPARE(previa->ppViewer1->absolutePageNo(), 1);
            support::whenModal([&](QWidget* caixa) {
                respondeImpressao(caixa, [&](QLineEdit* arquivo) { return escreveArquivo(arquivo, daPrevia, true); });
            }, previa);
            QTest::keyClick(previa->NumEdit1, Qt::Key_P, Qt::ControlModifier);
            previa->close();
        }, m_form.get());
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        const QString info = support::PdfProbe(daPrevia).info();
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1\n").arg(doProgramaR01(kDia, false).pageCount())),
                 qPrintable(info));
        QCOMPARE(m_form->Impressora().printRange(), QPrinter::PageRange);
        QCOMPARE(m_form->Impressora().fromPage(), 2);
        QCOMPARE(m_form->Impressora().toPage(), 3);
    }

    // The parameter is read for the company of the chosen line, not the session's.
    void dataDeEmissaoEmTodasAsPaginasOuEmNenhuma_data()
    {
        QTest::addColumn<int>("parametro");
        QTest::addColumn<double>("linha");
        QTest::addColumn<int>("daOutraEmpresa");  // the other company's row; -1 for none
        QTest::addColumn<bool>("exibe");
        QTest::newRow("1 mostra em todas") << 1 << kLinha << -1 << true;
        QTest::newRow("0 não mostra em nenhuma") << 0 << kLinha << -1 << false;
        QTest::newRow("linha de outra empresa segue o parâmetro da empresa dela") << 0 << 201.0 << 1 << true;
        QTest::newRow("linha de outra empresa sem parâmetro não mostra") << 1 << 201.0 << -1 << false;
    }
    void dataDeEmissaoEmTodasAsPaginasOuEmNenhuma()
    {
        QFETCH(int, parametro);
        QFETCH(double, linha);
        QFETCH(int, daOutraEmpresa);
        QFETCH(bool, exibe);
        dataDeEmissao(parametro);
        if (daOutraEmpresa >= 0)
            executa(QStringLiteral("INSERT INTO ORVEK_PEC.PARAMETROS (CODIGO_EMPRESA, DATA_EMISSAO_RELATORIO) "
                                   "VALUES (2, %1)")
                        .arg(daOutraEmpresa));
        mostra();
        escolheLinha(linha);
        parametros(kDia, false);
        const report::Document paginas = visualiza();
        QVERIFY(paginas.pageCount() > 0);
        QCOMPARE(m_form->ImprimiDataEmissao(), exibe);
        QCOMPARE(paginasCom(paginas, QStringLiteral("Emissão:")), exibe ? paginas.pageCount() : 0);
    }

    // Esc leaves the form open whatever control has the focus, also right after Alt+V has
    // started a run; Alt+S still closes it.
    void escNaoFechaOFormulario_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("depoisDeAltV");
        QTest::newRow("caixa de linhas") << "DBLookupComboBoxLinha" << false;
        QTest::newRow("data do abate") << "cxDateEditDataAbate" << false;
        QTest::newRow("botão Por Faixa") << "rbGTAFaixa" << false;
        QTest::newRow("botão Toda Numeração") << "RbGTANumeroSerie" << false;
        QTest::newRow("logo depois de Alt+V") << "DBLookupComboBoxLinha" << true;
    }
    void escNaoFechaOFormulario()
    {
        QFETCH(QString, controle);
        QFETCH(bool, depoisDeAltV);
        auto& form = mostra();
        auto* alvo = form.findChild<QWidget*>(controle);
        alvo->setFocus();
        bool abriu = false;
        if (depoisDeAltV) {
            support::whenModal([&](QWidget* previa) {
                abriu = true;
                previa->close();
            }, &form);
            QTest::keyClick(alvo, Qt::Key_V, Qt::AltModifier);
        }
        QTest::keyClick(alvo, Qt::Key_Escape);
        if (depoisDeAltV)
            QTRY_VERIFY(abriu);
        QTest::qWait(50);
        QVERIFY(form.isVisible());
        // The closed preview hands the activation back, as the user's click would.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!form.isVisible());
    }

    // A date that does not exist is refused by the date edit: the run does not start and
    // the message says which text it was.
    void dataInexistenteNaoIniciaAExecucao()
    {
        mostra();
        parametros(kDia, false);
        m_form->cxDateEditDataAbate->setFocus();
        m_form->cxDateEditDataAbate->setCursorPosition(0);
        QTest::keyClicks(m_form->cxDateEditDataAbate, QStringLiteral("3102"));
        QString mensagem;
        bool abriuPrevia = false;
        support::whenModal([&](QWidget* janela) {
            if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
                mensagem = caixa->text();
                caixa->button(QMessageBox::Ok)->click();
            } else {
                abriuPrevia = true;
                janela->close();
            }
        }, m_form.get());
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        QTRY_VERIFY(!mensagem.isEmpty() || abriuPrevia);
        QCOMPARE(mensagem, QStringLiteral("'31/02/2026' não é uma data válida"));
        QVERIFY(!abriuPrevia);
        QVERIFY(!m_form->dados().preparado());
        QCOMPARE(m_form->cxDateEditDataAbate->displayText(), QStringLiteral("31/02/2026"));
        QVERIFY(!m_form->BotaoClicado);
    }

    void segundaExecucaoMostraSoSeusDados()
    {
        mostra();
        parametros(kDia, false);
        const report::Document primeira = visualiza();
        QCOMPARE(m_form->cxDateEditDataAbate->date(), kDia);
        parametros(kDia.addDays(-1), true);
        const report::Document segunda = visualiza();
        QCOMPARE(m_form->cxDateEditDataAbate->date(), kDia.addDays(-1));
        QVERIFY(!(primeira == segunda));
        QVERIFY(segunda == doProgramaR01(kDia.addDays(-1), true));
    }

    // A database error in a step of the run shows its own message and nothing is
    // previewed (an error while generating leaves the preview without pages); once the
    // cause is gone the same form runs again.
    void erroDeBancoMostraAMensagemEOFormularioContinua_data()
    {
        QTest::addColumn<QByteArray>("tabela");
        QTest::newRow("dados do relatório") << QByteArray("LOTE_ABATE");
        QTest::newRow("parâmetro da data de emissão") << QByteArray("PARAMETROS");
        QTest::newRow("legenda dos motivos, ao gerar") << QByteArray("MOTIVO_DESCLASSIFICACAO");
    }
    void erroDeBancoMostraAMensagemEOFormularioContinua()
    {
        QFETCH(QByteArray, tabela);
        mostra();
        parametros(kDia, false);
        renomeia(tabela, tabela + "_FORA");
        QString mensagem;
        int paginas = 0;
        // Answers the error box; closes a preview once the error was shown in it.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [&] {
            QWidget* janela = QApplication::activeModalWidget();
            if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
                mensagem = caixa->text();
                caixa->button(QMessageBox::Ok)->click();
            } else if (qobject_cast<framework::TCF_Preview7*>(janela) && !mensagem.isEmpty()) {
                paginas = paginasDe(janela).pageCount();
                janela->close();
            }
        });
        timer->start(10);
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        delete timer;
        renomeia(tabela + "_FORA", tabela);
        QVERIFY2(mensagem.contains(QString::fromLatin1(tabela), Qt::CaseInsensitive), qPrintable(mensagem));
        QCOMPARE(paginas, 0);
        QVERIFY(m_form->isVisible());
        QVERIFY(!m_form->BotaoClicado);
        QVERIFY(visualiza() == doProgramaR01(kDia, false));
    }

    // The modal display shows the form only while the server clock lies within three
    // hours of the workstation's; otherwise only the warning, and the call returns.
    void relogioDoServidorNaExibicaoModal_data()
    {
        QTest::addColumn<int>("minutos");
        QTest::addColumn<bool>("mostraFormulario");
        QTest::newRow("2:59 adiantado mostra") << 179 << true;
        QTest::newRow("exatamente 3:00 adiantado mostra") << 180 << true;
        QTest::newRow("3:01 adiantado avisa") << 181 << false;
        QTest::newRow("3:01 atrasado avisa") << -181 << false;
        QTest::newRow("2:59 atrasado mostra") << -179 << true;
    }
    void relogioDoServidorNaExibicaoModal()
    {
        QFETCH(int, minutos);
        QFETCH(bool, mostraFormulario);
        // The stand-in server's SYSDATE, read by the shared server-clock routine.
        Clock::setServer([minutos] { return kAgora.addSecs(minutos * 60); });
        QString visto;
        support::whenModal([&](QWidget* janela) {
            if (auto* aviso = qobject_cast<QMessageBox*>(janela)) {
                visto = aviso->text();
                aviso->button(QMessageBox::Ok)->click();
            } else {
                visto = janela->objectName();
                QTest::mouseClick(janela->findChild<QToolButton*>("B_Sair"), Qt::LeftButton);
            }
        });
        reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(true);
        QCOMPARE(visto, mostraFormulario ? QStringLiteral("F_RMonitoramentoDiarioRastreabilidadeV6")
                                         : QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        QVERIFY(reports::F_RMonitoramentoDiarioRastreabilidadeV6.isNull());
    }

    // Offscreen nobody can close an error box: the first query's error leaves the export
    // for its caller, and the form goes with it, instead of a box that waits for ever.
    void semTelaOErroDaPrimeiraConsultaChegaAoChamador_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modeless hung in an error box") << false;
        QTest::newRow("modal hung in an error box") << true;
    }
    void semTelaOErroDaPrimeiraConsultaChegaAoChamador()
    {
        QFETCH(bool, modal);
        Clock::setServer([] { return kAgora; });
        // Closes whatever waits for a person, so a regression fails instead of hanging.
        QStringList janelas;
        QTimer fecha;
        connect(&fecha, &QTimer::timeout, this, [&] {
            if (QWidget* janela = QApplication::activeModalWidget()) {
                janelas << janela->metaObject()->className();
                janela->close();
            }
        });
        fecha.start(50);
        renomeia("LINHA_PRODUCAO", "LINHA_PRODUCAO_FORA", "ORVEK_PCP");
        QString erro;
        try {
            reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(modal);
        } catch (const DatabaseError& e) {
            erro = e.text();
        }
        renomeia("LINHA_PRODUCAO_FORA", "LINHA_PRODUCAO", "ORVEK_PCP");
        QVERIFY2(erro.contains(QStringLiteral("LINHA_PRODUCAO"), Qt::CaseInsensitive), qPrintable(erro));
        QCOMPARE(janelas, QStringList());
        QVERIFY(reports::F_RMonitoramentoDiarioRastreabilidadeV6.isNull());
    }

    void duasChamadasSemModalDeixamDoisFormularios()
    {
        // Modeless forms show whatever the server's clock says.
        Clock::setServer([] { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); });
        reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(false);
        TF_RMonitoramentoDiarioRastreabilidadeV6* primeiro = reports::F_RMonitoramentoDiarioRastreabilidadeV6;
        reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(false);
        TF_RMonitoramentoDiarioRastreabilidadeV6* segundo = reports::F_RMonitoramentoDiarioRastreabilidadeV6;
        QVERIFY(primeiro && segundo && primeiro != segundo);
        QVERIFY(primeiro->isVisible() && segundo->isVisible());
        QVERIFY(!primeiro->isModal() && !segundo->isModal());
        QCOMPARE(segundo->cxDateEditDataAbate->date(), kAgora.date());
        reports::LiberaFormularios();
        QVERIFY(reports::F_RMonitoramentoDiarioRastreabilidadeV6.isNull());
    }
};

QTEST_MAIN(tst_U_RMonitoramentoDiarioRastreabilidadeV6)
#include "tst_U_RMonitoramentoDiarioRastreabilidadeV6.moc"
