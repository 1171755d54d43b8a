#pragma once

#include "platform/ui/ApplicationHost.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace r01::cli {

// Each subcommand of the r01 host: takes its own arguments (without the subcommand
// name) and returns the process exit code (ExitCode.h).
int runSql(const QStringList& args);
int runDemoDb(const QStringList& args);
int runReport(const QStringList& args);
int runLookup(const QStringList& args);
int runGui(const QStringList& args);
int runStatements(const QStringList& args);
// `r01 --version`: the program's version and the version of the module it loads.
int runVersion(const QStringList& args);

struct Subcommand {
    const char* name;
    int (*run)(const QStringList& args);
    const char* summary;
    // Only the commands that open windows look for a display; the others run offscreen,
    // whatever DISPLAY or QT_QPA_PLATFORM say.
    ui::ApplicationHost::Screen screen;
};

// Every subcommand, in the order the usage lists them.
const QList<Subcommand>& subcommands();

// The whole host program: `args` without the program name. No subcommand or an
// unknown one prints the usage and gives exit code 2; --help prints it and gives 0;
// --version runs runVersion.
int runHost(QStringList args);

// Runs one subcommand's body: a failure is reported on standard error as
// "r01 <name>: <message>" and mapped to its exit code; the module is released
// (LibExit) whichever way the body ends.
int runCommand(const char* name, const std::function<int()>& body);

// Before a command opens a window that waits for the user: where the program fell back to
// a platform that shows nothing (no display, or none that can be reached), the window
// would wait for ever, so the command is refused (SettingsError, exit 2) instead. A
// platform the environment chose itself (QT_QPA_PLATFORM=offscreen) is taken as asked.
void requireScreen();

} // namespace r01::cli
