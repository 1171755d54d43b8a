#include "platform/ui/SpeedButton.h"

#include "platform/ui/HandlerGuard.h"

#include <QAction>

namespace r01::ui {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QAbstractButton::clicked, this, HandlerGuard::wrap([this] {
                if (m_command)
                    m_command->trigger();
                else
                    Click();
            }));
}

void SpeedButton::setCommand(QAction* command)
{
    m_command = command;
}

void SpeedButton::Click()
{
    if (OnClick)
        OnClick(this);
}

} // namespace r01::ui
