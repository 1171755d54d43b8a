#include "platform/ui/HandlerGuard.h"

#include "platform/core/Error.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/HeadlessErrors.h"

#include <exception>

namespace r01::ui {

namespace {

// Called inside a catch block.
void showCurrentException() noexcept
{
    try {
        throw;
    } catch (const Error& error) {
        ErrorDisplay::show(error.text());
    } catch (const std::exception& error) {
        ErrorDisplay::show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ErrorDisplay::show(QStringLiteral("Erro desconhecido"));
    }
}

} // namespace

void HandlerGuard::handleCurrentException() noexcept
{
    try {
        throw;
    } catch (const Abort&) {
    } catch (...) {
        if (!HeadlessErrors::keep(std::current_exception()))
            showCurrentException();
    }
}

} // namespace r01::ui
