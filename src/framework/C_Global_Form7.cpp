#include "framework/C_Global_Form7.h"

#include "platform/data/DataSet.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/HandlerGuard.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace r01::framework {

namespace {

QFrame* panel(QWidget* parent, const char* name, QColor colour)
{
    QFrame* frame = ui::FormLook::panel(parent, name);
    ui::FormLook::fill(frame, colour);
    return frame;
}

// The character a key press types as the key preview sees it; null for none.
QChar typedCharacter(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (enter)
        return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? QChar() : QChar(u'\r');
    const QString text = event.text();
    return text.size() == 1 ? text.at(0) : QChar();
}

} // namespace

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CF_Global_Form7"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFont(ui::FormLook::face());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setClientSize(615, 335);

    Panel_ToolBar = panel(this, "Panel_ToolBar", Qt::white);
    Panel_ToolBar->setFixedHeight(37);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    // A line frame draws its shadow and light rows around the middle of its rectangle: one
    // row of margin on top puts them on the bevel's last two rows, a bottom line.
    Bevel_Panel->setContentsMargins(0, 1, 0, 0);
    Panel_TopToolBar = panel(Panel_ToolBar, "Panel_TopToolBar", Qt::white);
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = panel(Panel_ToolBar, "ToolBar1", Qt::white);
    ToolBar1->setFixedHeight(30);
    Template_Separator1 = new QWidget(ToolBar1);
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    Template_Separator1->setGeometry(0, 0, 4, 26);
    Panel_Separator_1 = panel(ToolBar1, "Panel_Separator_1", Qt::white);
    Panel_Separator_1->setGeometry(4, 0, 1, 26);

    // The tool bar runs from the top strip down; the bevel keeps to the panel's bottom edge,
    // where the tool bar's last row lies over its first.
    auto* strip = new QGridLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addWidget(Panel_TopToolBar, 0, 0);
    strip->addWidget(Bevel_Panel, 1, 0, Qt::AlignBottom);
    strip->addWidget(ToolBar1, 1, 0, Qt::AlignTop);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(Panel_ToolBar);
    form->addStretch();

    // Each control that takes the focus is previewed by the form first.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { previewKeysOf(now); });
}

// The base destructor hides the window, which moves the focus: by then this is no
// longer a form, so it must not hear of it.
TCF_Global_Form7::~TCF_Global_Form7()
{
    disconnect(m_focusWatch);
}

void TCF_Global_Form7::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TCF_Global_Form7::previewKeysOf(QWidget* focused)
{
    if (focused && focused->window() == this)
        focused->installEventFilter(this);
}

bool TCF_Global_Form7::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != focusWidget())
        return QDialog::eventFilter(watched, event);
    QChar key = typedCharacter(*static_cast<QKeyEvent*>(event));
    if (key.isNull())
        return false;
    ui::HandlerGuard::run([&] { FormKeyPress(this, key); });
    return key.isNull();
}

void TCF_Global_Form7::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCF_Global_Form7::FormKeyPress(QObject*, QChar& Key)
{
    if (Key != u'\r')
        return;
    if (auto* grid = qobject_cast<QTableView*>(focusWidget())) {
        QAbstractItemModel* model = grid->model();
        if (!model)
            return;
        const int fieldCount = model->columnCount();
        const int selected = grid->currentIndex().column();
        const int row = std::max(grid->currentIndex().row(), 0);
        grid->setCurrentIndex(model->index(row, selected < fieldCount - 1 ? selected + 1 : 0));
        return;
    }
    Key = QChar();
    focusNextChild();
}

void TCF_Global_Form7::SetFlagField(data::DataSet& DataSet, const QStringList& Field, data::ProviderFlags Flags)
{
    for (const QString& name : Field) {
        data::Field& field = DataSet.fieldByName(name);
        field.setProviderFlags(Flags);
        field.setRequired(false);
    }
}

void TCF_Global_Form7::SetFlagKey(data::DataSet& DataSet, const QStringList& Keys)
{
    if (Keys.isEmpty())
        return;
    for (int index = 0; index < DataSet.fieldCount(); ++index) {
        data::Field& field = DataSet.field(index);
        if (Keys.contains(field.name(), Qt::CaseSensitive))
            field.setProviderFlags({data::pfInUpdate, data::pfInWhere, data::pfInKey});
        else
            field.setProviderFlags(field.providerFlags() & ~data::ProviderFlags(data::pfInWhere));
    }
}

} // namespace r01::framework
