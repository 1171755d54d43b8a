/*
 * Builds the modal preview window around a PageViewer: a tool bar with Sair and Imprime, a page
 * group around the NumEdit1 page box, a zoom list, and a popup menu whose actions the buttons
 * reuse. The viewer never takes the focus; NumEdit1 holds it, and its handlers drive the viewer.
 * Its first entry after each showing generates the report, its key-down handler scrolls and pages,
 * and leaving it or pressing Enter goes to the page typed. The viewer feeds back through
 * pageChanged, which rewrites the box, and statusChanged, which rewrites the status label. Execute
 * sets the report and runs the dialog until it closes.
 */
#include "framework/U_Preview7.h"

#include "framework/NumEdit.h"
#include "platform/core/Error.h"
#include "platform/report/PageViewer.h"
#include "platform/ui/ContextMenuKeys.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/FormatSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace r01::framework {

// Holds the running preview; being a QPointer, it turns null by itself once the window is deleted.
QPointer<TCF_Preview7> CF_Preview7;

namespace {

using report::PageViewer;
using ui::HandlerGuard;

QFrame* panel(QWidget* parent, const char* name, const QRect& geometry, bool loweredInnerBevel)
{
    QFrame* frame = ui::FormLook::panel(parent, name);
    frame->setGeometry(geometry);
    if (loweredInnerBevel)
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, QPoint position, const QString& caption)
{
    auto* text = new QLabel(caption, parent);
    text->setObjectName(QLatin1String(name));
    text->move(position);
    text->adjustSize();
    return text;
}

// A speed button of the window, flat, its hint on hover.
ui::SpeedButton* speedButton(QWidget* parent, const char* name, const QRect& geometry, const QString& hint,
                             const QIcon& icon)
{
    auto* button = new ui::SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setToolTip(hint);
    button->setIcon(icon);
    return button;
}

// A glyph with its own picture for the disabled state.
QIcon twoStateIcon(const QString& normal, const QString& disabled)
{
    QIcon icon;
    icon.addPixmap(QPixmap(normal), QIcon::Normal);
    icon.addPixmap(QPixmap(disabled), QIcon::Disabled);
    return icon;
}

// The zoom list's entries, in order: each item's data is its row here.
struct Zoom {
    const char* caption;
    PageViewer::ZoomMode mode;
    int percent;
};
// Both "Tamanho Normal" and "100%" select 100 percent; the two whole-page modes ignore their
// percent.
constexpr Zoom kZooms[] = {
    {"Largura da Página", PageViewer::ZoomMode::PageWidth, 0},
    {"Página Inteira", PageViewer::ZoomMode::WholePage, 0},
    {"Tamanho Normal", PageViewer::ZoomMode::Percent, 100},
    {"10%", PageViewer::ZoomMode::Percent, 10},
    {"25%", PageViewer::ZoomMode::Percent, 25},
    {"50%", PageViewer::ZoomMode::Percent, 50},
    {"75%", PageViewer::ZoomMode::Percent, 75},
    {"100%", PageViewer::ZoomMode::Percent, 100},
    {"150%", PageViewer::ZoomMode::Percent, 150},
};

// The value written in the general number format, then read as a 32-bit integer as the
// page number: a fraction or a number out of range is a conversion error.
int pageNumberOf(double value)
{
    // Up to 15 significant digits in 'G' form: 3 gives "3", while 2.5 gives "2.5", which becomes
    // "2,5" under a comma locale, and 1e20 gives "1E+20".
    QString text = QString::number(value, 'G', 15);
    text.replace(u'.', ui::FormatSettings::instance().decimalSeparator());
    bool ok = false;
    // Only a plain integer in int range converts, so the last two examples above raise
    // ConversionError.
    const int page = text.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return page;
}

} // namespace

