#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;

namespace r01::report {
class PageViewer;
class Report;
} // namespace r01::report

namespace r01::ui {
class SpeedButton;
}

namespace r01::framework {

class TNumEdit;

// The window a laid-out report is read in: the page viewer under a tool bar with the
// close and print commands, the page group (first, previous, page box, next, last) and
// the zoom list, a one-line status bar and a context menu whose shortcuts work wherever
// the focus is inside the window. The two commands are the menu's actions Sair1 and
// Imprime1, which the tool-bar buttons trigger. The report is generated when the page box first takes
// the focus after the window shows.
class TCF_Preview7 : public QDialog {
    Q_OBJECT

public:
    explicit TCF_Preview7(QWidget* AOwner = nullptr);

    // Attaches the report (already meant for the screen) to the viewer and shows the
    // window modally; returns when it closes. The caller keeps the report and releases
    // the window.
    void Execute(report::Report& Report);

    // The attached report was generated into the viewer since the window last showed.
    bool Executed = false;

    report::PageViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QFrame* ToolBar1;
    ui::SpeedButton* B_Sair;
    ui::SpeedButton* B_Imprime;
    QFrame* ToolButton7;
    QFrame* Panel4;
    QFrame* Panel2;
    QLabel* Label2;
    ui::SpeedButton* SpeedButton3;
    ui::SpeedButton* SpeedButton4;
    TNumEdit* NumEdit1;
    ui::SpeedButton* SpeedButton5;
    ui::SpeedButton* SpeedButton6;
    QFrame* Panel3;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* N3;
    QAction* Sair1;

    void FormShow(QObject* Sender);
    void NumEdit1Enter(QObject* Sender);
    void NumEdit1Exit(QObject* Sender);
    // Key is a Qt key code; Shift the modifiers held with it. The key is left for the
    // page box to process afterwards.
    void NumEdit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange(QObject* Sender);
    void ppViewer1StatusChange(QObject* Sender);
    void AdrockComboBox1Change(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void Irparapgina1Click(QObject* Sender);
    void Zoom1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createToolBar();
    void createPageGroup();
    void createZoomGroup();
    void createPopupMenu();
};

// The preview window being shown: whoever creates one keeps it here while it runs
// Execute and releases it afterwards.
extern QPointer<TCF_Preview7> CF_Preview7;

} // namespace r01::framework
