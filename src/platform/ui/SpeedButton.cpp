#include "platform/ui/SpeedButton.h"

#include "platform/ui/HandlerGuard.h"

namespace r01::ui {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QAbstractButton::clicked, this, HandlerGuard::wrap([this] { Click(); }));
}

void SpeedButton::Click()
{
    if (OnClick)
        OnClick(this);
}

} // namespace r01::ui
