#pragma once

#include <QObject>
#include <functional>

namespace r01 {

// The forms the module creates at load and destroys at LibExit, in registration
// order, each stored in its module variable and owned by the application object.
class SharedForms {
public:
    using Factory = std::function<QObject*(QObject* owner)>;

    // variable: the module variable that holds the instance while it lives.
    static void registerForm(QObject** variable, Factory factory);
    static void createAll(QObject* owner);
    // Clears each module variable, then destroys the object it held.
    static void destroyAll();
};

} // namespace r01
