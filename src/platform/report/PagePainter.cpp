#include "platform/report/PagePainter.h"

#include "platform/report/TextMeasurer.h"

#include <QPainter>
#include <algorithm>

namespace r01::report {

namespace {

// Where a primitive may put ink: its box widened by its pen, and text by a line height for
// glyphs that reach outside the measured run (accents, italics).
QRectF inkBounds(const Primitive& p)
{
    const double margin = p.kind == Primitive::Kind::Text ? p.h : std::max(p.penWidth, 1);
    return QRectF(p.x, p.y, p.w, p.h).normalized().adjusted(-margin, -margin, margin, margin);
}

} // namespace

void PagePainter::scaleFor(QPainter& painter, double dotsPerInch)
{
    const double scale = dotsPerInch / 25400.0;
    painter.scale(scale, scale);
}

void PagePainter::paint(QPainter& painter, const Document::Page& page, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Runs of one font follow each other (a column, a caption row): the font is set up
    // only when it changes. Every pen is black, and text takes the pen's colour.
    painter.setPen(Qt::black);
    const FontSpec* currentFont = nullptr;
    const bool clipped = !area.isNull();
    for (const Primitive& p : page) {
        if (clipped && !area.intersects(inkBounds(p)))
            continue;
        switch (p.kind) {
        case Primitive::Kind::Text:
            if (!currentFont || !(*currentFont == p.font)) {
                painter.setFont(TextMeasurer::font(p.font));
                currentFont = &p.font;
            }
            painter.drawText(QPointF(p.x, p.y + p.ascent), p.text);
            break;
        case Primitive::Kind::Rect: {
            const QRectF box(p.x, p.y, p.w, p.h);
            if (p.fill.isValid())
                painter.fillRect(box, p.fill);
            if (p.outline) {
                QPen pen(Qt::black, p.penWidth);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            break;
        }
        case Primitive::Kind::Line:
            painter.setPen(QPen(Qt::black, p.penWidth));
            painter.drawLine(QPointF(p.x, p.y), QPointF(p.x + p.w, p.y + p.h));
            break;
        case Primitive::Kind::Image:
            painter.drawImage(QRectF(p.x, p.y, p.w, p.h), p.image);
            break;
        }
    }
    painter.restore();
}

} // namespace r01::report
