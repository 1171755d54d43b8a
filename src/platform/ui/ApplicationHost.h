#pragma once

#include <QByteArray>

namespace r01::ui {

// The application object of a module loaded into someone else's process: the host's
// QApplication when it has one, otherwise one made here.
class ApplicationHost {
public:
    enum class Screen {
        Wanted,  // the display the environment names, if it can be reached
        None,    // work that shows nothing: never touches a display
    };

    // Makes sure a QApplication exists. One made here never aborts the process over its
    // platform: a display that is missing, unreachable or unknown falls back to
    // "offscreen". It leaves the process's environment and C locale as it found them.
    static void ensure(Screen screen = Screen::Wanted);
    // Destroys the application object if, and only if, ensure() made it. Only a program
    // that owns the whole process calls this: a module keeps the object while it is
    // mapped, since Qt is not made to have its application object made twice under a host.
    static void release();
    static bool ownsApplication();
    // The platform list ensure() gives Qt: the one the environment asks for (or the
    // display it names) first, then "offscreen", which Qt tries when the others fail.
    static QByteArray platformFor(Screen screen, const QByteArray& requested, const QByteArray& x11Display,
                                  const QByteArray& waylandDisplay);
    // False on the platforms that show nothing (offscreen, minimal): nobody can answer a
    // dialog there.
    static bool hasVisibleScreen();
    // False where a modal window would wait for ever: the platform shows nothing and the
    // module fell back to it on its own (no display, or none reachable). A host or a test
    // that chose such a platform itself drives its windows itself.
    static bool canAnswerModalWindows();
};

} // namespace r01::ui
