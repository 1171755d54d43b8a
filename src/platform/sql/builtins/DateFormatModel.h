#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace r01::sql::builtins {

// A date format model as TO_CHAR and TO_DATE read it, e.g. 'DD/MM/YYYY HH24:MI:SS'.
//
// Elements (case-insensitive): DD MM YYYY YY HH24 HH HH12 MI SS AM PM MON MONTH DY DAY,
// and FM, which toggles fill mode (no leading zeros, no padding of names).
// Literals: blank / - : . , ; and "quoted text". Names are Brazilian Portuguese,
// the plant's session language (JAN FEV ..., DOMINGO SEGUNDA-FEIRA ...); the case of
// a name follows the element's: MON -> JAN, Mon -> Jan, mon -> jan.
//
// Errors throw r01::DatabaseError with Oracle's code and text: an unknown element is
// ORA-01821; text that does not fit the model is ORA-01858, ORA-01861, ORA-01830 or
// the range error of the offending field.
class DateFormatModel {
public:
    explicit DateFormatModel(const QString& model);

    QString format(QDate date, QTime time) const;

    // Reads text written in this model. As on Oracle, separators need not be the
    // same punctuation, the text may stop early, and missing fields default to the
    // year and month of `today`, day 1, midnight.
    struct DateTime {
        QDate date;
        QTime time;
    };
    DateTime parse(const QString& text, QDate today) const;

private:
    enum class Kind {
        Literal, FillMode, Day, Month, Year4, Year2, Hour24, Hour12, Minute, Second,
        Meridian, MonthAbbreviation, MonthName, DayAbbreviation, DayName,
    };
    enum class LetterCase { Upper, Capitalized, Lower };
    struct Element {
        Kind kind;
        LetterCase letterCase = LetterCase::Upper;
        QString literal;
        bool quoted = false;
    };
    QList<Element> m_elements;
};

} // namespace r01::sql::builtins
