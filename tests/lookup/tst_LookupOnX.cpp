// Both lookup dialogs on a real X server, over the demo database, as the module's shared
// instances: a search typed in the single-selection dialog, rows ticked in the
// multi-selection one, and each window's pixels read back from the server. Runs under
// xvfb-run with Qt's xcb platform. With R01_SCREENSHOTS set to a directory, the
// windows are saved there as lookup.png and lookup-multi.png.
#include "hostdb/DemoDatabase.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "lookup/ColunasFixas.h"
#include "lookup/GradeDados.h"
#include "module/Module.h"
#include "support/ModalDialog.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace r01;
using namespace r01::lookup;

class tst_LookupOnX : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The window as the X server shows it, once it has drawn it.
    static QImage tela(QWidget* janela)
    {
        QTest::qWait(200);
        return janela->screen()->grabWindow(janela->winId()).toImage();
    }

    // Pixels of the grid's current row painted in the colour, read from the server's image.
    static int pixelsDaCor(const QImage& imagem, QWidget* janela, GradeDados* grade, int row, QColor cor)
    {
        const QRect celula = grade->visualRect(grade->model()->index(row, 1));
        const QRect r(grade->viewport()->mapTo(janela, celula.topLeft()), celula.size());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += imagem.pixelColor(x, y).rgb() == cor.rgb();
        return n;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 4;
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        module::load();
        QFile connection(QDir(access.serverName).filePath("connection.txt"));
        QVERIFY(connection.open(QIODevice::ReadOnly));
        module::dbSync(connection.readAll());
    }

    void cleanupTestCase() { module::libExit(); }

    void singleSelectionSearchOnTheScreen()
    {
        TF_PesquisaGlobal7* dialogo = F_PesquisaGlobal7;
        QImage imagem;
        support::whileOpen(dialogo, [&] {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(dialogo));
                QTest::keyClicks(dialogo->Word_Search, QStringLiteral("mercado"));
                QTest::keyClick(dialogo->Word_Search, Qt::Key_Return);
                QCOMPARE(dialogo->cdsMain.recordCount(), 2);
                imagem = tela(dialogo);
                QVERIFY(!imagem.isNull());
                // The current row is highlighted on the server's image; the ROWID column is not shown.
                const QColor realce = dialogo->DBGrid1->palette().color(QPalette::Inactive, QPalette::Highlight);
                QVERIFY(dialogo->DBGrid1->isColumnHidden(0));
                QVERIFY(pixelsDaCor(imagem, dialogo, dialogo->DBGrid1, 0, realce) > 0
                        || pixelsDaCor(imagem, dialogo, dialogo->DBGrid1, 0,
                                       dialogo->DBGrid1->palette().color(QPalette::Active, QPalette::Highlight))
                            > 0);
            }();
            QTest::keyClick(dialogo->DBGrid1, Qt::Key_Down);
            dialogo->DBGrid1->setFocus();
            QTest::keyClick(dialogo->DBGrid1, Qt::Key_Return);
        });
        const QVariant valor = dialogo->Open(
            QStringLiteral("SELECT ROWID, ID_DESTINO_ABATE, SIGLA, DESCRICAO FROM ORVEK_PEC.DESTINO_ABATE"), 4, 4, 3,
            pgWordSearch, QStringLiteral("DESCRICAO"));
        QVERIFY(valor.toString().startsWith(QLatin1String("Mercado Interno")));
        QVERIFY(support::saveScreenshot(imagem, QStringLiteral("lookup.png")));
    }

    void multiSelectionTicksOnTheScreen()
    {
        TF_PesquisaGlobal7Report* dialogo = F_PesquisaGlobal7Report;
        dialogo->parametrosPesquisa.Sql = QStringLiteral(
            "SELECT 0 SEL, ID_LINHA_PRODUCAO, DESCRICAO, LOCAL_PRODUCAO, ATIVA ATIVO FROM ORVEK_PCP.LINHA_PRODUCAO");
        dialogo->parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialogo->ResultField = 0;
        QImage imagem;
        support::whileOpen(dialogo, [&] {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(dialogo));
                QTest::mouseClick(dialogo->chkInativos, Qt::LeftButton);
                QVERIFY(dialogo->cdsMain.recordCount() > 3);
                dialogo->cxGrid1DBTableView1->marca(1, true);
                dialogo->cxGrid1DBTableView1->marca(3, true);
                dialogo->cdsMain.setRecNo(1);
                imagem = tela(dialogo);
                QVERIFY(!imagem.isNull());
                QVERIFY(pixelsDaCor(imagem, dialogo, dialogo->cxGrid1, 0, QColor(10, 36, 106)) > 0);
            }();
            QTest::mouseClick(dialogo->B_OK, Qt::LeftButton);
        });
        const std::optional<QStringList> lista = dialogo->Open();
        QVERIFY(lista);
        QCOMPARE(lista->size(), 2);
        QVERIFY(support::saveScreenshot(imagem, QStringLiteral("lookup-multi.png")));
    }
};

QTEST_MAIN(tst_LookupOnX)
#include "tst_LookupOnX.moc"
