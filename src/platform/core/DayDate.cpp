#include "platform/core/DayDate.h"

#include <cmath>

namespace r01::daydate {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86'400'000;
}

double fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const qint64 days = kEpoch.daysTo(dateTime.date());
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before the epoch the day count is negative but the time fraction still counts forward.
    return days < 0 ? double(days) - fraction : double(days) + fraction;
}

QDateTime toDateTime(double days)
{
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * double(kMsPerDay));
    qint64 dayCount = qint64(whole);
    if (ms >= kMsPerDay) {
        ++dayCount;
        ms -= kMsPerDay;
    }
    return QDateTime(kEpoch.addDays(dayCount), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDateTime parseDbText(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString toDbText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace r01::daydate
