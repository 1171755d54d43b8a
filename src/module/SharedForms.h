#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <type_traits>

namespace r01 {

// The forms the module creates at load and destroys at LibExit, in registration
// order, each stored in its module variable while it lives.
class SharedForms {
public:
    // variable: the module variable that holds the instance; factory makes it for the
    // owner (the application object; a top-level window takes no parent and is
    // destroyed here all the same).
    template <class Form>
    static void registerForm(QPointer<Form>* variable,
                             std::type_identity_t<std::function<Form*(QObject* owner)>> factory)
    {
        add([variable, factory](QObject* owner) { *variable = factory(owner); },
            [variable] {
                Form* form = variable->data();
                *variable = nullptr;
                delete form;
            });
    }
    static void createAll(QObject* owner);
    // Clears each module variable, then destroys the object it held.
    static void destroyAll();

private:
    static void add(std::function<void(QObject*)> create, std::function<void()> destroy);
};

} // namespace r01
