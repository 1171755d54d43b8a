#pragma once

#include "platform/report/FontSpec.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace r01::report {

// The one reference device that text is measured against, in thousandths of a millimetre.
//
// A font is set up with its pixel size equal to its em in thousandths of a millimetre
// (1 pt = 25400/72), hinting off; at such a size glyph advances are the font's design
// metrics scaled linearly, independent of any screen or printer resolution; kerning and
// ligatures are off, so every character is a glyph of its own. Devices
// use the same QFont under a painter scaled to the same unit, so what layout measured
// is what they draw. Report families are mapped to installed metric equivalents:
// Arial to Liberation Sans, Verdana to DejaVu Sans.
class TextMeasurer {
public:
    static QFont font(const FontSpec& style);
    static QString installedFamily(const QString& family);

    explicit TextMeasurer(const FontSpec& style);
    // Widths are remembered: report text repeats a lot (captions, names of one lot), and a
    // glyph run at these sizes is costly to measure.
    int width(const QString& text) const;
    // The unrounded advance. With kerning off, pieces of a text add up to the whole, so
    // wrapping sums the advances of words and characters instead of re-measuring every
    // candidate line.
    double advance(const QString& text) const;
    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    int m_ascent;
    int m_lineHeight;
    mutable QHash<QString, double> m_advances;
};

} // namespace r01::report
