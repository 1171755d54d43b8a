/*
 * Implements a numeric edit box as a key pipeline over QLineEdit plus its own unfocused painting.
 * keyPressEvent asks OnKeyDown, then turns the key into a character code and offers it to
 * OnKeyPress. It then passes that code through FilterKey, ToggleSign, HandleDecimalSeparator,
 * LimitDecimals and typeKey, which share it in g_key; any step may null it to swallow the key. On
 * entry the text is rewritten plain from Value and selected; on leaving, ValidateRange may pull
 * the focus back. Value is always parsed from the current text, never stored separately.
 */
#include "framework/NumEdit.h"

#include "platform/ui/Beep.h"
#include "platform/ui/FormatSettings.h"
#include "platform/ui/HandlerGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace r01::framework {

namespace {

// The character a key types, as the key steps see it: shared by every box, meaningful
// only during one key press; null swallows the key.
QChar g_key;

// QLineEdit keeps this much space between its contents rectangle and the text.
constexpr int kEditorHorizontalMargin = 2;

QChar decimalSeparator()
{
    return ui::FormatSettings::instance().decimalSeparator();
}

// Fixed-point with exactly `decimals` digits after the separator; no sign on a zero.
QString plainText(double value, int decimals)
{
    // QString::number with 'f' always writes a full stop, which is then swapped for the locale's
    // separator.
    QString text = QString::number(value, 'f', decimals);
    // A negative value that rounds to zero, e.g. -0.001 at 2 decimals giving "-0.00", has no digit
    // from 1 to 9 and loses its sign, giving "0.00".
    if (text.startsWith(u'-') && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        text.remove(0, 1);
    return text.replace(u'.', decimalSeparator());
}

QString groupedText(double value, int decimals)
{
    QString text = plainText(value, decimals);
    // Grouping starts after a leading minus, so the sign never gets a separator next to it.
    const int firstDigit = text.startsWith(u'-') ? 1 : 0;
    int integerEnd = text.indexOf(decimalSeparator());
    if (integerEnd < 0)
        integerEnd = int(text.size());
    const QChar thousands = ui::FormatSettings::instance().thousandSeparator();
    // Separators go in from right to left, so earlier indices stay valid: "1234567,89" becomes
    // "1234.567,89", then "1.234.567,89"; for "-123456" the loop stops at index 1 and gives
    // "-123.456".
    for (int at = integerEnd - 3; at > firstDigit; at -= 3)
        text.insert(at, thousands);
    return text;
}

// The character a key types into an edit box: control keys and Ctrl+letter type
// control codes; Alt combinations and keys without text type nothing (0).
int typedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Alt combinations return 0, so the box passes them to QLineEdit untouched and types nothing.
    if (modifiers & Qt::AltModifier)
        return 0;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return ctrl ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ctrl ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Ctrl+letter gives the letter's control code, e.g. Ctrl+C 3, Ctrl+V 22 and Ctrl+X 24, which
    // are the codes typeKey turns into copy, paste and cut.
    if (ctrl)
        return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z ? event.key() - Qt::Key_A + 1 : 0;
    const QString text = event.text();
    // Only a single printable character counts; dead keys, composed strings and other control text
    // give 0.
    return text.size() == 1 && text.at(0) >= u' ' ? text.at(0).unicode() : 0;
}

// Focus lost to another window or a popup, and given back by it, is neither exit nor
// entry; a window's first activation does enter its focused control.
bool movesWithinTheWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

double TNumEdit::Value() const
{
    const QString current = text();
    // A box whose text equals its own non-empty object name reads as 0.
    if (!objectName().isEmpty() && current == objectName())
        return 0;
    return TextToValue(current);
}

void TNumEdit::setValue(double value)
{
    setText(plainText(value, FDecimals));
    // Selecting the new text while focused makes the next typed key replace it.
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(quint8 decimals)
{
    FDecimals = decimals;
    // Re-renders the current value at the new count, e.g. "3,25" becomes "3,250" when Decimals
    // goes from 2 to 3.
    setValue(Value());
}

void TNumEdit::setAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    const Qt::Alignment horizontal = alignment == TAlignment::Left    ? Qt::AlignLeft
                                     : alignment == TAlignment::Right ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == FShowSeparator)
        return;
    FShowSeparator = show;
    update();
}

