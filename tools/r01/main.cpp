#include "Command.h"

#include "platform/ui/ApplicationHost.h"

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
    {"demo-db", r01::cli::runDemoDb, "demo-db DIR [--date YYYY-MM-DD] [--lots N] [--seed N] [--force]"},
    {"report", r01::cli::runReport,
     "report [--connection FILE] [--line ID] [--date YYYY-MM-DD] [--gta faixa|serie] [--rows FILE] [--legends FILE]\n"
     "             [--pdf FILE] [--archive FILE]"},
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
    // The host plays the ERP: the module finds (and later releases) this application object.
    r01::ui::ApplicationHost::ensure();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    int code = -1;
    for (const Subcommand& s : kSubcommands)
        if (name == QLatin1String(s.name))
            code = s.run(args);
    r01::ui::ApplicationHost::release();
    return code == -1 ? usage() : code;
}
