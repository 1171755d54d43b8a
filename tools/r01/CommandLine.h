#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QStringList>

namespace r01::cli {

// One subcommand's command line: its options, its positional arguments, its --help,
// and the readings of values that every subcommand checks alike. Anything the user
// must correct raises BadInput.
class CommandLine {
public:
    // command: "report"; arguments: the positional synopsis ("DIR"), empty for none.
    CommandLine(QString command, QString arguments, QString description);

    void addOption(const QCommandLineOption& option);

    // False when --help was asked for: the help went to standard output (OutputFailure
    // when it could not) and the command has nothing more to do. More than `maxPositional` positional arguments
    // are refused; the command checks for missing ones with its own words.
    bool parse(const QStringList& args, qsizetype maxPositional = 0);

    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    QStringList positional() const { return m_parser.positionalArguments(); }

    // A calendar date written YYYY-MM-DD between the years 1900 and 9999.
    QDate date(const QCommandLineOption& option) const;
    // A whole number within [min, max].
    qint64 integer(const QCommandLineOption& option, qint64 min, qint64 max) const;
    // A database id: a finite whole number (ids travel as doubles).
    double id(const QCommandLineOption& option) const;

    QString helpText() const;

private:
    QString m_command;
    QString m_arguments;
    QString m_description;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
};

} // namespace r01::cli
