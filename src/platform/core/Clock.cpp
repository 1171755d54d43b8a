#include "platform/core/Clock.h"

namespace r01 {

namespace {

struct Readings {
    Clock::Reading local;
    Clock::Reading server;
};

Readings& readings()
{
    static Readings current;
    return current;
}

} // namespace

QDateTime Clock::local()
{
    return readings().local ? readings().local() : QDateTime::currentDateTime();
}

QDateTime Clock::server()
{
    return readings().server ? readings().server() : local();
}

void Clock::setLocal(Reading reading)
{
    readings().local = std::move(reading);
}

void Clock::setServer(Reading reading)
{
    readings().server = std::move(reading);
}

} // namespace r01
