#include "Command.h"
#include "CommandLine.h"
#include "LoadedModule.h"

#include <r01/r01_version.h>

#include <QTextStream>

namespace r01::cli {

int runVersion(const QStringList& args)
{
    return runCommand("--version", [&args] {
        CommandLine line(QStringLiteral("--version"), {},
                         QStringLiteral("Prints the program's version, then loads the module as gui does and "
                                        "prints its version and the file it was loaded from."));
        line.addOption(LoadedModule::pathOption());
        if (!line.parse(args))
            return 0;
        QTextStream out(stdout);
        out << "r01 " << R01_VERSION_STRING << Qt::endl;
        LoadedModule module(line.value(LoadedModule::pathOption()));
        out << "libr01 " << module.version() << " (" << module.file() << ')' << Qt::endl;
        module.LibExit();
        return 0;
    });
}

} // namespace r01::cli
