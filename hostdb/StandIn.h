#pragma once

#include "platform/data/Catalogue.h"

#include <memory>

namespace r01::hostdb {

// The stand-in for the host's database: its schemas, session packages, report
// functions, and login and role checks, ready for the embedded driver.
std::shared_ptr<const data::Catalogue> standInCatalogue();

} // namespace r01::hostdb
