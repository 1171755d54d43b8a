#include "platform/report/ReportGenerator.h"

#include "platform/core/Clock.h"
#include "platform/core/DayDate.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace r01::report {

namespace {

// A band laid out for one record: primitives relative to the band's top-left corner.
struct LaidBand {
    int height = 0;
    std::vector<Primitive> items;
    // Offsets where the band may be split across pages: above each subreport, and between
    // the records of a subreport that is not kept together (or is taller than a page).
    // Ascending.
    std::vector<int> breaks;
};

// A rectangle or line at the element's box, taller by the band's growth when it stretches.
Primitive shape(Primitive::Kind kind, const Element& e, int top, int growth)
{
    Primitive p;
    p.kind = kind;
    p.x = e.left;
    p.y = top;
    p.w = e.width;
    p.h = e.height + (e.stretchWithBand ? growth : 0);
    return p;
}

// The module's date pattern notation ("dd/mm/yyyy hh:nn:ss": m month, n minutes) to Qt's.
QString qtDatePattern(const QString& pattern)
{
    QString result;
    for (QChar c : pattern) {
        if (c == QLatin1Char('m'))
            result += QLatin1Char('M');
        else if (c == QLatin1Char('n'))
            result += QLatin1Char('m');
        else
            result += c;
    }
    return result;
}

// The engine's default date-time text: the date in the report's short date pattern, then
// the time when there is one (or always, for the generation date-time).
QString defaultDateTimeText(const QDateTime& dateTime, const QString& shortDatePattern, bool alwaysTime)
{
    const bool withTime = alwaysTime || dateTime.time() != QTime(0, 0);
    return dateTime.toString(qtDatePattern(withTime ? shortDatePattern + QStringLiteral(" hh:nn:ss") : shortDatePattern));
}

QString displayText(const QVariant& value, const QString& format, const QString& shortDatePattern)
{
    if (value.isNull() || !value.isValid())
        return {};
    const auto type = value.metaType().id();
    const bool isDate = type == QMetaType::QDate || type == QMetaType::QDateTime;
    if (!format.isEmpty()) {
        QDateTime dateTime;
        if (type == QMetaType::QDate)
            dateTime = value.toDate().startOfDay();
        else if (type == QMetaType::QDateTime)
            dateTime = value.toDateTime();
        else if (value.canConvert<double>())
            dateTime = daydate::toDateTime(value.toDouble());
        if (dateTime.isValid())
            return dateTime.toString(qtDatePattern(format));
    }
    if (isDate)
        return defaultDateTimeText(value.toDateTime(), shortDatePattern, false);
    return value.toString();
}

// Breaks a memo's text into lines that fit `width`; empty lines are kept. A line's
// advance is the sum of its words', spaces' and characters' advances, so each word is
// measured once however many candidate lines it is tried in.
QStringList wrapLines(const QString& text, int width, Element::Wrap wrap, const TextMeasurer& measure)
{
    QStringList lines;
    // Cuts the line after as many characters as fit (at least one) while it is too wide.
    auto breakLong = [&](QString& line, double& lineAdvance) {
        while (line.size() > 1 && lineAdvance > width) {
            qsizetype fit = 1;
            double fitted = measure.advance(line.left(1));
            while (fit + 1 < line.size()) {
                const double next = fitted + measure.advance(QString(line.at(fit)));
                if (next > width)
                    break;
                fitted = next;
                ++fit;
            }
            lines << line.left(fit);
            line = line.mid(fit);
            lineAdvance = measure.advance(line);
        }
    };
    const double space = measure.advance(QStringLiteral(" "));
    QString normalised = text;
    normalised.remove(QLatin1Char('\r'));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        if (wrap == Element::Wrap::AnyCharacter || paragraph.isEmpty()) {
            QString line = paragraph;
            double lineAdvance = measure.advance(line);
            breakLong(line, lineAdvance);
            lines << line;
            continue;
        }
        QString line;
        double lineAdvance = 0;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const double wordAdvance = measure.advance(word);
            const double candidate = line.isEmpty() ? wordAdvance : lineAdvance + space + wordAdvance;
            if (line.isEmpty() || candidate <= width) {
                line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                lineAdvance = candidate;
            } else {
                lines << line;
                line = word;
                lineAdvance = wordAdvance;
            }
            breakLong(line, lineAdvance);
        }
        lines << line;
    }
    return lines;
}

