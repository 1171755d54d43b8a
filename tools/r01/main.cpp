#include "Command.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const QStringList&);
    const char* synopsis;
};

const Subcommand kSubcommands[] = {
    {"sql", r01::cli::runSql,
     "sql [--connection FILE] [--server NAME --user U --password P] [--json] [--explain] STATEMENT"},
};

int usage()
{
    QTextStream err(stderr);
    err << "usage: r01 <command> [options]\n";
    for (const Subcommand& s : kSubcommands)
        err << "  r01 " << s.synopsis << "\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    for (const Subcommand& s : kSubcommands)
        if (name == QLatin1String(s.name))
            return s.run(args);
    return usage();
}
