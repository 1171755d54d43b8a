#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QWidget;

namespace r01::ui {

// The shared look of the module's forms, written once: the face their captions are set
// in, the navy of command captions and group titles, and plain or filled panels.
class FormLook {
public:
    // The forms' face, MS Sans Serif, as Liberation Sans (close metrics) at a pixel height;
    // 11 pixels is its 8 pt.
    static QFont face(int pixelHeight = 11, bool bold = false);
    // The case buttons' Tahoma, as Liberation Sans at a point size (DejaVu Sans, wider,
    // would cut the captions at the window's edge).
    static QFont pointFace(int pointSize, bool bold);

    // Command captions and group titles.
    static QColor navy() { return {0, 0, 128}; }
    // Sets the colour a label's or a button's caption is drawn in.
    static void setTextColour(QWidget* widget, const QColor& colour);
    // Paints the widget's background in the colour.
    static void fill(QWidget* widget, const QColor& colour);

    // A frameless panel with its component name.
    static QFrame* panel(QWidget* parent, const char* name);
};

} // namespace r01::ui
