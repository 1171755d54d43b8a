#include "platform/report/TextMeasurer.h"

#include <cmath>

namespace r01::report {

QString TextMeasurer::installedFamily(const QString& family)
{
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return family;
}

QFont TextMeasurer::font(const FontSpec& style)
{
    QFont font(installedFamily(style.family));
    font.setPixelSize(static_cast<int>(std::lround(style.pointSize * 25400.0 / 72.0)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // No shaping for scripts that do not need it: ligatures such as "fi" would become one
    // glyph, and the word could no longer be found in a PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

TextMeasurer::TextMeasurer(const FontSpec& style)
    : m_font(font(style))
    , m_metrics(m_font)
    , m_ascent(static_cast<int>(std::lround(m_metrics.ascent())))
    , m_lineHeight(static_cast<int>(std::lround(m_metrics.height())))
{
}

int TextMeasurer::width(const QString& text) const
{
    return static_cast<int>(std::ceil(advance(text)));
}

double TextMeasurer::advance(const QString& text) const
{
    auto known = m_advances.constFind(text);
    if (known == m_advances.constEnd())
        known = m_advances.insert(text, m_metrics.horizontalAdvance(text));
    return *known;
}

} // namespace r01::report
