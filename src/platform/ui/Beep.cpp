#include "platform/ui/Beep.h"

#include <QApplication>

namespace r01::ui {

namespace {

std::function<void()>& hook()
{
    static std::function<void()> instance;
    return instance;
}

} // namespace

void Beep::sound()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void Beep::setHook(std::function<void()> newHook)
{
    hook() = std::move(newHook);
}

} // namespace r01::ui
