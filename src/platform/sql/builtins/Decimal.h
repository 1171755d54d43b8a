#pragma once

#include <QByteArray>
#include <QString>

namespace r01::sql::builtins {

// A number as decimal digits, so that TO_CHAR and ROUND behave as on Oracle's
// decimal NUMBER rather than on binary doubles (ROUND(1.005,2) is 1.01).
// A double keeps at most 15 significant digits: more than that is binary noise
// of arithmetic (0.1+0.2) that decimal arithmetic would never have produced.
class Decimal {
public:
    static Decimal fromDouble(double value);
    static Decimal fromInteger(qint64 value);

    // Rounded half away from zero to `places` digits after the point (negative:
    // to tens, hundreds, ...).
    Decimal rounded(int places) const;

    // Plain digits, no exponent, no leading zero before the point (".5", "-.5").
    QString toText(QChar decimalSeparator) const;
    double toDouble() const;
    // False when the value is not integral or does not fit in 64 bits.
    bool toInteger(qint64& result) const;

private:
    bool m_negative = false;
    QByteArray m_digits;  // significant digits, no leading or trailing zeros; empty is zero
    int m_exponent = 0;   // value = 0.<digits> * 10^exponent

    void normalize();
};

} // namespace r01::sql::builtins
