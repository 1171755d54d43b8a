#include "Command.h"
#include "CommandLine.h"
#include "LoadedModule.h"
#include "StandardOutput.h"

#include <r01/r01_version.h>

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
        printOut("r01 " R01_VERSION_STRING "\n");
        LoadedModule module(line.value(LoadedModule::pathOption()));
        const QString version = module.version();
        const QString file = module.file();
        module.LibExit();
        printOut(QStringLiteral("libr01 %1 (%2)\n").arg(version, file).toUtf8());
        return 0;
    });
}

} // namespace r01::cli
