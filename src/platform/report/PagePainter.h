#pragma once

#include "platform/report/Document.h"

#include <QRectF>

class QPainter;

namespace r01::report {

// Replays one page's display list on a painter. The painter's coordinates must be in
// thousandths of a millimetre from the paper's top-left corner (see `scaleFor`); fonts
// are set up exactly as layout measured them, so nothing is measured here.
class PagePainter {
public:
    // Scales a painter whose device has `dotsPerInch` so that one unit is 1/1000 mm.
    static void scaleFor(QPainter& painter, double dotsPerInch);
    // With an `area` (in the same units), primitives that lie wholly outside it are skipped.
    static void paint(QPainter& painter, const Document::Page& page, const QRectF& area = {});
};

} // namespace r01::report
