#include "BadInput.h"
#include "Command.h"
#include "CommandLine.h"
#include "HostSession.h"
#include "StandardOutput.h"

#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "platform/sql/PlainIdentifier.h"

#include <optional>

namespace r01::cli {

namespace {

// Positions outside a box's list are allowed (they leave the box without a choice).
constexpr qint64 kLargestPosition = 1000000;

struct LookupOptions {
    ConnectionOptions connection;
    QString statement;
    bool multi = false;
    int result = 1;
    int field = 1;
    int op = 1;
    bool single = false;
    QString order;
    QString activeFlag;
    bool multiple = false;
};

std::optional<LookupOptions> parse(const QStringList& args)
{
    CommandLine line(
        QStringLiteral("lookup"), QStringLiteral("STATEMENT"),
        QStringLiteral("Opens the module's single-selection lookup dialog over the statement's rows and prints the "
                       "value the user confirms (nothing when the dialog is closed otherwise). With --multi, the "
                       "multi-selection dialog: one value a line for the chosen rows."));
    const QCommandLineOption connection(QStringLiteral("connection"),
                                        QStringLiteral("connection text of the module's session "
                                                       "(default demo/connection.txt)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption multi(QStringLiteral("multi"), QStringLiteral("the multi-selection dialog"));
    const QCommandLineOption result(QStringLiteral("result"),
                                    QStringLiteral("position of the returned column (default 1); with --multi and "
                                                   "--multiple, counted after the SEL column"),
                                    QStringLiteral("N"));
    const QCommandLineOption field(QStringLiteral("field"),
                                   QStringLiteral("position of the column chosen in the field box (default 1, "
                                                  "with --multi 2)"),
                                   QStringLiteral("N"));
    const QCommandLineOption op(QStringLiteral("operator"),
                                QStringLiteral("position in the operator box: 1 Iniciado ... 9 <> (default 1, "
                                               "with --multi 3)"),
                                QStringLiteral("N"));
    const QCommandLineOption single(QStringLiteral("single"), QStringLiteral("list only, without the search panel"));
    const QCommandLineOption order(QStringLiteral("order"), QStringLiteral("the column that orders the rows"),
                                   QStringLiteral("NAME"));
    const QCommandLineOption active(QStringLiteral("active"),
                                    QStringLiteral("with --multi: the active-flag column (upper case)"),
                                    QStringLiteral("NAME"));
    const QCommandLineOption multiple(QStringLiteral("multiple"),
                                      QStringLiteral("with --multi: rows are ticked; the statement's first "
                                                     "column is SEL"));
    for (const QCommandLineOption& option : {connection, multi, result, field, op, single, order, active, multiple})
        line.addOption(option);
    if (!line.parse(args, 1))
        return std::nullopt;
    if (line.positional().size() != 1)
        throw BadInput(QStringLiteral("give exactly one statement"));

    LookupOptions o;
    o.connection.connectionFile = line.value(connection);
    o.statement = line.positional().constFirst();
    o.multi = line.isSet(multi);
    if (o.multi && (line.isSet(single) || line.isSet(order)))
        throw BadInput(QStringLiteral("--single and --order belong to the single-selection dialog"));
    if (!o.multi && (line.isSet(active) || line.isSet(multiple)))
        throw BadInput(QStringLiteral("--active and --multiple belong to the multi-selection dialog (--multi)"));
    o.result = line.isSet(result) ? int(line.integer(result, 1, kLargestPosition)) : 1;
    o.field = line.isSet(field) ? int(line.integer(field, -kLargestPosition, kLargestPosition)) : (o.multi ? 2 : 1);
    o.op = line.isSet(op) ? int(line.integer(op, -kLargestPosition, kLargestPosition)) : (o.multi ? 3 : 1);
    o.single = line.isSet(single);
    o.order = line.value(order);
    o.activeFlag = line.value(active);
    if (line.isSet(active) && !sql::isPlainIdentifier(o.activeFlag))
        throw BadInput(QStringLiteral("--active wants a plain column name (a letter, then letters, digits, _, $ or "
                                      "#), not '%1'")
                           .arg(o.activeFlag));
    o.multiple = line.isSet(multiple);
    return o;
}

void print(const QStringList& values)
{
    QByteArray text;
    for (const QString& value : values)
        text += value.toUtf8() + '\n';
    printOut(text);
}

int run(const LookupOptions& o)
{
    requireScreen();
    connectHost(o.connection);
    if (!o.multi) {
        const QVariant value = lookup::F_PesquisaGlobal7->Open(
            o.statement, o.result, o.field, o.op, o.single ? lookup::pgSingle : lookup::pgWordSearch, o.order);
        if (!value.isNull())
            print({value.toString()});
        return 0;
    }
    lookup::TF_PesquisaGlobal7Report& dialogo = *lookup::F_PesquisaGlobal7Report;
    dialogo.parametrosPesquisa.Sql = o.statement;
    dialogo.parametrosPesquisa.DefaultField = o.field;
    dialogo.parametrosPesquisa.DefaultOperator = o.op;
    dialogo.parametrosPesquisa.nomeCampoAtivo = o.activeFlag;
    dialogo.parametrosPesquisa.utilizaMultiplasSelecao = o.multiple;
    dialogo.ResultField = o.result - 1;
    if (const std::optional<QStringList> values = dialogo.Open())
        print(*values);
    return 0;
}

} // namespace

int runLookup(const QStringList& args)
{
    return runCommand("lookup", [&args] {
        const std::optional<LookupOptions> options = parse(args);
        return options ? run(*options) : 0;
    });
}

} // namespace r01::cli
