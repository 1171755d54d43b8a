#pragma once

#include <QDateTime>

// The module's date-time values are day-based doubles: whole days since
// 1899-12-30, time of day as the fraction. These are the only conversions.
namespace r01::daydate {

// Local wall-clock date-time -> days; invalid -> 0.
double fromDateTime(const QDateTime& dateTime);
// Days -> local wall-clock date-time, rounded to the millisecond.
QDateTime toDateTime(double days);
// The stand-in's DATE text "YYYY-MM-DD HH:MM:SS" <-> QDateTime; invalid text gives an invalid value.
QDateTime parseDbText(const QString& text);
QString toDbText(const QDateTime& dateTime);

} // namespace r01::daydate
