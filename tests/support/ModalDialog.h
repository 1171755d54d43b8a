#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>

class QDialog;
class QWidget;

// Acting while a modal window is up: a test that opens one (exec(), a click that waits for
// the window) can only act from the window's own event loop, so these run the action from
// there.
namespace support {

// What becomes of a window the action left open.
enum class LeftOpen { Fails, Closes };

// Runs `act` once the window is shown, inside its modal loop (queued before the loop
// starts), with it active. A window still open afterwards is closed (a dialog rejected)
// and, with LeftOpen::Fails, the test marked failed.
void whileOpen(QWidget* window, std::function<void()> act, LeftOpen leftOpen = LeftOpen::Fails);

// Runs `act` on the next visible modal window other than `except`, polled from the event
// loop: the window may be made inside a loop that must return first.
void whenModal(std::function<void(QWidget*)> act, QWidget* except = nullptr);

// While alive, answers every modal window that `which` accepts (all when empty) by calling
// its slot `answer` ("accept", "reject", "close") and counts them.
class ModalAnswerer {
public:
    explicit ModalAnswerer(const char* answer, std::function<bool(QWidget*)> which = {});
    int shown = 0;

private:
    QTimer m_timer;
};

} // namespace support
