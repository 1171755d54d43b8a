#pragma once

#include <QString>

namespace r01::report {

// A font as a report definition names it; mapped to an installed family when used.
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 8;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

} // namespace r01::report
