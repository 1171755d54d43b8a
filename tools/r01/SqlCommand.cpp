#include "Command.h"
#include "HostSession.h"
#include "ResultWriter.h"

#include "platform/core/Error.h"
#include "platform/data/Query.h"
#include "platform/sql/Translator.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace r01::cli {

namespace {

struct SqlOptions {
    ConnectionOptions connection;
    bool json = false;
    bool explain = false;
    QString statement;
};

SqlOptions parse(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption connection(QStringLiteral("connection"), {}, QStringLiteral("FILE"));
    const QCommandLineOption server(QStringLiteral("server"), {}, QStringLiteral("NAME"));
    const QCommandLineOption user(QStringLiteral("user"), {}, QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), {}, QStringLiteral("P"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption explain(QStringLiteral("explain"));
    parser.addOptions({connection, server, user, password, json, explain});
    if (!parser.parse(QStringList{QStringLiteral("r01 sql")} + args))
        throw BadInput(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        throw BadInput(QStringLiteral("give exactly one statement"));
    if (parser.isSet(server) && parser.isSet(connection))
        throw BadInput(QStringLiteral("--connection and --server exclude each other"));

    SqlOptions o;
    o.connection = {parser.value(connection), parser.value(server), parser.value(user), parser.value(password)};
    o.json = parser.isSet(json);
    o.explain = parser.isSet(explain);
    o.statement = parser.positionalArguments().constFirst();
    return o;
}

int run(const SqlOptions& o)
{
    QFile out;
    (void)out.open(stdout, QIODevice::WriteOnly);
    if (o.explain) {
        const auto translation = sql::Translator::translate(o.statement);
        out.write((translation->sql + u'\n').toUtf8());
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
    writeResult(query, o.json ? ResultFormat::Json : ResultFormat::Csv, out);
    return 0;
}

} // namespace

int runSql(const QStringList& args)
{
    QTextStream err(stderr);
    int code = 0;
    try {
        code = run(parse(args));
    } catch (const BadInput& e) {
        err << "r01 sql: " << e.what() << Qt::endl;
        code = 2;
    } catch (const Error& e) {
        err << "r01 sql: " << e.text() << Qt::endl;
        code = 1;
    }
    releaseHost();
    return code;
}

} // namespace r01::cli
