#pragma once

#include <functional>

namespace r01::ui {

// The default system beep that a refused keystroke sounds.
class Beep {
public:
    // QApplication::beep(), or the hook when one is set.
    static void sound();
    // Lets tests count beeps; an empty hook restores the system beep.
    static void setHook(std::function<void()> hook);
};

} // namespace r01::ui
