#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace r01::ui {

// The module-wide number and date settings, read at the moment of use. They start
// from the system locale; the module sets its own short date pattern at load, and
// tests may set a comma decimal separator.
class FormatSettings {
public:
    static FormatSettings& instance();

    QChar decimalSeparator() const { return m_decimalSeparator; }
    QChar thousandSeparator() const { return m_thousandSeparator; }
    // In the family's notation: "dd/mm/yyyy" (mm = month).
    QString shortDatePattern() const { return m_shortDatePattern; }

    void setDecimalSeparator(QChar c) { m_decimalSeparator = c; }
    void setThousandSeparator(QChar c) { m_thousandSeparator = c; }
    void setShortDatePattern(const QString& pattern) { m_shortDatePattern = pattern; }
    void resetFromSystem();

    // A number written with the decimal separator (optional sign and exponent,
    // surrounding blanks ignored, no thousands separators); nullopt when it is none.
    std::optional<double> parseNumber(const QString& text) const;

private:
    FormatSettings();

    QChar m_decimalSeparator;
    QChar m_thousandSeparator;
    QString m_shortDatePattern;
};

} // namespace r01::ui
