#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a poppler tool on a PDF and returns its standard output.
inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The document's pages as test fixtures: page n holds the text "Página n" at a known place.
#include "platform/report/Document.h"

inline r01::report::Document numberedPages(int count)
{
    r01::report::Document document;
    document.page = r01::report::PageSetup::a4Landscape();
    for (int i = 1; i <= count; ++i) {
        r01::report::Primitive text;
        text.kind = r01::report::Primitive::Kind::Text;
        text.x = 25400;  // one inch: 72 pt
        text.y = 50800;
        text.ascent = 2500;
        text.text = QStringLiteral("Página%1").arg(i);
        r01::report::Primitive frame;
        frame.kind = r01::report::Primitive::Kind::Rect;
        frame.x = frame.y = 6350;
        frame.w = 284300;
        frame.h = 197300;
        frame.outline = true;
        frame.penWidth = 176;
        document.pages.push_back({frame, text});
    }
    return document;
}
