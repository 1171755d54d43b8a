#include "BadInput.h"
#include "Command.h"
#include "CommandLine.h"
#include "HostSession.h"
#include "OutputFailure.h"
#include "ResultWriter.h"

#include "platform/data/Query.h"
#include "platform/sql/Translator.h"

#include <QBuffer>
#include <QFile>
#include <limits>

namespace r01::cli {

namespace {

struct SqlOptions {
    ConnectionOptions connection;
    bool json = false;
    bool explain = false;
    QString statement;
};

// Empty when --help was asked for.
std::optional<SqlOptions> parse(const QStringList& args)
{
    CommandLine line(QStringLiteral("sql"), QStringLiteral("STATEMENT"),
                     QStringLiteral("Runs one Oracle-dialect statement and prints its rows as CSV (NULL as an empty "
                                    "field) or JSON."));
    const QCommandLineOption connection(QStringLiteral("connection"),
                                        QStringLiteral("connection text of the module's session "
                                                       "(default demo/connection.txt)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("a bare connection to this database"),
                                    QStringLiteral("NAME"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("user of the bare connection"),
                                  QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("password of the bare connection"),
                                      QStringLiteral("P"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print JSON instead of CSV"));
    const QCommandLineOption explain(QStringLiteral("explain"),
                                     QStringLiteral("print the SQLite text the statement translates to"));
    for (const QCommandLineOption& option : {connection, server, user, password, json, explain})
        line.addOption(option);
    if (!line.parse(args, std::numeric_limits<qsizetype>::max()))
        return std::nullopt;
    if (line.positional().size() != 1)
        throw BadInput(QStringLiteral("give exactly one statement"));
    if (line.isSet(server) && line.isSet(connection))
        throw BadInput(QStringLiteral("--connection and --server exclude each other"));

    SqlOptions o;
    o.connection = {line.value(connection), line.value(server), line.value(user), line.value(password)};
    o.json = line.isSet(json);
    o.explain = line.isSet(explain);
    o.statement = line.positional().constFirst();
    return o;
}

// Standard output, written only once the whole text is known and checked to the end.
void print(const QByteArray& text)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
        throw OutputFailure(QStringLiteral("standard output"), out.errorString());
}

int run(const SqlOptions& o)
{
    if (o.explain) {
        print((sql::Translator::translate(o.statement)->sql + u'\n').toUtf8());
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
    print(rows);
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