TCF_Preview7::TCF_Preview7(QWidget* AOwner)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("CF_Preview7"));
    setWindowTitle(QStringLiteral("Visualização"));
    setFont(ui::FormLook::face());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    ppViewer1 = new PageViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFrameShape(QFrame::NoFrame);
    // Keys reach the viewer through the page box, which keeps the focus.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    // Percent 100 is set before the page-width mode, so it is already in place when a
    // percent-based zoom is later chosen.
    ppViewer1->setZoomPercent(100);
    ppViewer1->setZoomMode(PageViewer::ZoomMode::PageWidth);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(15);
    L_Status = label(Panel1, "L_Status", {11, 2}, QStringLiteral("..."));
    L_Status->setFont(ui::FormLook::face(11, true));
    ui::FormLook::setTextColour(L_Status, Qt::black);

    // The popup menu must exist first: the tool bar binds its buttons to Imprime1 and Sair1 with
    // setCommand.
    createPopupMenu();
    createToolBar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);

    connect(ppViewer1, &PageViewer::pageChanged, this,
            HandlerGuard::wrap([this](int) { ppViewer1PageChange(ppViewer1); }));
    connect(ppViewer1, &PageViewer::statusChanged, this,
            HandlerGuard::wrap([this](const QString&) { ppViewer1StatusChange(ppViewer1); }));

    // Restored: a 941 x 658 client area in the middle of the screen; shown maximised.
    resize(941, 658);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