class Run {
public:
    Run(Report& report, QDateTime now, std::function<void(int)> pageDone)
        : m_report(report), m_now(std::move(now)), m_pageDone(std::move(pageDone))
    {
    }

    Document generate();

private:
    LaidBand layout(const Band& band, const Pipeline* pipeline, int row);
    LaidBand layoutSubReport(Report& child);
    void emitText(LaidBand& out, const Element& e, int top, const QString& text);
    void emitMemo(LaidBand& out, const Element& e, int top, const QStringList& lines);
    QString textOf(const Element& e, const Pipeline* pipeline, int row) const;
    int pageRoom() const { return m_bottom - m_contentTop; }
    const TextMeasurer& measurer(const FontSpec& font);
    void accumulate(const Report& report, int row);
    void resetSums(const Report& report, std::optional<Element::Scope> scope);
    template <typename Action>
    static void forEachSum(const Report& report, Action action);

    void printBand(const Band& band, int row);
    void place(LaidBand laid, int top);
    void placeSplit(const LaidBand& laid, int row);
    void startPage(int row);
    void finishPage();
    int groupHeight(int firstRow);

    Report& m_report;
    QDateTime m_now;
    std::function<void(int)> m_pageDone;
    Document m_document;
    Document::Page m_page;
    std::map<const Element*, double> m_sums;
    std::map<std::tuple<QString, double, bool, bool>, TextMeasurer> m_measurers;
    std::size_t m_lastPageSize = 0;
    int m_pageNumber = 0;
    int m_y = 0;
    int m_contentTop = 0;
    int m_bottom = 0;
    int m_row = -1;
};

QString Run::textOf(const Element& e, const Pipeline* pipeline, int row) const
{
    switch (e.kind) {
    case Element::Kind::Label:
        return e.text;
    case Element::Kind::DataText:
    case Element::Kind::Memo:
        return pipeline && row >= 0
            ? displayText(pipeline->value(row, e.field), e.displayFormat, m_report.shortDatePattern)
            : QString();
    case Element::Kind::Sum: {
        const auto sum = m_sums.find(&e);
        return QString::number(sum == m_sums.end() ? 0.0 : sum->second, 'g', 15);
    }
    case Element::Kind::SystemVariable:
        return e.variable == Element::Variable::PageNumber
            ? QString::number(m_pageNumber)
            : defaultDateTimeText(m_now, m_report.shortDatePattern, true);
    default:
        return {};
    }
}

// Font set-up and metrics are made once per font and generation.
const TextMeasurer& Run::measurer(const FontSpec& font)
{
    const auto key = std::make_tuple(font.family, font.pointSize, font.bold, font.italic);
    auto found = m_measurers.find(key);
    if (found == m_measurers.end())
        found = m_measurers.emplace(key, TextMeasurer(font)).first;
    return found->second;
}

void Run::emitText(LaidBand& out, const Element& e, int top, const QString& text)
{
    if (text.isEmpty())
        return;
    const TextMeasurer& measure = measurer(e.font);
    Primitive p;
    p.kind = Primitive::Kind::Text;
    p.text = text;
    p.font = e.font;
    p.w = measure.width(text);
    p.h = measure.lineHeight();
    p.ascent = measure.ascent();
    p.y = top;
    switch (e.align) {
    case Element::Align::Left:
        p.x = e.left;
        break;
    case Element::Align::Center:
        p.x = e.left + (e.width - p.w) / 2;
        break;
    case Element::Align::Right:
        p.x = e.left + e.width - p.w;
        break;
    }
    out.items.push_back(std::move(p));
}

