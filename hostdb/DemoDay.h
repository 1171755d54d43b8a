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

// The day's special lots: the first lots of the main line, by slaughter sequence.
namespace lot {
inline constexpr int kRaiserOnLot = 1;          // 1..6 print 1..6 report rows; the raiser from the lot,
inline constexpr int kRaiserIsAssessor = 2;     // from the order's assessor,
inline constexpr int kRaiserIsOrderOwner = 3;   // from the order's owner,
inline constexpr int kRaiserIsFarmOwner = 4;    // from the farm's owner,
inline constexpr int kNoRaiser = 5;             // none,
inline constexpr int kLongRaiserName = 6;       // a name over 200 characters
inline constexpr int kZeroCounts = 7;           // every pen count zero, no animal records
inline constexpr int kFarmWithoutPostcode = 8;
inline constexpr int kLongGtaList = 9;          // a GTA list over 500 characters
inline constexpr int kSharedCodeAndPriority = 10; // two classes with the same code and priority
inline constexpr int kAnimalOfDisqualifiedGta = 11; // an animal disqualified for its GTA's own reason
inline constexpr int kMissingAnimalRecords = 12;    // GTAs with fewer animal records than head
inline constexpr int kCountedFromPens = 13;     // a receipt without animal records, pens with losses
inline constexpr int kOutsideTraceability = 14; // animals moved out of traceability, a reason hidden at the pens
inline constexpr int kSanitarySlaughter = 15;   // one sanitary-slaughter record per reason
inline constexpr int kTwoGtaSeries = 16;        // consecutive GTA numbers in two series
} // namespace lot
inline constexpr int kSpecialLots = lot::kTwoGtaSeries;
} // namespace demo

// Writes the plant's reference data and one day of lots into a stand-in database whose
// tables exist and whose schemas are attached to the writer. Deterministic for given
// options. The first lots of the main line are the day's special cases (demo::lot); two
// more lots of the main line fall on the day before.
void writeDemoDay(SqliteWriter& writer, const DemoDayOptions& options);

} // namespace r01::hostdb
