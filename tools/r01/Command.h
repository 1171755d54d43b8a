#pragma once

#include <QStringList>

// Each subcommand of the r01 host: takes its own arguments (without the subcommand
// name) and returns the process exit code: 0 success, 1 database error, 2 bad input.
namespace r01::cli {

int runSql(const QStringList& args);
int runDemoDb(const QStringList& args);
int runReport(const QStringList& args);

} // namespace r01::cli