void TCF_Preview7::createToolBar()
{
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    // The border on the bottom edge only.
    auto* edge = new QVBoxLayout(ToolBar1);
    edge->setContentsMargins(0, 0, 0, 0);
    edge->addStretch();
    auto* bottom = new QFrame(ToolBar1);
    bottom->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bottom->setFixedHeight(2);
    edge->addWidget(bottom);

    B_Sair = speedButton(ToolBar1, "B_Sair", {0, 0, 65, 50}, QStringLiteral("Fechar a janela"),
                         twoStateIcon(QStringLiteral(":/U_Preview7/sair.png"),
                                      QStringLiteral(":/U_Preview7/sair-desabilitado.png")));
    B_Imprime = speedButton(ToolBar1, "B_Imprime", {65, 0, 65, 50}, QStringLiteral("Imprimir o relatório"),
                            twoStateIcon(QStringLiteral(":/U_Preview7/imprime.png"),
                                         QStringLiteral(":/U_Preview7/imprime-desabilitado.png")));
    // Gives both buttons the same caption style and 32-pixel icons, and ties each to the menu
    // action whose handler it runs.
    for (auto [button, caption, command] :
         {std::tuple{B_Sair, "&Sair", Sair1}, std::tuple{B_Imprime, "&Imprime", Imprime1}}) {
        button->setText(QString::fromUtf8(caption));
        button->setIconSize({32, 32});
        button->setFont(ui::FormLook::face(11, true));
        ui::FormLook::setTextColour(button, ui::FormLook::navy());
        button->setCommand(command);
    }

    ToolButton7 = new QFrame(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setGeometry(130, 0, 8, 50);
    ToolButton7->setFrameStyle(QFrame::VLine | QFrame::Sunken);

    // The tool bar is laid out left to right: Sair at 0 to 65, Imprime at 65 to 130, the separator
    // at 130 to 138, and the groups panel from 138.
    Panel4 = panel(ToolBar1, "Panel4", {138, 0, 543, 50}, false);
    createPageGroup();
    createZoomGroup();
}

void TCF_Preview7::createPageGroup()
{
    Panel2 = panel(Panel4, "Panel2", {0, 0, 155, 49}, true);
    Label2 = label(Panel2, "Label2", {53, 2}, QStringLiteral("Paginação"));
    ui::FormLook::setTextColour(Label2, ui::FormLook::navy());

    SpeedButton3 = speedButton(Panel2, "SpeedButton3", {7, 20, 25, 25}, QStringLiteral("Primeira página"),
                               QIcon(QStringLiteral(":/U_Preview7/primeira.png")));
    SpeedButton4 = speedButton(Panel2, "SpeedButton4", {34, 20, 25, 25}, QStringLiteral("Página anterior"),
                               QIcon(QStringLiteral(":/U_Preview7/anterior.png")));

    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setGeometry(61, 19, 34, 24);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(TNumEdit::TAlignment::Center);
    // With no decimals the box refuses the separator key, so only whole page numbers can be typed.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setFont(ui::FormLook::face(13, true));
    // The page box's events carry the window's behaviour: entry generates the report, exit goes to
    // the page, and keys move the view.
    NumEdit1->OnEnter = ui::NotifyEvent(this, &TCF_Preview7::NumEdit1Enter);
    NumEdit1->OnExit = ui::NotifyEvent(this, &TCF_Preview7::NumEdit1Exit);
    NumEdit1->OnKeyDown = [this](QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
        NumEdit1KeyDown(Sender, Key, Shift);
    };

    SpeedButton5 = speedButton(Panel2, "SpeedButton5", {98, 20, 25, 25}, QStringLiteral("Próxima página"),
                               QIcon(QStringLiteral(":/U_Preview7/proxima.png")));
    SpeedButton6 = speedButton(Panel2, "SpeedButton6", {125, 20, 25, 25}, QStringLiteral("Última página"),
                               QIcon(QStringLiteral(":/U_Preview7/ultima.png")));
    // Pointers to members bind each navigation button to its handler, with the button passed as
    // sender.
    for (auto [button, click] : {std::pair{SpeedButton3, &TCF_Preview7::SpeedButton3Click},
                                  std::pair{SpeedButton4, &TCF_Preview7::SpeedButton4Click},
                                  std::pair{SpeedButton5, &TCF_Preview7::SpeedButton5Click},
                                  std::pair{SpeedButton6, &TCF_Preview7::SpeedButton6Click}})
        connect(button, &QToolButton::clicked, this,
                HandlerGuard::wrap([this, button, click] { (this->*click)(button); }));
}

void TCF_Preview7::createZoomGroup()
{
    Panel3 = panel(Panel4, "Panel3", {158, 0, 138, 49}, true);
    Label3 = label(Panel3, "Label3", {51, 3}, QStringLiteral("Zoom"));
    ui::FormLook::setTextColour(Label3, ui::FormLook::navy());

    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setGeometry(7, 21, 124, 22);
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    // Each item stores its row in kZooms as data, which AdrockComboBox1Change uses as the index
    // back into the table.
    for (std::size_t row = 0; row < std::size(kZooms); ++row)
        AdrockComboBox1->addItem(QString::fromUtf8(kZooms[row].caption), int(row));
    // Only a choice made by the user applies a zoom; selecting from code does not.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            HandlerGuard::wrap([this](int) { AdrockComboBox1Change(AdrockComboBox1); }));
    // Needs NumEdit1, so the page group must be built before the zoom group.
    setTabOrder(NumEdit1, AdrockComboBox1);
}

void TCF_Preview7::createPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto entry = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                        void (TCF_Preview7::*click)(QObject*)) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, HandlerGuard::wrap([this, action, click](bool) { (this->*click)(action); }));
        return action;
    };
    auto separator = [this](const char* name) {
        QAction* line = PopupMenu1->addSeparator();
        line->setObjectName(QLatin1String(name));
        return line;
    };
    // Each entry's handler is wrapped in HandlerGuard and receives its action as sender.
    Imprime1 = entry("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                     &TCF_Preview7::B_ImprimeClick);
    N1 = separator("N1");
    Irparapgina1 = entry("Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                         &TCF_Preview7::Irparapgina1Click);
    Zoom1 = entry("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TCF_Preview7::Zoom1Click);
    N3 = separator("N3");
    // Escape triggers Sair, which closes the window.
    Sair1 = entry("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape), &TCF_Preview7::B_SairClick);
    // Attaches the menu to the window so that its shortcuts act.
    ui::ContextMenuKeys::attach(this, PopupMenu1);
}

void TCF_Preview7::Execute(report::Report& Report)
{
    // The viewer gets the report before exec starts the modal loop, which returns only once the
    // window closes.
    ppViewer1->setReport(&Report);
    exec();
}

void TCF_Preview7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by code, such as exec, resets the window; one coming from the window
    // system, such as a restore from minimised, does not.
    if (!event->spontaneous())
        HandlerGuard::run([this] { FormShow(this); });
}

void TCF_Preview7::FormShow(QObject*)
{
    // Cleared so the next entry into the page box generates the report again.
    Executed = false;
    // Shows "Largura da Página", matching the constructor's page-width mode; setting the index
    // from code applies no zoom.
    AdrockComboBox1->setCurrentIndex(0);
}

void TCF_Preview7::NumEdit1Enter(QObject*)
{
    // Generation runs once per showing; later entries into the box only resume editing.
    if (Executed)
        return;
    ppViewer1->generate();
    Executed = true;
}

void TCF_Preview7::NumEdit1Exit(QObject*)
{
    // Goes to the typed page through pageNumberOf, so a value that is not a valid integer raises
    // ConversionError.
    ppViewer1->gotoPage(pageNumberOf(NumEdit1->Value()));
}

void TCF_Preview7::NumEdit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)
{
    PageViewer::ScrollBoxBar vertical = ppViewer1->vertScrollBar();
    PageViewer::ScrollBoxBar horizontal = ppViewer1->horzScrollBar();
    // The vertical position at which the page's bottom edge reaches the viewer's bottom.
    const int bottom = vertical.range() - ppViewer1->clientHeight();
    // A key of the numeric keypad is the same key.
    const bool exactlyCtrl = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // Key is left unchanged, so the box still handles each key after this: Left, Right, Home and
    // End also move its caret.
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(Sender);
        break;
    case Qt::Key_PageUp:
        // PageUp at the top of a page goes to the prior page and shows its bottom; otherwise it
        // scrolls up 10 increments, e.g. 120 pixels for an increment of 12.
        if (vertical.position() == 0) {
            ppViewer1->priorPage();
            vertical.setPosition(vertical.range() - ppViewer1->clientHeight());
        } else {
            vertical.setPosition(vertical.position() - 10 * vertical.increment());
        }
        break;
    case Qt::Key_PageDown:
        // PageDown at the bottom goes to the next page and shows its top, mirroring PageUp.
        if (vertical.position() == bottom) {
            ppViewer1->nextPage();
            vertical.setPosition(0);
        } else {
            vertical.setPosition(vertical.position() + 10 * vertical.increment());
        }
        break;
    case Qt::Key_End:
        // Ctrl+End jumps to the last page, while End alone scrolls to the current page's bottom;
        // Shift or Alt with Ctrl gives the plain End action.
        if (exactlyCtrl)
            ppViewer1->lastPage();
        else
            vertical.setPosition(bottom);
        break;
    case Qt::Key_Home:
        if (exactlyCtrl)
            ppViewer1->firstPage();
        else
            vertical.setPosition(0);
        break;
    // Left and Right scroll the page sideways by one increment.
    case Qt::Key_Left:
        horizontal.setPosition(horizontal.position() - horizontal.increment());
        break;
    case Qt::Key_Up:
        vertical.setPosition(vertical.position() - vertical.increment());
        break;
    case Qt::Key_Right:
        horizontal.setPosition(horizontal.position() + horizontal.increment());
        break;
    case Qt::Key_Down:
        vertical.setPosition(vertical.position() + vertical.increment());
        break;
    default:
        break;
    }
}