void Run::emitMemo(LaidBand& out, const Element& e, int top, const QStringList& lines)
{
    const int lineHeight = measurer(e.font).lineHeight();
    for (const QString& line : lines) {
        emitText(out, e, top, line);
        top += lineHeight;
    }
}

LaidBand Run::layout(const Band& band, const Pipeline* pipeline, int row)
{
    struct Measured {
        const Element* element;
        int height;
        QStringList lines;
        LaidBand child;
    };
    std::vector<Measured> measured;
    for (const ElementPtr& e : band.elements) {
        if (!e->visible)
            continue;
        Measured m{e.get(), e->height, {}, {}};
        if (e->kind == Element::Kind::Memo) {
            const TextMeasurer& measure = measurer(e->font);
            m.lines = wrapLines(textOf(*e, pipeline, row), e->width, e->wrap, measure);
            m.height = std::max(e->height, static_cast<int>(m.lines.size()) * measure.lineHeight());
        } else if (e->kind == Element::Kind::SubReport && e->subReport) {
            m.child = layoutSubReport(*e->subReport);
            m.height = m.child.height;
        }
        measured.push_back(std::move(m));
    }

    // An element below a subreport moves down by as much as that subreport grew.
    auto shiftOf = [&](const Element* e) {
        int shift = 0;
        for (const Measured& m : measured) {
            if (m.element != e && m.element->kind == Element::Kind::SubReport
                && m.element->top + m.element->height <= e->top)
                shift += std::max(0, m.height - m.element->height);
        }
        return shift;
    };

    LaidBand out;
    out.height = band.height;
    if (band.dynamic) {
        for (const Measured& m : measured)
            out.height = std::max(out.height, m.element->top + shiftOf(m.element) + m.height);
    }
    const int growth = out.height - band.height;

    for (const Measured& m : measured) {
        const Element& e = *m.element;
        const int top = e.top + shiftOf(&e);
        switch (e.kind) {
        case Element::Kind::Label:
        case Element::Kind::DataText:
        case Element::Kind::Sum:
        case Element::Kind::SystemVariable:
            emitText(out, e, top, textOf(e, pipeline, row));
            break;
        case Element::Kind::Memo:
            emitMemo(out, e, top, m.lines);
            break;
        case Element::Kind::Rect: {
            Primitive p = shape(Primitive::Kind::Rect, e, top, growth);
            p.fill = e.fill;
            p.outline = e.outline;
            p.penWidth = e.outline ? e.penWidth : 0;
            out.items.push_back(std::move(p));
            break;
        }
        case Element::Kind::Line: {
            Primitive p = shape(Primitive::Kind::Line, e, top, growth);
            p.penWidth = e.penWidth;
            out.items.push_back(std::move(p));
            break;
        }
        case Element::Kind::Image: {
            if (e.image.isNull() || e.width <= 0 || e.height <= 0)
                break;
            const double scale = std::min(double(e.width) / e.image.width(), double(e.height) / e.image.height());
            Primitive p;
            p.kind = Primitive::Kind::Image;
            p.w = static_cast<int>(e.image.width() * scale);
            p.h = static_cast<int>(e.image.height() * scale);
            p.x = e.left + (e.width - p.w) / 2;
            p.y = top + (e.height - p.h) / 2;
            p.image = e.image;
            out.items.push_back(std::move(p));
            break;
        }
        case Element::Kind::SubReport:
            for (Primitive p : m.child.items) {
                p.x += e.left;
                p.y += top;
                out.items.push_back(std::move(p));
            }
            if (top > 0)
                out.breaks.push_back(top);
            if (!e.keepTogether || m.child.height > pageRoom()) {
                for (int offset : m.child.breaks)
                    out.breaks.push_back(top + offset);
            }
            break;
        }
    }
    // Subreports may be declared in any order, and a lower one may come first.
    std::sort(out.breaks.begin(), out.breaks.end());
    out.breaks.erase(std::unique(out.breaks.begin(), out.breaks.end()), out.breaks.end());
    return out;
}

