#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace r01::ui {

// A handler bound to the object that provides it, called with the object that raised
// the event. Forms keep these to read and rebind the handler of an event; an empty
// one means no handler is bound.
class NotifyEvent {
public:
    using Handler = std::function<void(QObject* sender)>;

    NotifyEvent() = default;
    NotifyEvent(QObject* target, Handler handler) : m_target(target), m_handler(std::move(handler)) {}
    // A member function of the target, e.g. NotifyEvent(this, &TForm::B_VisualizaClick).
    template <class Target>
    NotifyEvent(Target* target, void (Target::*method)(QObject*))
        : m_target(target), m_handler([target, method](QObject* sender) { (target->*method)(sender); })
    {
    }

    explicit operator bool() const { return bool(m_handler); }
    QObject* target() const { return m_target; }
    void operator()(QObject* sender) const { m_handler(sender); }

private:
    QPointer<QObject> m_target;
    Handler m_handler;
};

} // namespace r01::ui
