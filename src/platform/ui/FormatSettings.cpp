#include "platform/ui/FormatSettings.h"

#include <QLocale>
#include <QRegularExpression>

namespace r01::ui {

FormatSettings& FormatSettings::instance()
{
    static FormatSettings settings;
    return settings;
}

FormatSettings::FormatSettings()
{
    resetFromSystem();
}

void FormatSettings::resetFromSystem()
{
    const QLocale locale = QLocale::system();
    m_decimalSeparator = locale.decimalPoint().at(0);
    m_thousandSeparator = locale.groupSeparator().isEmpty() ? QChar(u' ') : locale.groupSeparator().at(0);
    m_shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
}

std::optional<double> FormatSettings::parseNumber(const QString& text) const
{
    const QString sep = QRegularExpression::escape(QString(m_decimalSeparator));
    const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    QString plain = trimmed;
    plain.replace(m_decimalSeparator, u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace r01::ui