LaidBand Run::layoutSubReport(Report& child)
{
    if (child.beforePrint)
        child.beforePrint();
    resetSums(child, std::nullopt);
    LaidBand out;
    auto append = [&](const Band& band, int row) {
        if (band.beforePrint)
            band.beforePrint();
        LaidBand laid = layout(band, child.pipeline, row);
        for (Primitive& p : laid.items) {
            p.y += out.height;
            out.items.push_back(std::move(p));
        }
        if (out.height > 0)
            out.breaks.push_back(out.height);
        out.height += laid.height;
    };
    const int rows = child.pipeline ? child.pipeline->rowCount() : 0;
    if (child.title)
        append(*child.title, rows > 0 ? 0 : -1);
    for (int row = 0; row < rows; ++row) {
        accumulate(child, row);
        if (child.detail)
            append(*child.detail, row);
    }
    if (child.summary)
        append(*child.summary, rows - 1);
    return out;
}

template <typename Action>
void Run::forEachSum(const Report& report, Action action)
{
    for (const Band* band : report.bands()) {
        for (const ElementPtr& e : band->elements) {
            if (e->kind == Element::Kind::Sum)
                action(*e);
        }
    }
}

void Run::accumulate(const Report& report, int row)
{
    forEachSum(report, [&](const Element& e) { m_sums[&e] += report.pipeline->value(row, e.field).toDouble(); });
}

void Run::resetSums(const Report& report, std::optional<Element::Scope> scope)
{
    forEachSum(report, [&](const Element& e) {
        if (!scope || e.scope == *scope)
            m_sums[&e] = 0;
    });
}

// Primitives are moved, not copied: a page holds hundreds of them and each carries
// strings, a font and an image handle.
void Run::place(LaidBand laid, int top)
{
    for (Primitive& p : laid.items) {
        p.x += m_report.page.marginLeft;
        p.y += top;
        m_page.push_back(std::move(p));
    }
}

void Run::startPage(int row)
{
    ++m_pageNumber;
    m_page.clear();
    // Pages of one report hold about as many primitives each: room for the last page's
    // count spares the list its regrowth.
    m_page.reserve(m_lastPageSize);
    m_y = m_report.page.marginTop;
    m_row = row;
    if (m_report.header) {
        if (m_report.header->beforePrint)
            m_report.header->beforePrint();
        LaidBand laid = layout(*m_report.header, m_report.pipeline, row);
        const int height = laid.height;
        place(std::move(laid), m_y);
        m_y += height;
    }
    m_contentTop = m_y;
}

void Run::finishPage()
{
    if (m_report.footer) {
        if (m_report.footer->beforePrint)
            m_report.footer->beforePrint();
        place(layout(*m_report.footer, m_report.pipeline, m_row), m_bottom);
    }
    m_lastPageSize = m_page.size();
    m_document.pages.push_back(std::move(m_page));
    m_page.clear();
    if (m_pageDone)
        m_pageDone(m_pageNumber);
}

void Run::printBand(const Band& band, int row)
{
    if (band.beforePrint)
        band.beforePrint();
    LaidBand laid = layout(band, m_report.pipeline, row);
    if (laid.height == 0 && laid.items.empty())
        return;
    if (m_y + laid.height > m_bottom && !laid.breaks.empty()) {
        placeSplit(laid, row);
        return;
    }
    if (m_y + laid.height > m_bottom && m_y > m_contentTop) {
        finishPage();
        startPage(row);
    }
    m_row = row;
    const int height = laid.height;
    place(std::move(laid), m_y);
    m_y += height;
}

// The height from `from` down to the lowest primitive that starts in [from, to).
int extentOf(const LaidBand& laid, int from, int to)
{
    int extent = 0;
    for (const Primitive& p : laid.items) {
        if (p.y >= from && p.y < to)
            extent = std::max(extent, p.y + p.h - from);
    }
    return extent;
}

