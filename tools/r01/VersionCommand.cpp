#include "Command.h"
#include "CommandLine.h"
#include "LoadedModule.h"

#include <r01/r01_version.h>

#include <QTextStream>

namespace r01::cli {

const QCommandLineOption& moduleOption()
{
    static const QCommandLineOption module(QStringLiteral("module"),
                                           QStringLiteral("the libr01 to load, a host author's own build "
                                                          "(default: the one installed beside the program, "
                                                          "else the loader's libr01.so.N)"),
                                           QStringLiteral("PATH"));
    return module;
}

int runVersion(const QStringList& args)
{
    return runCommand("--version", [&args] {
        CommandLine line(QStringLiteral("--version"), {},
                         QStringLiteral("Prints the program's version, then loads the module as gui does and "
                                        "prints its version and the file it was loaded from."));
        line.addOption(moduleOption());
        if (!line.parse(args))
            return 0;
        QTextStream out(stdout);
        out << "r01 " << R01_VERSION_STRING << Qt::endl;
        LoadedModule module(line.value(moduleOption()));
        out << "libr01 " << module.version() << " (" << module.file() << ')' << Qt::endl;
        module.LibExit();
        return 0;
    });
}

} // namespace r01::cli