void TCF_Preview7::ppViewer1PageChange(QObject*)
{
    // Keeps the box in step with the viewer, whether the page changed from a button, a key or
    // gotoPage.
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TCF_Preview7::ppViewer1StatusChange(QObject*)
{
    L_Status->setText(ppViewer1->status());
    L_Status->adjustSize();
}

void TCF_Preview7::AdrockComboBox1Change(QObject*)
{
    // The zoom is chosen by the item's stored row, not by its caption.
    const Zoom& chosen = kZooms[std::size_t(AdrockComboBox1->currentData().toInt())];
    if (chosen.mode == PageViewer::ZoomMode::Percent)
        ppViewer1->setZoomPercent(chosen.percent);
    else
        ppViewer1->setZoomMode(chosen.mode);
    // The focus goes back to the page box, so the keys drive the viewer again.
    NumEdit1->setFocus();
}

void TCF_Preview7::SpeedButton3Click(QObject*)
{
    ppViewer1->firstPage();
}

void TCF_Preview7::SpeedButton4Click(QObject*)
{
    ppViewer1->priorPage();
}

void TCF_Preview7::SpeedButton5Click(QObject*)
{
    ppViewer1->nextPage();
}

void TCF_Preview7::SpeedButton6Click(QObject*)
{
    ppViewer1->lastPage();
}

void TCF_Preview7::B_ImprimeClick(QObject*)
{
    ppViewer1->print();
}

void TCF_Preview7::B_SairClick(QObject*)
{
    close();
}

void TCF_Preview7::Irparapgina1Click(QObject*)
{
    // Ctrl+G puts the focus in the page box, ready to type a page number.
    NumEdit1->setFocus();
}

void TCF_Preview7::Zoom1Click(QObject*)
{
    AdrockComboBox1->setFocus();
}

} // namespace r01::framework
