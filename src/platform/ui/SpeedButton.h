#pragma once

#include "platform/ui/NotifyEvent.h"

#include <QPointer>
#include <QToolButton>

class QAction;

namespace r01::ui {

// A tool-bar button that never takes the keyboard focus: flat until the mouse is over
// it, caption under its image, its hint as tool tip. A click of the mouse triggers the
// button's command, the one action its menu entry and shortcut share; a button without
// one runs OnClick inside the handler guard. Click() runs OnClick from code, whatever the
// enabled state, and lets its errors reach the caller.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    // The action a click triggers. The button keeps its own caption, glyph and hint and
    // the action is not added to it, so the action's shortcut acts only through the menu
    // that holds it (ui::ContextMenuKeys), never through Qt's shortcut map.
    void setCommand(QAction* command);
    QAction* command() const { return m_command; }

    void Click();

    // Kept for the print base, which captures a derived form's handler here and binds its
    // command guard in its place.
    NotifyEvent OnClick;

private:
    QPointer<QAction> m_command;
};

} // namespace r01::ui
