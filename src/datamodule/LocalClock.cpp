#include "datamodule/LocalClock.h"

#include "platform/core/DayDate.h"

namespace r01 {

namespace {

LocalClock::Source& source()
{
    static LocalClock::Source current;
    return current;
}

} // namespace

double LocalClock::now()
{
    return daydate::fromDateTime(source() ? source()() : QDateTime::currentDateTime());
}

void LocalClock::setSource(Source replacement)
{
    source() = std::move(replacement);
}

} // namespace r01
