#pragma once

#include <concepts>
#include <utility>

namespace r01::ui {

// Qt must never see an exception: every event handler runs inside this guard.
// r01::Abort ends the handler silently; any other error's own text goes to the
// ErrorDisplay. Usage:
//   connect(button, &QAbstractButton::clicked, this, HandlerGuard::wrap([this] { run(); }));
//   void keyPressEvent(QKeyEvent* e) override { HandlerGuard::run([&] { ... }); }
class HandlerGuard {
public:
    // True when the handler returned normally, false when it ended with an error.
    template <class Handler>
    static bool run(Handler&& handler) noexcept
    {
        try {
            std::forward<Handler>(handler)();
            return true;
        } catch (...) {
            handleCurrentException();
            return false;
        }
    }

    // The handler as a callable for connect(): each call runs inside the guard. The
    // handler may take fewer arguments than the signal gives, as a slot may.
    template <class Handler>
    static auto wrap(Handler handler)
    {
        return [handler = std::move(handler)](auto&&... args)
                   requires std::invocable<const Handler&, decltype(args)...>
        {
            run([&] { handler(std::forward<decltype(args)>(args)...); });
        };
    }

private:
    // Called inside a catch block: swallows Abort, shows anything else (or hands it to
    // the HeadlessErrors scope that collects it).
    static void handleCurrentException() noexcept;
};

} // namespace r01::ui