// A band that does not fit in the rest of the page prints what fits, up to the last break
// whose content fits (blank space above a break may fall off the page), and continues on
// the next page; a piece that fits nowhere moves to an empty page, and on an empty page
// goes on up to the next break.
void Run::placeSplit(const LaidBand& laid, int row)
{
    m_row = row;
    int offset = 0;
    while (offset < laid.height) {
        int end = laid.height;
        if (m_y + (end - offset) > m_bottom) {
            const auto fitting = std::find_if(laid.breaks.rbegin(), laid.breaks.rend(), [&](int b) {
                return b > offset && m_y + std::min(b - offset, extentOf(laid, offset, b)) <= m_bottom;
            });
            if (fitting == laid.breaks.rend() && m_y > m_contentTop) {
                finishPage();
                startPage(row);
                continue;
            }
            if (fitting != laid.breaks.rend()) {
                end = *fitting;
            } else {
                const auto next = std::upper_bound(laid.breaks.begin(), laid.breaks.end(), offset);
                end = next == laid.breaks.end() ? laid.height : *next;
            }
        }
        LaidBand piece;
        for (const Primitive& p : laid.items) {
            if (p.y >= offset && (p.y < end || end == laid.height))
                piece.items.push_back(p);
        }
        for (Primitive& p : piece.items)
            p.y -= offset;
        place(std::move(piece), m_y);
        m_y += end - offset;
        offset = end;
        if (offset < laid.height) {
            finishPage();
            startPage(row);
        }
    }
}

int Run::groupHeight(int firstRow)
{
    const Pipeline& pipeline = *m_report.pipeline;
    const Report::Group& group = *m_report.group;
    const QVariant key = pipeline.value(firstRow, group.field);
    int height = layout(group.header, &pipeline, firstRow).height;
    int row = firstRow;
    for (; row < pipeline.rowCount() && pipeline.value(row, group.field) == key; ++row) {
        if (m_report.detail)
            height += layout(*m_report.detail, &pipeline, row).height;
    }
    return height + layout(group.footer, &pipeline, row - 1).height;
}

Document Run::generate()
{
    if (m_report.beforePrint)
        m_report.beforePrint();
    m_document.page = m_report.page;
    const PageSetup& page = m_report.page;
    const int footerHeight = m_report.footer ? m_report.footer->height : 0;
    m_bottom = page.paperHeight - page.marginBottom - footerHeight;
    resetSums(m_report, std::nullopt);

    const Pipeline* pipeline = m_report.pipeline;
    const int rows = pipeline ? pipeline->rowCount() : 0;
    if (rows == 0) {
        // Without records the report is one blank page: no header, footer or summary.
        ++m_pageNumber;
        m_document.pages.emplace_back();
        if (m_pageDone)
            m_pageDone(m_pageNumber);
        return std::move(m_document);
    }
    startPage(0);
    if (m_report.title)
        printBand(*m_report.title, 0);

    const Report::Group* group = m_report.group ? &*m_report.group : nullptr;
    for (int row = 0; row < rows; ++row) {
        const bool breaks = group && !group->field.isEmpty()
            && (row == 0 || pipeline->value(row, group->field) != pipeline->value(row - 1, group->field));
        if (breaks) {
            if (row > 0)
                printBand(group->footer, row - 1);
            resetSums(m_report, Element::Scope::Group);
            if (group->keepTogether) {
                const int height = groupHeight(row);
                if (m_y + height > m_bottom && m_y > m_contentTop && height <= m_bottom - m_contentTop) {
                    finishPage();
                    startPage(row);
                }
            }
            printBand(group->header, row);
        }
        accumulate(m_report, row);
        if (m_report.detail)
            printBand(*m_report.detail, row);
    }
    if (group && !group->field.isEmpty())
        printBand(group->footer, rows - 1);
    if (m_report.summary)
        printBand(*m_report.summary, rows - 1);
    finishPage();
    return std::move(m_document);
}

} // namespace

ReportGenerator::ReportGenerator(Report& report)
    : m_report(report)
{
}

Document ReportGenerator::generate()
{
    return Run(m_report, Clock::local(), m_pageDone).generate();
}

} // namespace r01::report
