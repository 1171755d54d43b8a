#include "BadInput.h"
#include "Command.h"
#include "CommandLine.h"
#include "HostSession.h"
#include "InputFile.h"
#include "ResultWriter.h"
#include "StandardOutput.h"

#include "platform/data/Query.h"
#include "platform/sql/Translator.h"

#include <QBuffer>
#include <limits>

namespace r01::cli {

namespace {

// A password is one line; a statement a person or a script wrote stays far below a megabyte.
constexpr qint64 kLargestPasswordFile = 64 * 1024;
constexpr qint64 kLargestStatement = 1024 * 1024;

struct SqlOptions {
    ConnectionOptions connection;
    bool json = false;
    bool explain = false;
    QString statement;
};

// Empty when --help was asked for.
std::optional<SqlOptions> parse(const QStringList& args)
{
    CommandLine line(QStringLiteral("sql"), QStringLiteral("[STATEMENT | -]"),
                     QStringLiteral("Runs one Oracle-dialect statement and prints its rows as CSV (NULL as an empty "
                                    "field) or JSON. The statement is the argument, or read from standard input "
                                    "(-) or from --file."));
    const QCommandLineOption connection(QStringLiteral("connection"),
                                        QStringLiteral("connection text of the module's session "
                                                       "(default demo/connection.txt)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("a bare connection to this database"),
                                    QStringLiteral("NAME"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("user of the bare connection"),
                                  QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("password of the bare connection (visible to every user "
                                                     "of the machine; prefer --password-file)"),
                                      QStringLiteral("P"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("the first line of FILE (- for standard input) is the "
                                                         "password of the bare connection"),
                                          QStringLiteral("FILE"));
    const QCommandLineOption file(QStringLiteral("file"), QStringLiteral("read the statement from FILE"),
                                  QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print JSON instead of CSV"));
    const QCommandLineOption explain(QStringLiteral("explain"),
                                     QStringLiteral("print the SQLite text the statement translates to"));
    for (const QCommandLineOption& option : {connection, server, user, password, passwordFile, file, json, explain})
        line.addOption(option);
    if (!line.parse(args, std::numeric_limits<qsizetype>::max()))
        return std::nullopt;
    if (line.positional().size() + (line.isSet(file) ? 1 : 0) != 1)
        throw BadInput(QStringLiteral("give exactly one statement"));
    if (line.isSet(server) && line.isSet(connection))
        throw BadInput(QStringLiteral("--connection and --server exclude each other"));
    if (line.isSet(password) && line.isSet(passwordFile))
        throw BadInput(QStringLiteral("--password and --password-file exclude each other"));
    const QString statementFile = line.isSet(file) ? line.value(file) : line.positional().constFirst();
    const bool statementInput = line.isSet(file) || statementFile == QLatin1String("-");
    const QStringList inputs{line.value(connection), line.value(passwordFile), statementInput ? statementFile : QString()};
    if (inputs.count(QStringLiteral("-")) > 1)
        throw BadInput(QStringLiteral("only one input can come from standard input"));

    SqlOptions o;
    o.connection = {line.value(connection), line.value(server), line.value(user), line.value(password)};
    if (line.isSet(passwordFile))
        o.connection.password =
            firstLine(readInputFile(line.value(passwordFile), QStringLiteral("password file"), kLargestPasswordFile));
    o.json = line.isSet(json);
    o.explain = line.isSet(explain);
    o.statement = statementInput
        ? QString::fromUtf8(readInputFile(statementFile, QStringLiteral("statement"), kLargestStatement))
        : statementFile;
    return o;
}

int run(const SqlOptions& o)
{
    if (o.explain) {
        printOut((sql::Translator::translate(o.statement)->sql + u'\n').toUtf8());
        return 0;
    }
    const bool returnsRows = sql::Translator::translate(o.statement)->kind == sql::Translation::Kind::Select;
    data::Connection& connection = connectHost(o.connection);
    data::Query query(connection);
    query.setSql(o.statement.split(u'\n'));
    if (!returnsRows) {
        query.execSql();
        return 0;
    }
    query.open();
    QByteArray rows;
    QBuffer buffer(&rows);
    buffer.open(QIODevice::WriteOnly);
    writeResult(query, o.json ? ResultFormat::Json : ResultFormat::Csv, buffer);
    // Written only once the whole text is known.
    printOut(rows);
    return 0;
}

} // namespace

int runSql(const QStringList& args)
{
    return runCommand("sql", [&args] {
        const std::optional<SqlOptions> options = parse(args);
        return options ? run(*options) : 0;
    });
}

} // namespace r01::cli
