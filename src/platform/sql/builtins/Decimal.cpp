#include "platform/sql/builtins/Decimal.h"

#include <charconv>
#include <cmath>

namespace r01::sql::builtins {

namespace {

constexpr int kDoubleDigits = 15;

// Scientific notation, "-d.ddde+XX"; precision < 0 gives the shortest that reads back.
QByteArray scientific(double value, int precision)
{
    char buffer[64];
    const auto result = precision < 0
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                        precision);
    return QByteArray(buffer, result.ptr - buffer);
}

} // namespace

Decimal Decimal::fromDouble(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    QByteArray text = scientific(value, -1);
    const int mantissaDigits =
        text.indexOf('e') - (text.contains('.') ? 1 : 0) - (value < 0 ? 1 : 0);
    if (mantissaDigits > kDoubleDigits)
        text = scientific(value, kDoubleDigits - 1);
    const int e = text.indexOf('e');
    d.m_negative = text.startsWith('-');
    for (int i = d.m_negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.')
            d.m_digits.append(text[i]);
    }
    d.m_exponent = text.mid(e + 1).toInt() + 1;
    d.normalize();
    return d;
}

Decimal Decimal::fromInteger(qint64 value)
{
    Decimal d;
    d.m_negative = value < 0;
    // Through unsigned so that the most negative value has a magnitude.
    const quint64 magnitude = d.m_negative ? 0 - quint64(value) : quint64(value);
    d.m_digits = QByteArray::number(magnitude);
    d.m_exponent = d.m_digits.size();
    d.normalize();
    return d;
}

void Decimal::normalize()
{
    int lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0')
        ++lead;
    m_digits.remove(0, lead);
    m_exponent -= lead;
    while (!m_digits.isEmpty() && m_digits.endsWith('0'))
        m_digits.chop(1);
    if (m_digits.isEmpty()) {
        m_negative = false;
        m_exponent = 0;
    }
}

Decimal Decimal::rounded(int places) const
{
    const qint64 keep = qint64(m_exponent) + places;
    if (keep >= m_digits.size())
        return *this;
    Decimal d;
    if (keep < 0)
        return d;
    d.m_negative = m_negative;
    d.m_exponent = m_exponent;
    d.m_digits = m_digits.left(int(keep));
    if (m_digits[int(keep)] >= '5') {
        int i = int(keep) - 1;
        while (i >= 0 && d.m_digits[i] == '9')
            d.m_digits[i--] = '0';
        if (i >= 0) {
            ++d.m_digits[i];
        } else {
            d.m_digits.prepend('1');
            ++d.m_exponent;
        }
    }
    d.normalize();
    return d;
}

QString Decimal::toText(QChar decimalSeparator) const
{
    if (m_digits.isEmpty())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(m_digits);
    QString text = m_negative ? QStringLiteral("-") : QString();
    if (m_exponent >= digits.size()) {
        text += digits + QString(m_exponent - digits.size(), u'0');
    } else if (m_exponent > 0) {
        text += digits.left(m_exponent) + decimalSeparator + digits.mid(m_exponent);
    } else {
        text += decimalSeparator + QString(-m_exponent, u'0') + digits;
    }
    return text;
}

double Decimal::toDouble() const
{
    if (m_digits.isEmpty())
        return 0;
    return QByteArray((m_negative ? "-0." : "0.") + m_digits + 'e' + QByteArray::number(m_exponent))
        .toDouble();
}

bool Decimal::toInteger(qint64& result) const
{
    if (m_digits.isEmpty()) {
        result = 0;
        return true;
    }
    if (m_exponent < m_digits.size() || m_exponent > 19)
        return false;
    bool ok = false;
    result = ((m_negative ? QByteArray("-") : QByteArray()) + m_digits
              + QByteArray(m_exponent - m_digits.size(), '0'))
                 .toLongLong(&ok);
    return ok;
}

} // namespace r01::sql::builtins
