#pragma once

#include "platform/report/FontSpec.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

namespace r01::report {

class Report;

// One printable element of a band. Positions and sizes are in thousandths of a
// millimetre, relative to the top-left corner of the band that holds the element.
struct Element {
    enum class Kind { Label, DataText, Memo, Sum, SystemVariable, Image, Rect, Line, SubReport };
    enum class Align { Left, Center, Right };
    enum class Wrap { Words, AnyCharacter };
    enum class Scope { Group, Report };
    enum class Variable { PageNumber, GenerationDateTime };

    Kind kind = Kind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;

    // Text elements (label, data text, memo, sum, system variable).
    QString text;              // label caption
    QString field;             // pipeline field of data text, memo and sum
    QString displayFormat;     // date pattern such as "dd/mm/yyyy" (mm = month, nn = minutes)
    FontSpec font;
    Align align = Align::Left; // single lines are never clipped: right-aligned text wider
                               // than its box grows leftwards
    Wrap wrap = Wrap::Words;   // memo
    Scope scope = Scope::Report;
    Variable variable = Variable::PageNumber;

    // Shapes and images.
    QColor fill;               // invalid: no fill
    bool outline = true;
    bool stretchWithBand = false;  // rect or vertical line: grows by as much as its band grows
    int penWidth = 176;            // thousandths of a millimetre (0.5 pt)
    QImage image;                  // stretched to the box keeping its aspect ratio, centred

    // Child subreport printed inside the band on its own pipeline. Kept together, it moves
    // whole to the next page when it does not fit in what is left of the page and fits on
    // an empty one; otherwise it may split between its records.
    std::shared_ptr<Report> subReport;
    bool keepTogether = false;
};

using ElementPtr = std::shared_ptr<Element>;

} // namespace r01::report
