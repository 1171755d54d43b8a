#pragma once

#include "platform/report/Band.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Pipeline.h"

#include <QString>
#include <functional>
#include <optional>

namespace r01::report {

// A banded report definition. Printing order: header (top of every page), title (once),
// for each record the group header on a break, the detail band, the group footer after
// the group's last record, the summary (once, at the end), footer (bottom of every page).
// A child report printed as a subreport uses its title, detail and summary bands.
class Report {
public:
    struct Group {
        QString field;             // the group breaks when this field's value changes
        bool keepTogether = false; // a group that fits on one page is never split
        Band header;
        Band footer;
    };

    PageSetup page;
    const Pipeline* pipeline = nullptr;
    std::optional<Band> header;
    std::optional<Band> title;
    std::optional<Group> group;
    std::optional<Band> detail;
    std::optional<Band> summary;
    std::optional<Band> footer;
    std::function<void()> beforePrint;
    // The date part of the default date-time text (data fields without a display format,
    // the generation date-time), in the family's notation: "dd/mm/yyyy", mm the month.
    QString shortDatePattern = QStringLiteral("dd/mm/yyyy");

    // Every band the report has: header, title, detail, summary, footer, group header and
    // group footer.
    std::vector<const Band*> bands() const;
    // The element of that name in any band, subreports included; null when there is none.
    ElementPtr element(const QString& name) const;
};

} // namespace r01::report
