#include "platform/ui/ApplicationHost.h"

#include <QApplication>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <string>

// Plays a host without a display and without an application object: the module must
// create one, not abort, keep the C locale, and destroy only what it created.
int main()
{
    using r01::ui::ApplicationHost;
    std::setlocale(LC_ALL, "C");
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    int passed = 0;
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
        (ok ? passed : failures) += 1;
    };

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
