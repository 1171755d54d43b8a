#pragma once

#include "platform/report/FontSpec.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace r01::report {

// One drawing instruction of a laid-out page, in thousandths of a millimetre from the
// paper's top-left corner. Devices replay primitives and never measure.
struct Primitive {
    enum class Kind : quint8 { Text, Rect, Line, Image };

    Kind kind = Kind::Rect;
    // Text: the run's box (left, line top, measured width, line height).
    // Rect and image: the box. Line: from (x, y) to (x + w, y + h).
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QString text;
    FontSpec font;
    int ascent = 0;        // text baseline below y
    QColor fill;           // rect fill; invalid for none
    bool outline = false;  // rect outline
    int penWidth = 0;      // outline or line thickness
    QImage image;

    bool operator==(const Primitive&) const = default;
};

} // namespace r01::report
