#pragma once

#include "platform/ui/NotifyEvent.h"

#include <QToolButton>

namespace r01::ui {

// A tool-bar button that never takes the keyboard focus: flat until the mouse is over
// it, caption under its image, its hint as tool tip. A click of the mouse runs OnClick
// inside the handler guard; Click() runs it from code, whatever the enabled state, and
// lets its errors reach the caller.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void Click();

    NotifyEvent OnClick;
};

} // namespace r01::ui
