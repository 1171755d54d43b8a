#include "platform/ui/ApplicationHost.h"

#include <QApplication>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <string>

namespace {

using r01::ui::ApplicationHost;
using Screen = ApplicationHost::Screen;

// The platform list for an environment; Qt tries its members in order, so every list
// must end in "offscreen" or a display that cannot be reached aborts the host.
struct PlatformRow {
    const char* fault;
    Screen screen;
    const char* requested;
    const char* x11;
    const char* wayland;
    const char* expected;
};

const PlatformRow kPlatformRows[] = {
    {"no display at all", Screen::Wanted, "", "", "", "offscreen"},
    {"an unreachable X display aborted the host", Screen::Wanted, "", ":99", "", "xcb;offscreen"},
    {"a Wayland socket naming nothing aborted the host", Screen::Wanted, "", "", "wayland-9", "wayland;offscreen"},
    {"both displays named", Screen::Wanted, "", ":0", "wayland-0", "wayland;xcb;offscreen"},
    {"an unknown platform asked for aborted the host", Screen::Wanted, "bogus", ":0", "", "bogus;offscreen"},
    {"the host's own list keeps its order", Screen::Wanted, "xcb;offscreen", "", "", "xcb;offscreen"},
    {"an empty list member", Screen::Wanted, ";", "", "", "offscreen"},
    {"work without a screen touched the display", Screen::None, "xcb", ":99", "wayland-0", "offscreen"},
};

} // namespace

// Plays a host without a display and without an application object: the module must
// create one, not abort, keep the C locale, and destroy only what it created.
int main()
{
    std::setlocale(LC_ALL, "C");
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    int passed = 0;
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
        (ok ? passed : failures) += 1;
    };

    for (const PlatformRow& row : kPlatformRows) {
        const QByteArray platform = ApplicationHost::platformFor(row.screen, row.requested, row.x11, row.wayland);
        check(platform == row.expected, row.fault);
        if (platform != row.expected)
            std::printf("  got %s\n", platform.constData());
    }

    ApplicationHost::ensure();
    check(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr, "application created");
    check(ApplicationHost::ownsApplication(), "module owns it");
    check(QGuiApplication::platformName() == QLatin1String("offscreen"), "offscreen without a display");
    check(localeBefore == std::setlocale(LC_ALL, nullptr), "C locale kept");
    {
        QWidget widget;
        widget.show();
        check(widget.isVisible(), "widgets usable");
    }

    QCoreApplication* const first = QCoreApplication::instance();
    ApplicationHost::ensure();
    check(QCoreApplication::instance() == first, "second ensure reuses it");

    ApplicationHost::release();
    check(QCoreApplication::instance() == nullptr, "release destroys the module's own");
    std::printf("%d passed, %d failed\n", passed, failures);
    return failures == 0 ? 0 : 1;
}
