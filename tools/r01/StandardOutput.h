#pragma once

#include <QByteArray>

namespace r01::cli {

// Writes the whole text to standard output; raises OutputFailure with the system's
// reason (a full disk, a closed pipe) when any of it could not be written.
void printOut(const QByteArray& text);

} // namespace r01::cli
