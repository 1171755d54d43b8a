#pragma once

#include <QDateTime>
#include <functional>

namespace r01 {

// The computer's clock as the module reads it, as a day-based date-time. Tests put a
// fixed clock in its place; the real clock is read otherwise.
class LocalClock {
public:
    using Source = std::function<QDateTime()>;

    static double now();
    // An empty source restores the real clock.
    static void setSource(Source source);
};

} // namespace r01
