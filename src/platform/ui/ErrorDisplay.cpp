#include "platform/ui/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace r01::ui {

namespace {

ErrorDisplay::Hook& hook()
{
    static ErrorDisplay::Hook instance;
    return instance;
}

} // namespace

void ErrorDisplay::show(const QString& text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

void ErrorDisplay::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

} // namespace r01::ui
