#include "platform/ui/ContextMenuKeys.h"

#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace r01::ui {

namespace {

constexpr char kMenuProperty[] = "r01ContextMenu";
constexpr char kRouterName[] = "r01ContextMenuKeyRouter";
constexpr char kOpenerName[] = "r01ContextMenuOpener";

// One per application object: sees every key before the widget it is meant for, and
// before Qt matches its own shortcuts (a shortcut override it accepts stops those).
class KeyRouter : public QObject {
public:
    using QObject::QObject;

    static void ensureInstalled()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || app->findChild<QObject*>(kRouterName, Qt::FindDirectChildrenOnly))
            return;
        auto* router = new KeyRouter(app);
        router->setObjectName(kRouterName);
        app->installEventFilter(router);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        QAction* action = ContextMenuKeys::actionFor(widget, *static_cast<QKeyEvent*>(event));
        if (!action)
            return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        HandlerGuard::run([action] { action->trigger(); });
        return true;
    }
};

// Shows the attached menu where the context-menu event asks for it.
class MenuOpener : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        QMenu* menu = ContextMenuKeys::menuOf(static_cast<QWidget*>(watched));
        if (!menu)
            return false;
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
};

QAction* matchIn(const QMenu& menu, const QKeySequence& key)
{
    for (QAction* action : menu.actions()) {
        if (!action->isEnabled())
            continue;
        if (QMenu* sub = action->menu()) {
            if (QAction* found = matchIn(*sub, key))
                return found;
        } else if (action->shortcuts().contains(key)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

void ContextMenuKeys::attach(QWidget* widget, QMenu* menu)
{
    widget->setProperty(kMenuProperty, QVariant::fromValue(QPointer<QMenu>(menu)));
    if (!widget->findChild<QObject*>(kOpenerName, Qt::FindDirectChildrenOnly)) {
        auto* opener = new MenuOpener(widget);
        opener->setObjectName(kOpenerName);
        widget->installEventFilter(opener);
    }
    KeyRouter::ensureInstalled();
}

QMenu* ContextMenuKeys::menuOf(const QWidget* widget)
{
    return widget->property(kMenuProperty).value<QPointer<QMenu>>();
}

QAction* ContextMenuKeys::actionFor(const QWidget* widget, const QKeyEvent& event)
{
    if (event.key() == 0 || event.key() == Qt::Key_unknown)
        return nullptr;
    const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const QMenu* menu = menuOf(w)) {
            if (QAction* action = matchIn(*menu, key))
                return action;
        }
    }
    return nullptr;
}

} // namespace r01::ui
