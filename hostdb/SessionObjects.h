#pragma once

namespace r01::data {
class Catalogue;
}

namespace r01::hostdb {

// Login and role checks, the per-session keyed IN-list schema, and the ORVEK session
// packages (national-language parameters, current company, company permission).
void registerSessionObjects(data::Catalogue& catalogue);

} // namespace r01::hostdb
