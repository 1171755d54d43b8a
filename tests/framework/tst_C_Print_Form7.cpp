#include "framework/C_Print_Form7.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "platform/core/Error.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ContextMenuKeys.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <functional>

using r01::framework::TCF_Print_Form7;
using r01::framework::TNumEdit;
using r01::ui::FormFactory;

// A report form as the family writes them: both buttons bound to its own
// B_VisualizaClick, which tells the commands apart by the sender, and a page box whose
// exit is logged.
class TestReportForm : public TCF_Print_Form7 {
public:
    TNumEdit* Numero = new TNumEdit(this);
    QStringList log;
    // Runs once, inside the next command, after it has logged its start.
    std::function<void()> during;

    TestReportForm()
    {
        Numero->setGeometry(10, 60, 80, 20);
        Numero->OnExit = r01::ui::NotifyEvent(this, [this](QObject*) { log << QStringLiteral("exit"); });
        B_Visualiza->OnClick = r01::ui::NotifyEvent(this, &TestReportForm::B_VisualizaClick);
        B_Imprime->OnClick = r01::ui::NotifyEvent(this, &TestReportForm::B_VisualizaClick);
    }

    void B_VisualizaClick(QObject* Sender)
    {
        TCF_Print_Form7::B_VisualizaClick(Sender);
        const QString command = Sender == B_Visualiza ? QStringLiteral("visualiza") : QStringLiteral("imprime");
        log << command + QStringLiteral(" start");
        if (const auto inside = std::exchange(during, nullptr))
            inside();
        log << command + QStringLiteral(" end");
    }
};

namespace {

// Runs `inside` from a message loop that the running command spins, as a modal
// window or a long generation would.
std::function<void()> fromNestedLoop(std::function<void()> inside)
{
    return [inside] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            inside();
            loop.quit();
        });
        loop.exec();
    };
}

} // namespace

class tst_C_Print_Form7 : public QObject {
    Q_OBJECT
    QStringList m_shown;
    int m_beeps = 0;
    std::unique_ptr<TestReportForm> m_form;

    TestReportForm& form() { return *m_form; }

private slots:
    void init()
    {
        m_shown.clear();
        m_beeps = 0;
        r01::ui::ErrorDisplay::setHook([this](const QString& text) { m_shown << text; });
        r01::ui::Beep::setHook([this] { ++m_beeps; });
        m_form.reset(FormFactory::create<TestReportForm>());
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->Numero->clearFocus();
        m_form->log.clear();
    }
    void cleanup()
    {
        m_form.reset();
        r01::ui::ErrorDisplay::setHook({});
        r01::ui::Beep::setHook({});
    }

    void creationCapturesTheDerivedCommands()
    {
        QCOMPARE(form().EventoVisualizaFilho.target(), &form());
        QCOMPARE(form().EventoImprimeFilho.target(), &form());
        QVERIFY(!form().BotaoClicado);
        QTest::mouseClick(form().B_Imprime, Qt::LeftButton);
        QCOMPARE(form().log, (QStringList{QStringLiteral("imprime start"), QStringLiteral("imprime end")}));
    }

    // The focused control's exit handling runs before the command.
    void commandTakesTheFocusAwayFirst()
    {
        form().Numero->setFocus();
        QTest::mouseClick(form().B_Visualiza, Qt::LeftButton);
        QCOMPARE(form().log, (QStringList{QStringLiteral("exit"), QStringLiteral("visualiza start"),
                                          QStringLiteral("visualiza end")}));
        QVERIFY(!form().Numero->hasFocus());
    }

