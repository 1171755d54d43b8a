#include "platform/ui/ApplicationHost.h"

#include <QApplication>
#include <QByteArrayList>
#include <clocale>
#include <string>
#include <utility>

namespace r01::ui {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 3;
char g_programName[] = "r01";
char g_platformOption[] = "-platform";
char* g_argv[] = {g_programName, g_platformOption, nullptr, nullptr};

// Never destroyed by static finalisation: at exit Qt's own statics may already be gone.
// Only release() destroys it.
QApplication* g_ownApplication = nullptr;
// Whether the environment asked for a platform that shows nothing, before any display.
bool g_screenlessAsked = false;

std::string& platformStorage()
{
    static std::string& storage = *new std::string;
    return storage;
}

// A plain literal: the module makes its application object while the library loads,
// possibly before this file's dynamic initialisers have run.
constexpr char kFallback[] = "offscreen";

} // namespace

QByteArray ApplicationHost::platformFor(Screen screen, const QByteArray& requested, const QByteArray& x11Display,
                                        const QByteArray& waylandDisplay)
{
    if (screen == Screen::None)
        return QByteArray(kFallback);
    QByteArrayList platforms;
    if (!requested.isEmpty()) {
        platforms = requested.split(';');
    } else {
        if (!waylandDisplay.isEmpty())
            platforms << QByteArrayLiteral("wayland");
        if (!x11Display.isEmpty())
            platforms << QByteArrayLiteral("xcb");
    }
    platforms.removeAll(QByteArray());
    platforms.removeAll(QByteArray(kFallback));
    platforms << QByteArray(kFallback);
    return platforms.join(';');
}

void ApplicationHost::ensure(Screen screen)
{
    if (QCoreApplication::instance())
        return;
    // Given as the -platform option rather than through QT_QPA_PLATFORM, so the host's
    // environment (and its children's) stays as it was.
    platformStorage() =
        platformFor(screen, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")).toStdString();
    // The first platform asked for, without its options ("offscreen:fontengine=freetype").
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM").split(';').constFirst().split(':').constFirst();
    g_screenlessAsked = asked == kFallback || asked == "minimal";
    g_argv[2] = platformStorage().data();
    g_argc = 3;
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    g_ownApplication = new QApplication(g_argc, g_argv);
    std::setlocale(LC_ALL, savedLocale.c_str());
}

void ApplicationHost::release()
{
    delete std::exchange(g_ownApplication, nullptr);
}

bool ApplicationHost::ownsApplication()
{
    return g_ownApplication != nullptr;
}

bool ApplicationHost::hasVisibleScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool ApplicationHost::canAnswerModalWindows()
{
    return hasVisibleScreen() || !ownsApplication() || g_screenlessAsked;
}

} // namespace r01::ui
