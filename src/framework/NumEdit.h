#pragma once

#include "platform/ui/NotifyEvent.h"

#include <QLineEdit>
#include <functional>

namespace r01::framework {

// The module's single-line edit box for a number with a fixed count of decimals.
// While focused the user edits the plain text (no thousands separators) and may type
// only what can form such a number: digits, one decimal separator (a comma or a full
// stop both type the locale's), the minus key toggles the sign, the decimal part never
// grows past Decimals digits and nothing is typed past the visible width; a refused
// key beeps. Unfocused, the box draws the value itself, grouped when ShowSeparator is
// on. Leaving it checks the range [MinValue, MaxValue] (off when both are 0): out of
// range, OnOutOfRange runs (or the beep sounds), the focus stays and OnExit is not
// raised. Separators are those of r01::ui::FormatSettings, read at the moment of use.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(quint8 Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)

public:
    enum class TAlignment { Left, Right, Center };
    Q_ENUM(TAlignment)

    // Key-down event: the Qt key code (by reference: 0 stops the box's own handling of
    // a key that types no character) and the modifiers.
    using KeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
    // Key-press event: the character a key types (by reference: a changed character goes
    // through the box's key steps instead, a null one is swallowed silently), raised before
    // those steps.
    using KeyPressEvent = std::function<void(QObject* sender, QChar& key)>;

    explicit TNumEdit(QWidget* parent = nullptr);

    // Computed from the text on every read; a write renders the text anew.
    double Value() const;
    void setValue(double value);
    quint8 Decimals() const { return FDecimals; }
    void setDecimals(quint8 decimals);
    TAlignment Alignment() const { return FAlignment; }
    // Hides QLineEdit::setAlignment, so that editing and own painting agree.
    void setAlignment(TAlignment alignment);
    double MaxValue() const { return FMaxValue; }
    void setMaxValue(double value) { FMaxValue = value; }
    double MinValue() const { return FMinValue; }
    void setMinValue(double value) { FMinValue = value; }
    bool ShowSeparator() const { return FShowSeparator; }
    void setShowSeparator(bool show);

    // Properties, not signals: a handler's error must end the box's own handling of the key
    // or focus change where it stands (the guard around that handling shows it), and Qt
    // leaves an exception thrown through a signal's emission undefined.
    ui::NotifyEvent OnOutOfRange;
    ui::NotifyEvent OnEnter;
    ui::NotifyEvent OnExit;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double TextToValue(const QString& text) const;
    void FilterKey();
    void ToggleSign();
    void HandleDecimalSeparator();
    void LimitDecimals();
    bool ValidateRange();
    // Where own painting puts the text inside the contents rectangle: x from its left
    // edge (its right edge when right-aligned), y from its top, as the editor places it.
    QPoint GetTextMargins(const QRect& contents) const;

    void refuseKey();
    void typeKey();
    bool fitsWidth(const QString& text) const;
    bool wholeTextSelected() const;
    int selStart() const;

    TAlignment FAlignment = TAlignment::Right;
    quint8 FDecimals = 2;
    double FMaxValue = 0;
    double FMinValue = 0;
    bool FShowSeparator = true;
    // Set while a failed range check takes the focus back, which is no new entry.
    bool m_retakingFocus = false;
    // Set while another window or a popup holds the focus that the box will get back.
    bool m_focusParked = false;
    // Set when a mouse press gave the focus, so that the press selects everything.
    bool m_focusedByMouse = false;
};

} // namespace r01::framework
