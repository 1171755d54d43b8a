#pragma once

#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <functional>

namespace r01::report {

// Lays a report out into pages of primitives: the whole report at once, one generation
// per call; the returned document is the page cache that every device replays.
//
// Pagination: each page prints the header at the top and reserves the footer's height
// at the bottom; between them a band is placed whole or moves to the next page. A group
// kept together moves to the next page as one unit when it does not fit in what is left
// and fits on an empty page. Group-scoped sums restart at every group, report-scoped
// sums run over all records. With no records the page holds only header and footer.
// Generation date-time variables print the workstation's clock (r01::Clock::local) as
// it reads when generation starts.
class ReportGenerator {
public:
    explicit ReportGenerator(Report& report);

    // Called with the page number each time a page is complete.
    void setPageDone(std::function<void(int)> pageDone) { m_pageDone = std::move(pageDone); }

    Document generate();

private:
    Report& m_report;
    std::function<void(int)> m_pageDone;
};

} // namespace r01::report
