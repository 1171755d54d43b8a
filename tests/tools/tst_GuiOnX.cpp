// `r01 gui --modeless` on a real X server, as a user runs it on the demo day: the host
// loads libr01 with dlopen, the report form appears, Alt+V opens the preview of the day's
// report, its "Imprime" opens Qt's print dialog (in Portuguese, as every screen of the
// module), and the windows' pixels are read back from the server. Runs under xvfb-run and
// openbox with Qt's xcb platform. With R01_SCREENSHOTS set to a directory, the form, the
// preview and the print dialog are saved there as form.png, form-preview.png and print-dialog.png.
#include "Command.h"

#include "hostdb/DemoDatabase.h"
#include "support/ModalDialog.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The module's windows are its own classes: the test knows them by name only.
QWidget* janela(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

// Runs `acao` with the module's window of that name once it is on screen. Polled from the
// event loop: the window may be made inside a loop that must first return.
void quandoVisivel(const QString& nome, std::function<void(QWidget*)> acao)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, nome, acao] {
        if (QWidget* w = janela(nome)) {
            timer->stop();
            timer->deleteLater();
            acao(w);
        }
    });
    timer->start(50);
}

QImage foto(QWidget* w)
{
    QTest::qWait(300);
    return w->screen()->grabWindow(w->winId()).toImage();
}

// The window with the frame the window manager draws around it, title included.
QImage fotoComMoldura(QWidget* w)
{
    QTest::qWait(300);
    const QRect moldura = w->frameGeometry();
    return w->screen()->grabWindow(0, moldura.x(), moldura.y(), moldura.width(), moldura.height()).toImage();
}

// Share of the image's pixels that are dark: text, rules and frames.
double tinta(const QImage& imagem)
{
    qint64 escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += QColor(imagem.pixel(x, y)).lightness() < 100;
    return double(escuros) / (double(imagem.width()) * imagem.height());
}

} // namespace

class GuiOnXTest : public QObject {
    Q_OBJECT

private slots:
    void formularioEPreviaDoDiaDeDemonstracao()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QTemporaryDir dir;
        r01::hostdb::DemoDayOptions options;
        options.date = QDate::currentDate();
        options.lots = 30;
        const auto access = r01::hostdb::createDemoDatabase(dir.filePath("db"), options, false);

        QImage formulario;
        QImage previa;
        QImage impressao;
        QString tituloImpressao;
        QString status;
        quandoVisivel("F_RMonitoramentoDiarioRastreabilidadeV6", [&](QWidget* form) {
            auto passos = [&] {
                // The user's click on the window is its activation.
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form));
                formulario = foto(form);
                // The preview is modal: its steps run from inside its loop.
                quandoVisivel("CF_Preview7", [&](QWidget* preview) {
                    auto dentro = [&] {
                        auto* rotulo = preview->findChild<QLabel*>("L_Status");
                        QVERIFY(rotulo);
                        QTRY_VERIFY(rotulo->text() != QLatin1String("..."));
                        status = rotulo->text();
                        previa = foto(preview);
                        // "Imprime" opens the print dialog, modal: read and cancelled from a timer.
                        support::whenModal(
                            [&](QWidget* janela) {
                                auto* dialogo = qobject_cast<QPrintDialog*>(janela);
                                QVERIFY(dialogo);
                                tituloImpressao = dialogo->windowTitle();
                                impressao = fotoComMoldura(dialogo);
                                dialogo->reject();
                            },
                            preview);
                        QTest::mouseClick(preview->findChild<QToolButton*>("B_Imprime"), Qt::LeftButton);
                        QTRY_VERIFY(!impressao.isNull());
                    };
                    dentro();
                    preview->close();
                });
                // The accelerator presses the button, which clicks a moment later.
                QTest::keyClick(form, Qt::Key_V, Qt::AltModifier);
                QTRY_VERIFY(!previa.isNull());
            };
            passos();
            form->close();
        });
        const int codigo = r01::cli::runGui(
            {"--connection", QDir(access.serverName).filePath("connection.txt"), "--modeless", "--module", R01_MODULE_PATH});
        QCOMPARE(codigo, 0);

        QVERIFY(!formulario.isNull());
        QVERIFY(!previa.isNull());
        QVERIFY2(tinta(formulario) > 0.01, qPrintable(QString::number(tinta(formulario))));
        QVERIFY2(tinta(previa) > 0.005, qPrintable(QString::number(tinta(previa))));
        qInfo().noquote() << "preview status:" << status;
        QCOMPARE(tituloImpressao, QStringLiteral("Imprimir"));

        QVERIFY(support::saveScreenshot(formulario, QStringLiteral("form.png")));
        QVERIFY(support::saveScreenshot(previa, QStringLiteral("form-preview.png")));
        QVERIFY(support::saveScreenshot(impressao, QStringLiteral("print-dialog.png")));
    }
};

QTEST_MAIN(GuiOnXTest)
#include "tst_GuiOnX.moc"
