#pragma once

#include <QString>

namespace r01::sql {

// Whether a name may be written into a statement unquoted, read by Oracle as the one
// name it is: a letter, then letters, digits, _, $ or #. Any other name would need quotes
// (and its case would then count), or could end the name and start more SQL.
bool isPlainIdentifier(const QString& name);

} // namespace r01::sql
