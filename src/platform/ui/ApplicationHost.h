#pragma once

namespace r01::ui {

// The application object of a module loaded into someone else's process: the host's
// QApplication when it has one, otherwise one the module creates (and later destroys).
class ApplicationHost {
public:
    // Makes sure a QApplication exists. A module-created one gets the "offscreen"
    // platform when the process has no display, so a host without one is not aborted,
    // and leaves the process's C locale as it found it.
    static void ensure();
    // Destroys the application object if, and only if, ensure() created it.
    static void release();
    static bool ownsApplication();
};

} // namespace r01::ui
