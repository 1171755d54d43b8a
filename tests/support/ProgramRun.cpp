#include "support/ProgramRun.h"

namespace support {

ProgramResult runProgram(const QString& program, const QStringList& arguments, const ProgramRun& how)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : how.environment) {
        const QString name = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    if (!how.stdoutFile.isEmpty())
        process.setStandardOutputFile(how.stdoutFile);
    process.start(program, arguments);
    if (!how.input.isEmpty())
        process.write(how.input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString r01Program()
{
    return QStringLiteral(R01_EXECUTABLE);
}

ProgramResult runR01(const QStringList& arguments, const ProgramRun& how)
{
    return runProgram(r01Program(), arguments, how);
}

} // namespace support
