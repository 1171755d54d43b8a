#include "CommandLine.h"

#include "BadInput.h"
#include "StandardOutput.h"

#include <cmath>

namespace r01::cli {

namespace {

const QCommandLineOption& helpOption()
{
    static const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("show this help and exit"));
    return help;
}

QString optionSpelling(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

} // namespace

CommandLine::CommandLine(QString command, QString arguments, QString description)
    : m_command(std::move(command)), m_arguments(std::move(arguments)), m_description(std::move(description))
{
    m_parser.addOption(helpOption());
}

void CommandLine::addOption(const QCommandLineOption& option)
{
    m_options.append(option);
    m_parser.addOption(option);
}

bool CommandLine::parse(const QStringList& args, qsizetype maxPositional)
{
    if (!m_parser.parse(QStringList{QStringLiteral("r01 ") + m_command} + args))
        throw BadInput(m_parser.errorText());
    if (m_parser.isSet(helpOption())) {
        printOut(helpText().toUtf8());
        return false;
    }
    // An empty value (an unset shell variable) would read as the option left out: the
    // default file, or no output at all reported as success.
    for (const QCommandLineOption& option : std::as_const(m_options))
        if (!option.valueName().isEmpty() && m_parser.values(option).contains(QString()))
            throw BadInput(QStringLiteral("--%1 needs a value").arg(option.names().constFirst()));
    const QStringList given = m_parser.positionalArguments();
    if (given.size() > maxPositional)
        throw BadInput(QStringLiteral("unexpected argument '%1'").arg(given.value(maxPositional)));
    return true;
}

QDate CommandLine::date(const QCommandLineOption& option) const
{
    const QString text = value(option);
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999)
        throw BadInput(QStringLiteral("--%1 wants a date YYYY-MM-DD from 1900 to 9999, not '%2'")
                           .arg(option.names().constLast(), text));
    return date;
}

qint64 CommandLine::integer(const QCommandLineOption& option, qint64 min, qint64 max) const
{
    const QString text = value(option);
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < min || number > max)
        throw BadInput(QStringLiteral("--%1 wants a whole number from %2 to %3, not '%4'")
                           .arg(option.names().constLast())
                           .arg(min)
                           .arg(max)
                           .arg(text));
    return number;
}

double CommandLine::id(const QCommandLineOption& option) const
{
    const QString text = value(option);
    bool ok = false;
    const double number = text.toDouble(&ok);
    // Beyond 2^53 a double no longer holds every whole number, so two ids could meet.
    constexpr double kLargestExact = 9007199254740992.0;
    if (!ok || !std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > kLargestExact)
        throw BadInput(QStringLiteral("--%1 wants a whole number id, not '%2'").arg(option.names().constLast(), text));
    return number;
}

QString CommandLine::helpText() const
{
    QString text = QStringLiteral("usage: r01 %1 [options]").arg(m_command);
    if (!m_arguments.isEmpty())
        text += u' ' + m_arguments;
    text += QStringLiteral("\n\n%1\n\noptions:\n").arg(m_description);
    QList<QCommandLineOption> all = m_options;
    all.append(helpOption());
    qsizetype width = 0;
    for (const QCommandLineOption& option : all)
        width = std::max(width, optionSpelling(option).size());
    for (const QCommandLineOption& option : all)
        text += QStringLiteral("  %1  %2\n").arg(optionSpelling(option).leftJustified(width), option.description());
    return text;
}

} // namespace r01::cli
