#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPointer>

class QCalendarWidget;
class QFrame;
class QLabel;

namespace r01::reports {

// The slaughter date as a masked field, "dd/MM/yyyy": a digit typed at the caret
// overwrites the one there, wherever the user clicked, and the separators are skipped.
// F4, Alt+Down or the arrow at its right drops a calendar down. A text that is no date
// from 1900 to 9999 (31/02/2026, a digit left blank) is never turned into another day:
// leaving the field for another of its window refuses it with a beep and the reason
// shown at the field, keeping the text and the focus, and date() raises that reason, so
// no run starts on a date the user did not type.
class DateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The typed date; raises ConversionError with motivo() when the text is none.
    QDate date() const;
    void setDate(const QDate& date);
    // Why the text is no date in the range; empty when it is one.
    QString motivo() const;

    // The drop-down calendar while it is shown, else null.
    QCalendarWidget* calendario() const;
    void mostraCalendario();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void recusa();
    void mostraMotivo();

    QPointer<QFrame> m_calendario;
    QPointer<QLabel> m_motivo;
    bool m_retomandoFoco = false;
};

} // namespace r01::reports
