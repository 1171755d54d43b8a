#pragma once

#include <QDateTime>
#include <functional>

namespace r01 {

// The one place the time is read: the workstation's clock (the form's proposed date, the
// clock check before a modal form, log stamps, a report's printing time) and the clock of
// the stand-in database server (its SYSDATE). Against Oracle the server's time comes from
// Oracle itself; the stand-in runs on this machine, so its clock is the workstation's
// unless it is set apart. Tests put fixed readings in place to pin a day or to set the
// two clocks apart.
class Clock {
public:
    using Reading = std::function<QDateTime()>;

    static QDateTime local();
    static QDateTime server();

    // An empty reading restores the system clock (for the server: the local reading).
    static void setLocal(Reading reading);
    static void setServer(Reading reading);
};

} // namespace r01
