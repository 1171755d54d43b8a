#pragma once

#include <QProcess>
#include <QStringList>

// Running a program as a shell would, for the tests of the r01 program.
namespace support {

struct ProgramRun {
    // Written to the program's standard input, which is then closed.
    QByteArray input;
    // "NAME=VALUE" over the test's environment; "NAME=" removes NAME.
    QStringList environment;
    // Standard output to this file instead of `out`.
    QString stdoutFile;
};

struct ProgramResult {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the program to its end (two minutes at most) and returns what it said.
ProgramResult runProgram(const QString& program, const QStringList& arguments, const ProgramRun& how = {});

// The r01 program of this build.
QString r01Program();
ProgramResult runR01(const QStringList& arguments, const ProgramRun& how = {});

} // namespace support
