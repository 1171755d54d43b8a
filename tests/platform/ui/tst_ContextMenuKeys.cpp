#include "platform/ui/ContextMenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using r01::ui::ContextMenuKeys;

// A window with its own menu, a panel with a menu of its own, an edit box inside the
// panel and one outside it; a menu that is never attached.
class Fixture {
public:
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QLineEdit* inner = new QLineEdit(panel);
    QLineEdit* outer = new QLineEdit(&window);
    QLabel* label = new QLabel(QStringLiteral("rótulo"), panel);
    QMenu windowMenu{&window};
    QMenu panelMenu{&window};
    QMenu loose{&window};
    QMap<QString, int> fired;

    Fixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        layout->addWidget(outer);
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->addWidget(inner);
        panelLayout->addWidget(label);
        add(windowMenu, QStringLiteral("window Esc"), QKeySequence(Qt::Key_Escape));
        add(windowMenu, QStringLiteral("window Ctrl+G"), QKeySequence(Qt::CTRL | Qt::Key_G));
        add(windowMenu, QStringLiteral("window Ctrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P));
        add(panelMenu, QStringLiteral("panel Ctrl+G"), QKeySequence(Qt::CTRL | Qt::Key_G));
        add(panelMenu, QStringLiteral("panel Ctrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P))->setEnabled(false);
        add(panelMenu, QStringLiteral("panel Backspace"), QKeySequence(Qt::Key_Backspace));
        add(*panelMenu.addMenu(QStringLiteral("Mais")), QStringLiteral("panel sub F3"), QKeySequence(Qt::Key_F3));
        add(loose, QStringLiteral("loose Ctrl+I"), QKeySequence(Qt::CTRL | Qt::Key_I));
        ContextMenuKeys::attach(&window, &windowMenu);
        ContextMenuKeys::attach(panel, &panelMenu);
        inner->setText(QStringLiteral("abc"));
        outer->setText(QStringLiteral("abc"));
        window.show();
    }

    QAction* add(QMenu& menu, const QString& name, const QKeySequence& key)
    {
        QAction* action = menu.addAction(name);
        action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, [this, name] { fired[name] += 1; });
        return action;
    }
};

class tst_ContextMenuKeys : public QObject {
    Q_OBJECT
private slots:
    void keyRouting_data()
    {
        QTest::addColumn<bool>("inPanel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expectedAction");
        QTest::addColumn<QString>("expectedText");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("control's own menu wins over the window's")
            << true << int(Qt::Key_G) << ctrl << QStringLiteral("panel Ctrl+G") << QStringLiteral("abc");
        QTest::newRow("outside the panel only the window's menu counts")
            << false << int(Qt::Key_G) << ctrl << QStringLiteral("window Ctrl+G") << QStringLiteral("abc");
        QTest::newRow("parent menus reached from a control without one")
            << true << int(Qt::Key_Escape) << none << QStringLiteral("window Esc") << QStringLiteral("abc");
        QTest::newRow("disabled entry passes the key on to the next menu up")
            << true << int(Qt::Key_P) << ctrl << QStringLiteral("window Ctrl+P") << QStringLiteral("abc");
        QTest::newRow("matched key goes no further than the action")
            << true << int(Qt::Key_Backspace) << none << QStringLiteral("panel Backspace") << QStringLiteral("abc");
        QTest::newRow("entries of a submenu match")
            << true << int(Qt::Key_F3) << none << QStringLiteral("panel sub F3") << QStringLiteral("abc");
        QTest::newRow("unmatched key reaches the control")
            << false << int(Qt::Key_Backspace) << none << QString() << QStringLiteral("ab");
        QTest::newRow("menu attached to nothing never acts")
            << true << int(Qt::Key_I) << ctrl << QString() << QStringLiteral("abc");
    }
    void keyRouting()
    {
        QFETCH(bool, inPanel);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expectedAction);
        QFETCH(QString, expectedText);
        Fixture f;
        QLineEdit* edit = inPanel ? f.inner : f.outer;
        edit->setFocus();
        edit->end(false);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMap<QString, int> expected;
        if (!expectedAction.isEmpty())
            expected[expectedAction] = 1;
        QCOMPARE(f.fired, expected);
        QCOMPARE(edit->text(), expectedText);
    }

    void rightClickOpensTheNearestMenu()
    {
        Fixture f;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), f.label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(f.label, &event);
        QVERIFY(f.panelMenu.isVisible());
        QVERIFY(!f.windowMenu.isVisible());
        f.panelMenu.close();
    }
};

QTEST_MAIN(tst_ContextMenuKeys)
#include "tst_ContextMenuKeys.moc"
