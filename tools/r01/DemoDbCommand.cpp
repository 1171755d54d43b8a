#include "Command.h"

#include "hostdb/DemoDatabase.h"

#include <QTextStream>

namespace r01::cli {

namespace {

int badInput(const QString& message)
{
    QTextStream(stderr) << "r01 demo-db: " << message << "\n";
    return 2;
}

} // namespace

// r01 demo-db DIR [--date YYYY-MM-DD] [--lots N] [--seed N] [--force]
int runDemoDb(const QStringList& args)
{
    hostdb::DemoDayOptions options;
    options.date = QDate::currentDate();
    QString directory;
    bool force = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool takesValue = arg == QLatin1String("--date") || arg == QLatin1String("--lots")
                             || arg == QLatin1String("--seed");
        if (takesValue && i + 1 >= args.size())
            return badInput(QStringLiteral("%1 needs a value").arg(arg));
        bool ok = true;
        if (arg == QLatin1String("--date")) {
            options.date = QDate::fromString(args[++i], Qt::ISODate);
            if (!options.date.isValid())
                return badInput(QStringLiteral("--date wants YYYY-MM-DD, not '%1'").arg(args[i]));
        } else if (arg == QLatin1String("--lots")) {
            options.lots = args[++i].toInt(&ok);
            if (!ok || options.lots < 1 || options.lots > 5000)
                return badInput(QStringLiteral("--lots wants a number from 1 to 5000, not '%1'").arg(args[i]));
        } else if (arg == QLatin1String("--seed")) {
            options.seed = args[++i].toULongLong(&ok);
            if (!ok)
                return badInput(QStringLiteral("--seed wants a non-negative number, not '%1'").arg(args[i]));
        } else if (arg == QLatin1String("--force")) {
            force = true;
        } else if (arg.startsWith(u'-') || !directory.isEmpty()) {
            return badInput(QStringLiteral("unexpected argument '%1'").arg(arg));
        } else {
            directory = arg;
        }
    }
    if (directory.isEmpty())
        return badInput(QStringLiteral("usage: r01 demo-db DIR [--date YYYY-MM-DD] [--lots N] [--seed N] [--force]"));

    try {
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(directory, options, force);
        QTextStream(stdout) << "demo database for " << options.date.toString(Qt::ISODate) << " ("
                            << options.lots << " lots) written to " << access.serverName
                            << "; log in with its connection.txt\n";
        return 0;
    } catch (const hostdb::DemoRequestError& e) {
        return badInput(e.text());
    } catch (const Error& e) {
        QTextStream(stderr) << "r01 demo-db: " << e.text() << "\n";
        return 1;
    }
}

} // namespace r01::cli
