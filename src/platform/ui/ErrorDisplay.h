#pragma once

#include <QString>
#include <functional>

namespace r01::ui {

// The application's error display: where an error that ends an event handler is shown.
class ErrorDisplay {
public:
    using Hook = std::function<void(const QString& text)>;

    // Shows the text in a modal message box over the active window, or hands it to
    // the hook when one is set.
    static void show(const QString& text);
    // Lets tests capture what would be shown; an empty hook restores the message box.
    static void setHook(Hook hook);
};

} // namespace r01::ui
