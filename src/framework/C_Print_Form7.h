#pragma once

#include "framework/C_Global_Form7.h"
#include "platform/ui/NotifyEvent.h"

#include <memory>

class QAction;
class QMenu;
class QPrintDialog;
class QPrinter;

namespace r01::report {
class Report;
}

namespace r01::ui {
class SpeedButton;
}

namespace r01::framework {

// The base of the report parameter forms: three tool-bar commands — Visualiza and Imprime
// supplied by the derived form, Sair closing the window — a popup menu that mirrors them
// (attached to nothing: a derived form attaches it through ui::ContextMenuKeys to let its
// shortcuts act), and a printer dialog over the form's one printer, which the form's
// printing and its preview's share.
//
// Each command is one action (Visualiza1, Imprime1, Sair1): its button triggers it and the
// popup menu shows it with its shortcut. A derived form supplies its two commands by
// binding B_Visualiza->OnClick and B_Imprime->OnClick to its own handlers in its
// constructor; FormCreate (run by ui::FormFactory::create once every constructor has
// finished) captures those handlers and puts the command guard in their place: the focused
// control loses the focus first (its exit handling runs), a command clicked while one runs
// ends silently, and BotaoClicado is cleared however the command ends. These two are event
// properties, not signals, because the base must read the handler a derived form bound and
// bind another in its place, which a connection cannot offer.
class TCF_Print_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Print_Form7(QWidget* parent = nullptr);
    ~TCF_Print_Form7() override;

    ui::SpeedButton* B_Visualiza;
    ui::SpeedButton* B_Imprime;
    QFrame* Template_Separator2;
    ui::SpeedButton* B_Sair;
    QPrintDialog* PrintDialog1;
    QMenu* Print_PopupMenu;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;

    // A report command is running.
    bool BotaoClicado = false;
    // The derived form's commands, captured by FormCreate.
    ui::NotifyEvent EventoVisualizaFilho;
    ui::NotifyEvent EventoImprimeFilho;

    void FormCreate(QObject* Sender);
    // Empty: the names a derived form gives its preview and print commands.
    void B_VisualizaClick(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    // Opens PrintDialog1; its answer is not used. Bound to no control here.
    void B_ConfiguraClick(QObject* Sender);

    // The form's one printer: PrintDialog1's, the one its report prints into and its
    // preview prints with, so a printer chosen in either dialog is the next print's.
    QPrinter& Impressora() const;

    // Shows the report (the caller has made it print to the screen) in a new preview
    // window owned by the application, held in CF_Preview7 while it runs and released
    // once it closes.
    void Preview(QObject* Sender, report::Report& Report);

    // The guarded commands that FormCreate binds to the two buttons.
    void ExecutaVisualiza(QObject* Sender);
    void ExecutaImprime(QObject* Sender);

private:
    void executa(const ui::NotifyEvent& comando, QObject* Sender);

    std::unique_ptr<QPrinter> m_printer;
};

} // namespace r01::framework
