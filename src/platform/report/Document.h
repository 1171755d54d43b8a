#pragma once

#include "platform/report/PageSetup.h"
#include "platform/report/Primitive.h"

#include <vector>

namespace r01::report {

// The pages of one generation, each a display list; the cache every device reads.
struct Document {
    using Page = std::vector<Primitive>;

    PageSetup page;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    bool operator==(const Document&) const = default;
};

} // namespace r01::report
