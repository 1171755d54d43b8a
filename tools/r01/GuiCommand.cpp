#include "Command.h"
#include "CommandLine.h"
#include "HostSession.h"
#include "InputFile.h"
#include "LoadedModule.h"

#include <QApplication>

namespace r01::cli {

int runGui(const QStringList& args)
{
    return runCommand("gui", [&args] {
        CommandLine line(QStringLiteral("gui"), {},
                         QStringLiteral("Plays the ERP on a desktop: loads libr01, connects with the connection "
                                        "file and shows the report form, modally (the command ends when it is "
                                        "closed) or modeless (the command runs the event loop until its window "
                                        "is closed); then releases the module."));
        const QCommandLineOption connection(QStringLiteral("connection"),
                                            QStringLiteral("connection text of the module's session "
                                                           "(default demo/connection.txt)"),
                                            QStringLiteral("FILE"));
        const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("show the form modeless"));
        line.addOption(connection);
        line.addOption(modeless);
        line.addOption(LoadedModule::pathOption());
        if (!line.parse(args))
            return 0;
        requireScreen();
        const QString path = line.isSet(connection) ? line.value(connection) : defaultConnectionFile();
        constexpr qint64 kLargestConnectionText = 64 * 1024;
        const QByteArray text = readInputFile(path, QStringLiteral("connection file"), kLargestConnectionText);

        LoadedModule module(line.value(LoadedModule::pathOption()));
        module.DBSyncXE(text);
        module.Ex_F_RMonitoramentoDiarioRastreabilidadeV6(!line.isSet(modeless));
        if (line.isSet(modeless))
            QApplication::exec();
        module.LibExit();
        return 0;
    });
}

} // namespace r01::cli
