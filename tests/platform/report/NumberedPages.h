#pragma once

#include "platform/report/Document.h"

// A4 landscape pages, page n framed and holding the word "Páginan" one inch from the
// left and two inches from the top.
inline r01::report::Document numberedPages(int count)
{
    using r01::report::Primitive;
    r01::report::Document document;
    document.page = r01::report::PageSetup::a4Landscape();
    for (int i = 1; i <= count; ++i) {
        Primitive text;
        text.kind = Primitive::Kind::Text;
        text.x = 25400;
        text.y = 50800;
        text.ascent = 2500;
        text.text = QStringLiteral("Página%1").arg(i);
        Primitive frame;
        frame.kind = Primitive::Kind::Rect;
        frame.x = frame.y = 6350;
        frame.w = 284300;
        frame.h = 197300;
        frame.outline = true;
        frame.penWidth = 176;
        document.pages.push_back({frame, text});
    }
    return document;
}
