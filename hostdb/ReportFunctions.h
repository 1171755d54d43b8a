#pragma once

namespace r01::data {
class Catalogue;
}

namespace r01::hostdb {

// The ORVEK_PEC package functions that the report's queries call.
void registerReportFunctions(data::Catalogue& catalogue);

} // namespace r01::hostdb
