#include "BadInput.h"
#include "Command.h"
#include "CommandLine.h"
#include "OutputFailure.h"
#include "StandardOutput.h"

#include "hostdb/DemoDatabase.h"
#include "platform/core/Clock.h"

namespace r01::cli {

int runDemoDb(const QStringList& args)
{
    return runCommand("demo-db", [&args] {
        CommandLine line(QStringLiteral("demo-db"), QStringLiteral("DIR"),
                         QStringLiteral("Writes a stand-in database holding one plant day into DIR, which must not "
                                        "exist yet, and DIR/connection.txt with fresh passwords."));
        const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("the plant day (default today)"),
                                      QStringLiteral("YYYY-MM-DD"));
        const QCommandLineOption lots(QStringLiteral("lots"), QStringLiteral("lots of the day, 1 to 5000 (default 40)"),
                                      QStringLiteral("N"));
        const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("seed of the generator (default 1)"),
                                      QStringLiteral("N"));
        const QCommandLineOption force(QStringLiteral("force"),
                                       QStringLiteral("replace DIR when it holds a stand-in database"));
        for (const QCommandLineOption& option : {date, lots, seed, force})
            line.addOption(option);
        if (!line.parse(args, 1))
            return 0;
        if (line.positional().isEmpty())
            throw BadInput(QStringLiteral("give the directory to write; see r01 demo-db --help"));

        hostdb::DemoDayOptions options;
        options.date = line.isSet(date) ? line.date(date) : Clock::local().date();
        if (line.isSet(lots))
            options.lots = int(line.integer(lots, 1, 5000));
        if (line.isSet(seed))
            options.seed = quint64(line.integer(seed, 0, std::numeric_limits<qint64>::max()));
        const QString directory = line.positional().constFirst();
        try {
            const hostdb::DemoAccess access = hostdb::createDemoDatabase(directory, options, line.isSet(force));
            printOut(QStringLiteral("demo database for %1 (%2 lots) written to %3; log in with its connection.txt\n")
                         .arg(options.date.toString(Qt::ISODate))
                         .arg(options.lots)
                         .arg(access.serverName)
                         .toUtf8());
        } catch (const hostdb::DemoRequestError& e) {
            throw BadInput(e.text());
        } catch (const DatabaseError&) {
            throw;
        } catch (const Error& e) {
            throw OutputFailure(directory, e.text());
        }
        return 0;
    });
}

} // namespace r01::cli
