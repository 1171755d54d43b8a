#include "Command.h"

#include <QtGlobal>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt warns when the session has no runtime directory (no XDG_RUNTIME_DIR, as under
// cron or sudo); the host never uses that directory, so the warning only misleads.
void dropRuntimeDirectoryWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: "))
        && (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"))))
        return;
    g_qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    g_qtHandler = qInstallMessageHandler(dropRuntimeDirectoryWarning);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return r01::cli::runHost(args);
}
