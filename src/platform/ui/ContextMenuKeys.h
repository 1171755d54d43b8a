#pragma once

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace r01::ui {

// Context menus whose shortcuts follow the focus. A key pressed in a widget is matched
// against the context menu of that widget first, then against those of its parents up
// to its window; the first enabled action whose shortcut matches is triggered (inside
// the handler guard) and the key goes no further. Menus that are attached to no widget
// never act on keys, and Qt's own shortcut handling never sees these actions.
class ContextMenuKeys {
public:
    // Makes menu the widget's context menu (shown on right-click, also for children
    // without a menu of their own) and routes keys as above; nullptr detaches.
    static void attach(QWidget* widget, QMenu* menu);
    static QMenu* menuOf(const QWidget* widget);

    // The action a key pressed in widget triggers, or nullptr.
    static QAction* actionFor(const QWidget* widget, const QKeyEvent& event);
};

} // namespace r01::ui