double TNumEdit::TextToValue(const QString& text) const
{
    const QChar separator = decimalSeparator();
    // The leading "0" makes empty text read as 0 and ",5" read as 0.5.
    QString digits = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        } else if (c == separator && !separatorSeen) {
            digits += u'.';
            separatorSeen = true;
        }
    }
    const double value = digits.toDouble();
    // Only a leading minus makes the value negative, and never when no digit was found, so "-"
    // alone reads as 0. With ',' as the separator, "-1.234,50" keeps "01234.50" and reads as
    // -1234.5, because the grouping stops are skipped as non-digits.
    return digits != QStringLiteral("0") && text.startsWith(u'-') ? -value : value;
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    // The box gets its own focus back from another window or a popup; that is not an entry, so
    // OnEnter is not raised and the text is kept.
    const bool givenBack = m_focusParked && !movesWithinTheWindow(*event);
    m_focusParked = false;
    if (m_retakingFocus || givenBack) {
        QLineEdit::focusInEvent(event);
        return;
    }
    ui::HandlerGuard::run([&] {
        m_focusedByMouse = event->reason() == Qt::MouseFocusReason;
        // Rewriting the text through Value drops grouping and stray characters and rounds to
        // Decimals before editing starts.
        setText(plainText(Value(), FDecimals));
        QLineEdit::focusInEvent(event);
        if (OnEnter)
            OnEnter(this);
        selectAll();
    });
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus to another window or a popup skips the range check and OnExit, and marks
    // the focus as parked for focusInEvent.
    const bool leaving = movesWithinTheWindow(*event);
    m_focusParked = !leaving;
    ui::HandlerGuard::run([&] {
        // A failed check has already taken the focus back, so the base handling and OnExit are
        // both skipped.
        if (leaving && !ValidateRange())
            return;
        update();
        QLineEdit::focusOutEvent(event);
        if (leaving && OnExit)
            OnExit(this);
    });
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    // Qt gives the focus before the press arrives; the press then places the caret.
    const bool selectEverything = m_focusedByMouse && event->button() == Qt::LeftButton;
    // Cleared so that only the first press after a mouse-given focus selects everything; later
    // presses place the caret normally.
    m_focusedByMouse = false;
    QLineEdit::mousePressEvent(event);
    if (selectEverything)
        selectAll();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    ui::HandlerGuard::run([&] {
        int key = event->key();
        if (OnKeyDown)
            OnKeyDown(this, key, event->modifiers());
        const int typed = typedCharacter(*event);
        // Keys that type nothing, and every key on a read-only box, reach QLineEdit unless
        // OnKeyDown set the key to 0.
        if (typed == 0 || isReadOnly()) {
            if (key != 0)
                QLineEdit::keyPressEvent(event);
            return;
        }
        // Accepted so a typed key does not also travel to the parent.
        event->accept();
        QChar pressed(typed);
        if (OnKeyPress)
            OnKeyPress(this, pressed);
        // The steps below read and may null g_key; each runs only while the key is still alive and
        // relevant to it.
        g_key = pressed;
        if (!g_key.isNull())
            FilterKey();
        if (g_key == u'-')
            ToggleSign();
        if (g_key == decimalSeparator())
            HandleDecimalSeparator();
        if (!g_key.isNull())
            LimitDecimals();
        typeKey();
    });
}

// Hands the key the steps left over to the editor, as the native box would take it.
void TNumEdit::typeKey()
{
    // g_key is reset before acting, so a key never leaks into the next press.
    const QChar key = g_key;
    g_key = QChar();
    switch (key.unicode()) {
    case 0:
        return;
    case 3:
        copy();
        return;
    case 8:
        backspace();
        return;
    case 22:
        paste();
        return;
    case 24:
        cut();
        return;
    default:
        break;
    }
    // Builds the text as it would read with the selection (or nothing, at the caret) replaced by
    // the key, so it can be measured before anything is typed.
    QString after = text();
    const int start = selStart();
    after.replace(start, selectedText().size(), key);
    // A key that would push the text past the visible width is dropped silently, with no beep.
    if (fitsWidth(after))
        insert(QString(key));
}

bool TNumEdit::fitsWidth(const QString& candidate) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The usable width is the contents width less two 2-pixel margins and a caret pixel, e.g. 30
    // leaves 25 pixels.
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // One pixel stays free for the caret.
    return fontMetrics().horizontalAdvance(candidate) <= contents.width() - 2 * kEditorHorizontalMargin - 1;
}

void TNumEdit::refuseKey()
{
    ui::Beep::sound();
    g_key = QChar();
}

bool TNumEdit::wholeTextSelected() const
{
    return selectedText().size() == text().size();
}

int TNumEdit::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TNumEdit::FilterKey()
{
    // A comma or a full stop is mapped to the locale separator before the check, so either key
    // types it.
    if (g_key == u',' || g_key == u'.')
        g_key = decimalSeparator();
    const char16_t c = g_key.unicode();
    const bool accepted = c == 3 || c == 8 || c == 22 || c == 24 || c == u',' || c == u'-' || c == u'.'
                          || (c >= u'0' && c <= u'9');
    if (!accepted) {
        refuseKey();
        return;
    }
    // With a negative value and the caret at the very start with nothing selected, only the minus
    // key is let through, so nothing can be typed before the sign.
    if (Value() < 0 && selStart() == 0 && !hasSelectedText() && g_key != u'-') {
        refuseKey();
        return;
    }
    // A box with no decimals refuses the separator altogether.
    if (g_key == decimalSeparator() && FDecimals == 0)
        refuseKey();
}

