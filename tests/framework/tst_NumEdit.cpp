#include "framework/NumEdit.h"
#include "platform/ui/Beep.h"
#include "platform/ui/FormatSettings.h"
#include "TextRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

using r01::framework::TNumEdit;
using r01::ui::Beep;
using r01::ui::FormatSettings;

namespace {

// Types keys into the focused widget: "^c" is Ctrl+C, "\b" Backspace, "\r" Enter,
// "\x1b" Escape, anything else the key of that character.
void type(const QString& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        const QChar c = keys.at(i);
        if (c == u'^') {
            const int letter = keys.at(++i).toUpper().unicode() - u'A';
            QTest::keyClick(focus, Qt::Key(Qt::Key_A + letter), Qt::ControlModifier);
        } else if (c == u'\b') {
            QTest::keyClick(focus, Qt::Key_Backspace);
        } else if (c == u'\r') {
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (c == u'\x1b') {
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            QTest::keyClick(focus, c.toLatin1());
        }
    }
}

// A shown, active window with the numeric edit box and a plain edit box after it.
struct Fixture {
    QWidget window;
    TNumEdit* edit = new TNumEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    int exits = 0;
    int enters = 0;
    int outOfRange = 0;

    Fixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->OnExit = r01::ui::NotifyEvent(edit, [this](QObject*) { ++exits; });
        edit->OnEnter = r01::ui::NotifyEvent(edit, [this](QObject*) { ++enters; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        exits = enters = 0;
    }

    // Focuses the box, then puts the text and the caret or selection in place.
    void editing(const QString& text, int selStart, int selLength)
    {
        edit->setFocus();
        edit->setText(text);
        if (selLength > 0)
            edit->setSelection(selStart, selLength);
        else
            edit->setCursorPosition(selStart);
    }
};

} // namespace

class tst_NumEdit : public QObject {
    Q_OBJECT
    int m_beeps = 0;

private slots:
    void init()
    {
        FormatSettings::instance().setDecimalSeparator(u',');
        FormatSettings::instance().setThousandSeparator(u'.');
        m_beeps = 0;
        Beep::setHook([this] { ++m_beeps; });
    }
    void cleanup()
    {
        Beep::setHook({});
        FormatSettings::instance().resetFromSystem();
    }

    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty text is zero") << "" << 0.0;
        QTest::newRow("lone minus is zero") << "-" << 0.0;
        QTest::newRow("leading minus negates") << "-0,5" << -0.5;
        QTest::newRow("trailing minus ignored") << "5-" << 5.0;
        QTest::newRow("minus after a blank ignored") << " -3" << 3.0;
        QTest::newRow("second separator skipped") << "1,2,3" << 1.23;
        QTest::newRow("pasted full stop is grouping, not decimals") << "1.5" << 15.0;
        QTest::newRow("grouped text reads back") << "-1.234,56" << -1234.56;
        QTest::newRow("letters skipped") << "R$ 12,5x" << 12.5;
        QTest::newRow("component name reads as zero") << "NumEdit1" << 0.0;
    }
    void valueFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        TNumEdit edit;
        edit.setObjectName(QStringLiteral("NumEdit1"));
        edit.setText(text);
        QCOMPARE(edit.Value(), value);
    }

    void rendering_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("rounded to the decimals") << 1234.567 << 2 << "1234,57" << "1.234,57";
        QTest::newRow("no decimals rounds to a whole number") << 1234.56 << 0 << "1235" << "1.235";
        QTest::newRow("negative millions grouped after the sign") << -1234567.5 << 1 << "-1234567,5" << "-1.234.567,5";
        QTest::newRow("exactly three digits take no separator") << 999.0 << 2 << "999,00" << "999,00";
        QTest::newRow("a negative rounding to zero has no sign") << -0.001 << 2 << "0,00" << "0,00";
    }
    void rendering()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        Fixture f;
        f.edit->setDecimals(quint8(decimals));
        f.edit->setValue(value);
        QCOMPARE(f.edit->text(), text);
        TextRecorder painted;
        painted.record(*f.edit);
        QCOMPARE(painted.texts, QStringList{grouped});
        f.edit->setShowSeparator(false);
        painted.record(*f.edit);
        QCOMPARE(painted.texts, QStringList{text});
    }

    void decimalsWriteRerendersTheText()
    {
        TNumEdit edit;
        edit.setText(QStringLiteral("12,75"));
        edit.setDecimals(0);
        QCOMPARE(edit.text(), QStringLiteral("13"));
        edit.setDecimals(3);
        QCOMPARE(edit.text(), QStringLiteral("13,000"));
    }

    void typing_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits type") << 2 << "" << 0 << 0 << "123" << "123" << 3 << 0;
        QTest::newRow("digit after the separator shifts the decimals")
            << 2 << "12,50" << 3 << 0 << "7" << "12,75" << 4 << 0;
        QTest::newRow("digit at the end of full decimals refused") << 2 << "12,50" << 5 << 0 << "7" << "12,50" << 5 << 1;
        QTest::newRow("backspace at the end deletes the last decimal") << 2 << "12,50" << 5 << 0 << "\b" << "12,5" << 4 << 0;
        QTest::newRow("backspace inside the decimals") << 2 << "12,50" << 4 << 0 << "\b" << "12,0" << 3 << 0;
        QTest::newRow("separator keeps only the decimals' worth of digits after it")
            << 2 << "12345" << 2 << 0 << "," << "12,34" << 3 << 0;
        QTest::newRow("full stop types the locale's separator") << 2 << "12345" << 2 << 0 << "." << "12,34" << 3 << 0;
        QTest::newRow("second separator moves the caret after the first")
            << 2 << "12,50" << 1 << 0 << "," << "12,50" << 3 << 0;
        QTest::newRow("separator over the whole text replaces it") << 2 << "12,50" << 0 << 5 << "," << "," << 1 << 0;
        QTest::newRow("comma refused without decimals") << 0 << "12" << 2 << 0 << "," << "12" << 2 << 1;
        QTest::newRow("full stop refused without decimals") << 0 << "12" << 2 << 0 << "." << "12" << 2 << 1;
        QTest::newRow("minus makes a positive negative, caret follows")
            << 2 << "250" << 1 << 0 << "-" << "-250" << 2 << 0;
        QTest::newRow("minus makes a negative positive, caret follows") << 2 << "-250" << 3 << 0 << "-" << "250" << 2 << 0;
        QTest::newRow("minus at the start of a negative keeps the caret at 0")
            << 2 << "-250" << 0 << 0 << "-" << "250" << 0 << 0;
        QTest::newRow("minus on zero does nothing, silently") << 2 << "0" << 1 << 0 << "-" << "0" << 1 << 0;
        QTest::newRow("minus over a partial selection still toggles") << 2 << "250" << 0 << 2 << "-" << "-250" << 1 << 0;
        QTest::newRow("minus over the whole text types it") << 2 << "250" << 0 << 3 << "-" << "-" << 1 << 0;
        QTest::newRow("nothing typed in front of the minus") << 0 << "-5" << 0 << 0 << "1" << "-5" << 0 << 1;
        QTest::newRow("letter refused") << 2 << "12" << 2 << 0 << "a" << "12" << 2 << 1;
        QTest::newRow("space refused") << 2 << "12" << 2 << 0 << " " << "12" << 2 << 1;
        QTest::newRow("enter refused") << 2 << "12" << 2 << 0 << "\r" << "12" << 2 << 1;
        QTest::newRow("escape refused") << 2 << "12" << 2 << 0 << "\x1b" << "12" << 2 << 1;
        QTest::newRow("ctrl+a refused") << 2 << "12" << 0 << 0 << "^a" << "12" << 0 << 1;
        QTest::newRow("ctrl+z refused") << 2 << "125" << 3 << 0 << "\b^z" << "12" << 2 << 1;
        QTest::newRow("copy in full decimals loses no digit") << 2 << "12,50" << 3 << 0 << "^c" << "12,50" << 3 << 0;
        QTest::newRow("cut in full decimals loses no digit") << 2 << "12,50" << 4 << 0 << "^x" << "12,50" << 4 << 0;
        QTest::newRow("cut takes the selection") << 2 << "12,50" << 0 << 2 << "^x" << ",50" << 0 << 0;
        QTest::newRow("digit over a selection inside full decimals replaces it")
            << 2 << "12,50" << 3 << 1 << "7" << "12,70" << 4 << 0;
        QTest::newRow("digit over a wholly selected negative replaces it") << 2 << "-5" << 0 << 2 << "7" << "7" << 1 << 0;
    }
    void typing()
    {
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(int, beeps);
        Fixture f;
        f.edit->setDecimals(quint8(decimals));
        f.editing(text, selStart, selLength);
        type(keys);
        QCOMPARE(f.edit->text(), after);
        QCOMPARE(f.edit->cursorPosition(), caret);
        QCOMPARE(m_beeps, beeps);
    }

    void pasteTakesTheTextAsItIs()
    {
        Fixture f;
        QApplication::clipboard()->setText(QStringLiteral("1.5"));
        f.editing(QString(), 0, 0);
        type(QStringLiteral("^v"));
        QCOMPARE(f.edit->text(), QStringLiteral("1.5"));
        QCOMPARE(f.edit->Value(), 15.0);
    }

    void typingStopsAtTheVisibleWidth()
    {
        Fixture f;
        f.edit->setFixedWidth(34);
        f.edit->setDecimals(0);
        f.editing(QString(), 0, 0);
        type(QStringLiteral("12345678901234567890"));
        const QString kept = f.edit->text();
        QVERIFY(kept.size() > 1);
        QVERIFY(kept.size() < 20);
        QVERIFY(QStringLiteral("12345678901234567890").startsWith(kept));
        QCOMPARE(m_beeps, 0);
        // A character fits again once one is deleted.
        type(QStringLiteral("\b9"));
        QCOMPARE(f.edit->text(), kept.chopped(1) + u'9');
    }

    void leavingChecksTheRange_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("below the range keeps the focus, handler runs") << 0.0 << 100.0 << "-1" << true << false;
        QTest::newRow("above the range keeps the focus, beep without handler") << 0.0 << 100.0 << "101" << false << false;
        QTest::newRow("lower bound included") << 0.0 << 100.0 << "0" << true << true;
        QTest::newRow("upper bound included") << 0.0 << 100.0 << "100" << true << true;
        QTest::newRow("both bounds 0 switch the check off") << 0.0 << 0.0 << "-50" << true << true;
        QTest::newRow("a bound of 0 still counts when the other is not") << -10.0 << 0.0 << "1" << false << false;
    }
    void leavingChecksTheRange()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(QString, text);
        QFETCH(bool, withHandler);
        QFETCH(bool, leaves);
        Fixture f;
        f.edit->setMinValue(minValue);
        f.edit->setMaxValue(maxValue);
        if (withHandler)
            f.edit->OnOutOfRange = r01::ui::NotifyEvent(&f.window, [&](QObject* sender) {
                QCOMPARE(sender, f.edit);
                ++f.outOfRange;
            });
        f.editing(text, 0, 0);
        QTest::keyClick(f.edit, Qt::Key_Tab);
        QCOMPARE(f.edit->hasFocus(), !leaves);
        QCOMPARE(f.other->hasFocus(), leaves);
        QCOMPARE(f.exits, leaves ? 1 : 0);
        QCOMPARE(f.outOfRange, !leaves && withHandler ? 1 : 0);
        QCOMPARE(m_beeps, !leaves && !withHandler ? 1 : 0);
        QCOMPARE(f.edit->text(), text);
        if (!leaves) {
            QCOMPARE(f.edit->selectedText(), text);
            QCOMPARE(f.enters, 1);
        }
    }

    // Leaving keeps the text as typed and repaints the value; entering renders it anew.
    void enteringAndLeavingFollowTheFocus()
    {
        Fixture f;
        f.edit->setValue(5);
        f.edit->setFocus();
        QCOMPARE(f.enters, 1);
        QCOMPARE(f.edit->selectedText(), QStringLiteral("5,00"));
        type(QStringLiteral("1234,5"));
        QTest::keyClick(f.edit, Qt::Key_Tab);
        QCOMPARE(f.exits, 1);
        QCOMPARE(f.edit->text(), QStringLiteral("1234,5"));
        TextRecorder painted;
        painted.record(*f.edit);
        QCOMPARE(painted.texts, QStringList{QStringLiteral("1.234,50")});
        f.edit->setFocus();
        QCOMPARE(f.edit->text(), QStringLiteral("1234,50"));
        QCOMPARE(f.edit->selectedText(), QStringLiteral("1234,50"));
    }

    // Switching to another window and back is neither an exit nor a new entry.
    void anotherWindowTakesNoPartInEditing()
    {
        Fixture f;
        f.edit->setMinValue(0);
        f.edit->setMaxValue(10);
        f.editing(QString(), 0, 0);
        type(QStringLiteral("1234,5"));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QVERIFY(f.edit->hasFocus());
        QCOMPARE(f.edit->text(), QStringLiteral("1234,5"));
        QCOMPARE(f.enters, 1);
        QCOMPARE(f.exits, 0);
        QCOMPARE(m_beeps, 0);
    }

    void clickSelectsOnlyWhenItFocuses()
    {
        Fixture f;
        f.edit->setValue(1234.5);
        QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(5, f.edit->height() / 2));
        QVERIFY(f.edit->hasFocus());
        QCOMPARE(f.edit->selectedText(), QStringLiteral("1234,50"));
        QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(5, f.edit->height() / 2));
        QVERIFY(!f.edit->hasSelectedText());
    }

    void alignmentPlacesTheOwnPainting()
    {
        Fixture f;
        f.edit->setFixedWidth(200);
        f.edit->setValue(7);
        TextRecorder painted;
        QMap<TNumEdit::TAlignment, qreal> left;
        for (TNumEdit::TAlignment a : {TNumEdit::TAlignment::Left, TNumEdit::TAlignment::Center, TNumEdit::TAlignment::Right}) {
            f.edit->setAlignment(a);
            painted.record(*f.edit);
            QCOMPARE(painted.positions.size(), 1);
            left[a] = painted.positions.front().x();
        }
        const qreal width = f.edit->fontMetrics().horizontalAdvance(QStringLiteral("7,00"));
        QVERIFY(left[TNumEdit::TAlignment::Left] < 8);
        QVERIFY(qAbs(left[TNumEdit::TAlignment::Center] - (200 - width) / 2) <= 1);
        QVERIFY(left[TNumEdit::TAlignment::Right] + width > 200 - 8);
        QVERIFY(left[TNumEdit::TAlignment::Right] + width < 200);
    }

    // The key-press event sees the typed character before the key steps and may change it
    // or swallow it (silently).
    void keyPressComesBeforeTheKeySteps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        QTest::newRow("a changed key is typed instead") << "a" << "5" << "a" << "125" << 0;
        QTest::newRow("a swallowed key types nothing, without a beep") << "5" << "" << "5" << "12" << 0;
        QTest::newRow("enter reaches the event before the filter refuses it") << "\r" << "3" << "\r" << "123" << 0;
        QTest::newRow("other keys pass unchanged") << "a" << "5" << "7" << "127" << 0;
    }
    void keyPressComesBeforeTheKeySteps()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        Fixture f;
        f.edit->OnKeyPress = [&](QObject* sender, QChar& key) {
            QCOMPARE(sender, f.edit);
            if (key == from.at(0))
                key = to.isEmpty() ? QChar() : to.at(0);
        };
        f.editing(QStringLiteral("12"), 2, 0);
        type(keys);
        QCOMPARE(f.edit->text(), after);
        QCOMPARE(m_beeps, beeps);
    }

    // The key-down event sees every key first; a zeroed key does not reach the editor.
    void keyDownComesFirst()
    {
        Fixture f;
        QList<int> seen;
        f.edit->OnKeyDown = [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
            QCOMPARE(sender, f.edit);
            seen << key;
            if (key == Qt::Key_Home)
                key = 0;
        };
        f.editing(QStringLiteral("12"), 2, 0);
        QTest::keyClick(f.edit, Qt::Key_Home);
        QCOMPARE(f.edit->cursorPosition(), 2);
        QTest::keyClick(f.edit, Qt::Key_Return);
        QCOMPARE(seen, (QList<int>{Qt::Key_Home, Qt::Key_Return}));
        QCOMPARE(m_beeps, 1);
    }
};

QTEST_MAIN(tst_NumEdit)
#include "tst_NumEdit.moc"
