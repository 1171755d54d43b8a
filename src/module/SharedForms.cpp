#include "module/SharedForms.h"

#include <QList>

namespace r01 {

namespace {

struct Registration {
    QObject** variable;
    SharedForms::Factory factory;
};

QList<Registration>& registrations()
{
    static QList<Registration> list;
    return list;
}

} // namespace

void SharedForms::registerForm(QObject** variable, Factory factory)
{
    registrations().append({variable, std::move(factory)});
}

void SharedForms::createAll(QObject* owner)
{
    for (const Registration& r : registrations())
        *r.variable = r.factory(owner);
}

void SharedForms::destroyAll()
{
    for (const Registration& r : registrations()) {
        QObject* form = *r.variable;
        *r.variable = nullptr;
        delete form;
    }
}

} // namespace r01