    void secondCommandRefusedWhileOneRuns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("print clicked while the preview runs") << "B_Visualiza" << "B_Imprime";
        QTest::newRow("preview clicked again while it runs") << "B_Visualiza" << "B_Visualiza";
        QTest::newRow("preview clicked while printing") << "B_Imprime" << "B_Visualiza";
        QTest::newRow("menu entry while the preview runs") << "B_Visualiza" << "Imprime1";
    }
    void secondCommandRefusedWhileOneRuns()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        bool guardSetDuring = false;
        form().during = fromNestedLoop([&] {
            guardSetDuring = form().BotaoClicado;
            if (auto* action = form().findChild<QAction*>(second))
                action->trigger();
            else
                QTest::mouseClick(form().findChild<r01::ui::SpeedButton*>(second), Qt::LeftButton);
        });
        QTest::mouseClick(form().findChild<r01::ui::SpeedButton*>(first), Qt::LeftButton);
        const QString command = first == QStringLiteral("B_Visualiza") ? QStringLiteral("visualiza") : QStringLiteral("imprime");
        QCOMPARE(form().log, (QStringList{command + QStringLiteral(" start"), command + QStringLiteral(" end")}));
        QVERIFY(guardSetDuring);
        QVERIFY(!form().BotaoClicado);
        QCOMPARE(m_shown, QStringList());
        QCOMPARE(m_beeps, 0);
    }

    void failingCommandLeavesTheGuardClear_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("error shown with its own text") << false;
        QTest::newRow("silent abort shows nothing") << true;
    }
    void failingCommandLeavesTheGuardClear()
    {
        QFETCH(bool, silent);
        form().during = [silent] {
            if (silent)
                throw r01::Abort();
            throw r01::DatabaseError::oracle(r01::DatabaseError::Category::Server, 20001, QStringLiteral("falhou"));
        };
        QTest::mouseClick(form().B_Visualiza, Qt::LeftButton);
        QVERIFY(!form().BotaoClicado);
        QCOMPARE(m_shown, silent ? QStringList() : QStringList{QStringLiteral("ORA-20001: falhou")});
        QVERIFY(form().isVisible());

        form().log.clear();
        QTest::mouseClick(form().B_Imprime, Qt::LeftButton);
        QCOMPARE(form().log, (QStringList{QStringLiteral("imprime start"), QStringLiteral("imprime end")}));
    }

    void menuShortcutsActOnlyWhenAttached_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("closed");
        const QStringList preview{QStringLiteral("exit"), QStringLiteral("visualiza start"), QStringLiteral("visualiza end")};
        const QStringList print{QStringLiteral("exit"), QStringLiteral("imprime start"), QStringLiteral("imprime end")};
        QTest::newRow("ctrl+i runs the guarded preview") << true << int(Qt::Key_I) << preview << false;
        QTest::newRow("ctrl+p runs the guarded print") << true << int(Qt::Key_P) << print << false;
        QTest::newRow("ctrl+f4 closes") << true << int(Qt::Key_F4) << QStringList() << true;
        QTest::newRow("unattached: ctrl+i does nothing") << false << int(Qt::Key_I) << QStringList() << false;
        QTest::newRow("unattached: ctrl+p does nothing") << false << int(Qt::Key_P) << QStringList() << false;
        QTest::newRow("unattached: ctrl+f4 does nothing") << false << int(Qt::Key_F4) << QStringList() << false;
    }
    void menuShortcutsActOnlyWhenAttached()
    {
        QFETCH(bool, attached);
        QFETCH(int, key);
        QFETCH(QStringList, log);
        QFETCH(bool, closed);
        if (attached)
            r01::ui::ContextMenuKeys::attach(&form(), form().Print_PopupMenu);
        form().Numero->setFocus();
        QTest::keyClick(form().Numero, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(form().log, log);
        QCOMPARE(form().isVisible(), !closed);
    }

    void sairCloses()
    {
        QTest::mouseClick(form().B_Sair, Qt::LeftButton);
        QVERIFY(!form().isVisible());
        QCOMPARE(form().result(), int(QDialog::Rejected));
    }

    // The window is the module's current preview while it shows, owned by no form, and
    // released once it closes.
    void previewShowsTheReportInANewWindow()
    {
        r01::report::MemoryPipeline pipeline{{"N"}, {{1}, {2}}};
        r01::report::Report report;
        report.page = r01::report::PageSetup::a4Landscape();
        report.pipeline = &pipeline;
        report.detail = r01::report::Band{report.page.paperHeight - 12700, false, {}, {}};
        int generations = 0;
        report.beforePrint = [&] { ++generations; };
        QPointer<r01::framework::TCF_Preview7> shown;
        QTimer::singleShot(0, [&] {
            shown = r01::framework::CF_Preview7;
            QVERIFY(shown);
            QCOMPARE(QApplication::activeModalWidget(), shown.data());
            QVERIFY(!shown->parent());
            shown->close();
        });
        form().Preview(form().B_Visualiza, report);
        QVERIFY(shown);
        QCOMPARE(generations, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QVERIFY(!r01::framework::CF_Preview7);
    }

    void componentsAndSettings()
    {
        QCOMPARE(form().windowTitle(), QStringLiteral("Relatorio"));
        QCOMPARE(form().size(), QSize(481, 199));
        QVERIFY(!(form().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const struct {
            r01::ui::SpeedButton* button;
            int left;
            const char* caption;
            const char* hint;
        } buttons[] = {{form().B_Visualiza, 5, "&Visualiza", "Exibir o relatório em vídeo"},
                       {form().B_Imprime, 70, "&Imprime", "Imprimir o relatório"},
                       {form().B_Sair, 143, "&Sair", "Fechar a janela"}};
        for (const auto& b : buttons) {
            QCOMPARE(b.button->geometry(), QRect(b.left, 2, 65, 26));
            QCOMPARE(b.button->text(), QString::fromUtf8(b.caption));
            QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.hint));
            QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
            QVERIFY(b.button->font().bold());
        }
        QCOMPARE(form().Template_Separator2->geometry(), QRect(135, 2, 8, 26));
        QStringList entries;
        for (QAction* action : form().Print_PopupMenu->actions())
            entries << action->objectName() + u' ' + action->text() + u' ' + action->shortcut().toString();
        QCOMPARE(entries, (QStringList{QStringLiteral("Visualiza1 &Visualiza Ctrl+I"), QStringLiteral("Imprime1 &Imprime Ctrl+P"),
                                       QStringLiteral("N2  "), QStringLiteral("Sair1 &Sair Ctrl+F4")}));
        QVERIFY(form().PrintDialog1->testOption(QAbstractPrintDialog::PrintPageRange));
        QCOMPARE(r01::ui::ContextMenuKeys::menuOf(&form()), nullptr);
    }
};

QTEST_MAIN(tst_C_Print_Form7)
#include "tst_C_Print_Form7.moc"
