#pragma once

#include <QDate>
#include <QString>

namespace r01::hostdb {

class SqliteWriter;

// What a demo day holds: the slaughter date, how many lots (about 100 head each) and
// the seed that decides everything else.
struct DemoDayOptions {
    QDate date;
    int lots = 40;
    quint64 seed = 1;
};

// The generated database's fixed facts that callers and tests rely on.
namespace demo {
inline constexpr auto kRole = "ORVEK_USER";
inline constexpr int kDefaultCompany = 1;
inline constexpr int kMainLine = 101;   // most lots, every special case of the day
inline constexpr int kCleanLine = 102;  // lots without any disqualification or sanitary slaughter
inline constexpr int kSpecialLots = 16; // the first lots of the main line, one per case
} // namespace demo

// Writes the plant's reference data and one day of lots into a stand-in database whose
// tables exist and whose schemas are attached to the writer. Deterministic for given
// options. The first lots of the main line are the day's special cases, in this order
// of sequence: 1-6 lots printing 1..6 report rows (raiser from the lot, from the assessor,
// from the order's owner, from the farm's owner, none, and a name over 200 characters),
// 7 a lot whose counts are all zero, 8 a lot from a farm without postcode, 9 a lot with a
// GTA list over 500 characters, 10 two classes with the same code and priority, 11 an
// animal disqualified for its GTA's own reason, 12 GTAs with fewer animal records than
// head, 13 a receipt without animal records counted from its pens, 14 animals moved to
// classes outside traceability and a reason not shown at the pens, 15 sanitary slaughter,
// 16 consecutive GTA numbers in two series. Two more lots of the main line fall on the
// day before.
void writeDemoDay(SqliteWriter& writer, const DemoDayOptions& options);

} // namespace r01::hostdb
