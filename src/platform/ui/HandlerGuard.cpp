#include "platform/ui/HandlerGuard.h"

#include "platform/core/Error.h"
#include "platform/ui/ErrorDisplay.h"

#include <exception>

namespace r01::ui {

void HandlerGuard::handleCurrentException() noexcept
{
    try {
        throw;
    } catch (const Abort&) {
    } catch (const Error& error) {
        ErrorDisplay::show(error.text());
    } catch (const std::exception& error) {
        ErrorDisplay::show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ErrorDisplay::show(QStringLiteral("Erro desconhecido"));
    }
}

} // namespace r01::ui
