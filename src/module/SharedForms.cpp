#include "module/SharedForms.h"

#include <QList>

namespace r01 {

namespace {

struct Registration {
    std::function<void(QObject*)> create;
    std::function<void()> destroy;
};

QList<Registration>& registrations()
{
    static QList<Registration> list;
    return list;
}

} // namespace

void SharedForms::add(std::function<void(QObject*)> create, std::function<void()> destroy)
{
    registrations().append({std::move(create), std::move(destroy)});
}

void SharedForms::createAll(QObject* owner)
{
    for (const Registration& r : registrations())
        r.create(owner);
}

void SharedForms::destroyAll()
{
    for (const Registration& r : registrations())
        r.destroy();
}

} // namespace r01
