#pragma once

#include <exception>

namespace r01::ui {

// Where nothing is on screen (ApplicationHost::hasVisibleScreen() is false), a message
// box that an event handler's error opens can never be closed and stops its caller for
// good. While a HeadlessErrors scope lives on such a platform, HandlerGuard hands it the
// errors instead of the ErrorDisplay, and rethrow() raises the first to the code that
// started the work. On a visible screen the scope does nothing.
class HeadlessErrors {
public:
    HeadlessErrors();
    ~HeadlessErrors();
    HeadlessErrors(const HeadlessErrors&) = delete;
    HeadlessErrors& operator=(const HeadlessErrors&) = delete;

    // Raises the first error kept, if any.
    void rethrow();

    // For HandlerGuard: keeps the error when a scope is collecting; false otherwise.
    static bool keep(std::exception_ptr error);

private:
    HeadlessErrors* m_outer;
    bool m_collecting;
    std::exception_ptr m_first;
};

} // namespace r01::ui
