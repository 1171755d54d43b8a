#pragma once

#include <QList>
#include <QString>

namespace r01::hostdb {

// One movement permit as it is listed: its series and its number within the series.
struct GtaNumber {
    QString series;
    qint64 number = 0;
};

// The text of a lot's permit list. Permits are grouped by series ("<series>: ...",
// groups joined by "; ") and sorted by number; a repeated permit is listed once.
// By range, a run of consecutive numbers is written "first-last"; one by one, every
// number is written. Empty input gives an empty text.
QString formatGtaListing(QList<GtaNumber> permits, bool oneByOne);

} // namespace r01::hostdb
