/*
 * Builds the base form for report parameters: a popup menu of three actions, tool-bar buttons that
 * trigger them, and one high-resolution printer with its print dialog. The two report buttons
 * start bound to empty handlers, which derived constructors replace. FormCreate then captures
 * those replacements and binds ExecutaVisualiza and ExecutaImprime in their place. Both go through
 * executa, which moves the focus away, refuses a nested run and clears the running flag on any
 * exit. The Visualiza and Imprime menu actions click the buttons, so they take the same guarded
 * path. Preview hands the form's printer to a new preview window and runs it modally.
 */
#include "framework/C_Print_Form7.h"

#include "framework/U_Preview7.h"
#include "platform/core/Error.h"
#include "platform/report/PageViewer.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace r01::framework {

namespace {

// Buttons are 65 wide at y 2 and height 26; the constructor puts them at left 5 and 70, then at
// 143 after the 8-wide separator at 135, so they sit edge to edge.
ui::SpeedButton* commandButton(QWidget* toolBar, const char* name, int left, const QString& caption,
                               const QString& hint, QAction* command)
{
    auto* button = new ui::SpeedButton(toolBar);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 2, 65, 26);
    button->setText(caption);
    button->setToolTip(hint);
    button->setFont(ui::FormLook::face(11, true));
    ui::FormLook::setTextColour(button, ui::FormLook::navy());
    button->setCommand(command);
    return button;
}

QAction* menuEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

TCF_Print_Form7::TCF_Print_Form7(QWidget* parent) : TCF_Global_Form7(parent)
{
    setObjectName(QStringLiteral("CF_Print_Form7"));
    setWindowTitle(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setClientSize(481, 199);

    Print_PopupMenu = new QMenu(this);
    Print_PopupMenu->setObjectName(QStringLiteral("Print_PopupMenu"));
    Visualiza1 = menuEntry(Print_PopupMenu, "Visualiza1", QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Imprime1 = menuEntry(Print_PopupMenu, "Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = Print_PopupMenu->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Sair1 = menuEntry(Print_PopupMenu, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    B_Visualiza = commandButton(ToolBar1, "B_Visualiza", 5, QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibir o relatório em vídeo"), Visualiza1);
    B_Imprime = commandButton(ToolBar1, "B_Imprime", 70, QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), Imprime1);
    Template_Separator2 = new QFrame(ToolBar1);
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    Template_Separator2->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Template_Separator2->setGeometry(135, 2, 8, 26);
    B_Sair = commandButton(ToolBar1, "B_Sair", 143, QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), Sair1);
    B_Visualiza->OnClick = ui::NotifyEvent(this, &TCF_Print_Form7::B_VisualizaClick);
    B_Imprime->OnClick = ui::NotifyEvent(this, &TCF_Print_Form7::B_ImprimeClick);

    // The two report commands run the handler bound to their button, whose sender the
    // derived form tells them apart by.
    connect(Visualiza1, &QAction::triggered, this, ui::HandlerGuard::wrap([this] { B_Visualiza->Click(); }));
    connect(Imprime1, &QAction::triggered, this, ui::HandlerGuard::wrap([this] { B_Imprime->Click(); }));
    connect(Sair1, &QAction::triggered, this, ui::HandlerGuard::wrap([this] { B_SairClick(Sair1); }));

    // The form owns the printer; the dialog and any preview viewer only point to it, so all of
    // them print to the same page setup and device.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintDialog1 = new QPrintDialog(m_printer.get(), this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);
}

TCF_Print_Form7::~TCF_Print_Form7()
{
    // Deleted in the destructor body, before m_printer dies with the members; left to QWidget's
    // child deletion, which runs later in the base destructor, the dialog would outlive the
    // printer it points to.
    delete PrintDialog1;
}

void TCF_Print_Form7::FormCreate(QObject*)
{
    QApplication::processEvents();
    // These reads see what the derived constructors bound, so this must run after them; run
    // earlier, it would capture the base's empty B_VisualizaClick and B_ImprimeClick.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = ui::NotifyEvent(this, &TCF_Print_Form7::ExecutaVisualiza);
    B_Imprime->OnClick = ui::NotifyEvent(this, &TCF_Print_Form7::ExecutaImprime);
    BotaoClicado = false;
}

void TCF_Print_Form7::ExecutaVisualiza(QObject* Sender)
{
    executa(EventoVisualizaFilho, Sender);
}

void TCF_Print_Form7::ExecutaImprime(QObject* Sender)
{
    executa(EventoImprimeFilho, Sender);
}

void TCF_Print_Form7::executa(const ui::NotifyEvent& comando, QObject* Sender)
{
    // Clearing the focus runs the focused control's focus-out handling first (for a TNumEdit, its
    // range check and OnExit), so the command reads values as that handling left them.
    if (QWidget* active = focusWidget())
        active->clearFocus();
    // A second command started while one runs, for instance from a nested event loop, is ended by
    // Abort before it does anything.
    if (BotaoClicado)
        throw Abort();
    // Sets the flag for this call and restores the previous value on every way out, an exception
    // from the command included, so one failure never blocks later commands.
    const QScopedValueRollback clicado(BotaoClicado, true);
    if (comando)
        comando(Sender);
}

void TCF_Print_Form7::B_VisualizaClick(QObject*) {}

void TCF_Print_Form7::B_ImprimeClick(QObject*) {}

void TCF_Print_Form7::B_SairClick(QObject*)
{
    close();
}

void TCF_Print_Form7::B_ConfiguraClick(QObject*)
{
    PrintDialog1->exec();
}

QPrinter& TCF_Print_Form7::Impressora() const
{
    return *m_printer;
}

void TCF_Print_Form7::Preview(QObject*, report::Report& Report)
{
    CF_Preview7 = ui::FormFactory::create<TCF_Preview7>();
    // Held as a QPointer, which becomes null if the window is destroyed during Execute, so the
    // guard below never touches a deleted window.
    const QPointer<TCF_Preview7> window = CF_Preview7;
    // The viewer prints with the form's own printer, so its print dialog and PrintDialog1 change
    // the same settings.
    window->ppViewer1->setPrinter(&Impressora());
    // Released also when Execute fails, so no window is left behind.
    const auto release = qScopeGuard([window] {
        if (window)
            window->deleteLater();
    });
    window->Execute(Report);
}

} // namespace r01::framework