void TNumEdit::ToggleSign()
{
    // With everything selected the minus is left as a key and replaces the text, giving "-".
    if (wholeTextSelected())
        return;
    const int position = selStart();
    const int length = int(text().size());
    const double value = Value();
    // Zero has no sign, so the key is swallowed and nothing changes.
    if (value > 0)
        setText(u'-' + text());
    else if (value < 0)
        setText(text().mid(1));
    // The caret keeps its place among the digits: at 3 in "12,5" it moves to 4 in "-12,5".
    setCursorPosition(std::max(0, position + int(text().size()) - length));
    g_key = QChar();
}

void TNumEdit::HandleDecimalSeparator()
{
    const QChar separator = decimalSeparator();
    const QString current = text();
    // With everything selected the separator is typed and replaces the whole text.
    if (wholeTextSelected())
        return;
    // A separator already present is never duplicated; the key only moves the caret just past it.
    if (current.contains(separator)) {
        setCursorPosition(int(current.indexOf(separator)) + 1);
        g_key = QChar();
        return;
    }
    const int position = selStart();
    // Digits after the caret beyond Decimals are cut so the new decimal part fits. With 2
    // decimals, "12345" and the caret at 2, the text becomes "1234" and the key then types
    // "12,34".
    if (position + FDecimals < current.size()) {
        setText(current.left(position + FDecimals));
        setCursorPosition(position);
    }
}

void TNumEdit::LimitDecimals()
{
    const QString current = text();
    const int separatorAt = int(current.indexOf(decimalSeparator())) + 1;  // 1-based, 0 when absent
    const int caret = selStart();
    const int length = int(current.size());
    // Backspace, copy and cut never add a character: a full decimal part stays as it is.
    const char16_t c = g_key.unicode();
    // The check applies only when the caret is in a decimal part that is already full and nothing
    // is selected: in "12,34" with 2 decimals, separatorAt is 3 and 5 - 3 is not below 2.
    if (separatorAt == 0 || caret < separatorAt || length - separatorAt < FDecimals || hasSelectedText()
        || c == 8 || c == 3 || c == 24)
        return;
    // With the caret inside the full part, the last digit is dropped so the typed one fits: at 3
    // in "12,34", typing 9 gives "12,93". At the end, the key is refused.
    if (caret < length) {
        setText(current.left(length - 1));
        setCursorPosition(caret);
    } else {
        refuseKey();
    }
}

bool TNumEdit::ValidateRange()
{
    // Both limits at 0 turn the check off; any other pair applies, zero included when it is one
    // bound.
    if (FMaxValue == 0 && FMinValue == 0)
        return true;
    const double value = Value();
    if (FMinValue <= value && value <= FMaxValue)
        return true;
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        ui::Beep::sound();
    selectAll();
    // The flag makes the focusInEvent caused by setFocus pass straight to QLineEdit, so OnEnter is
    // not raised and the text is not rewritten.
    m_retakingFocus = true;
    setFocus();
    m_retakingFocus = false;
    return false;
}

QPoint TNumEdit::GetTextMargins(const QRect& contents) const
{
    // Centres the font vertically, rounding up: a 20-pixel contents height and a 15-pixel font
    // give a y of 3.
    return {kEditorHorizontalMargin, (contents.height() - fontMetrics().height() + 1) / 2};
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    // While focused, QLineEdit draws the plain editing text; the grouped form is only drawn by the
    // code below.
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    ui::HandlerGuard::run([&] {
        const double value = Value();
        const QString shown = FShowSeparator ? groupedText(value, FDecimals) : plainText(value, FDecimals);
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        const QRect r =
            style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
        const QPoint margins = GetTextMargins(r);
        const int width = fontMetrics().horizontalAdvance(shown);
        const int right = r.x() + r.width();
        int left = r.x() + margins.x();
        // Right-aligned text ends one pixel plus the margin inside the right edge, mirroring the
        // left margin; centred text is placed on the rectangle's midpoint.
        if (FAlignment == TAlignment::Right)
            left = right - width - margins.x() - 1;
        else if (FAlignment == TAlignment::Center)
            left = (r.x() + right - width) / 2;
        painter.setClipRect(r);
        painter.fillRect(r, palette().color(backgroundRole()));
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(QPoint(left, r.y() + margins.y() + fontMetrics().ascent()), shown);
    });
}

} // namespace r01::framework
