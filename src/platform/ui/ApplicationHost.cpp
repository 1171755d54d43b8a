#include "platform/ui/ApplicationHost.h"

#include <QApplication>
#include <QByteArray>
#include <clocale>
#include <memory>
#include <string>

namespace r01::ui {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "r01";
char* g_argv[] = {g_programName, nullptr};

std::unique_ptr<QApplication> g_ownApplication;

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

void ApplicationHost::ensure()
{
    if (QCoreApplication::instance())
        return;
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    g_argc = 1;
    g_ownApplication = std::make_unique<QApplication>(g_argc, g_argv);
    std::setlocale(LC_ALL, savedLocale.c_str());
}

void ApplicationHost::release()
{
    g_ownApplication.reset();
}

bool ApplicationHost::ownsApplication()
{
    return g_ownApplication != nullptr;
}

} // namespace r01::ui
