#include "datamodule/PdvLog.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace r01 {

PdvLog::PdvLog(QString folder) : m_folder(std::move(folder)) {}

void PdvLog::save(const QString& msg, const QString& nome) const
{
    // The name prefixes a file of the log folder; a separator (either kind, as the name may
    // come from a Windows caller) would put the file elsewhere, ".." steps included.
    if (nome.contains(u'/') || nome.contains(u'\\') || nome.contains(QChar(0)))
        throw Error(QStringLiteral("Log name %1 would leave the LogPDV folder").arg(nome));
    const QString dir = QDir(m_folder).filePath(QStringLiteral("LogPDV"));
    if (!QDir().mkpath(dir))
        return;

    const QDateTime now = Clock::local();
    const QString base = nome.isEmpty() ? QStringLiteral("Notificacoes_") : nome;
    QFile file(QDir(dir).filePath(base + now.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Error(QStringLiteral("Cannot open log file %1: %2").arg(file.fileName(), file.errorString()));

    QString entry;
    if (msg.contains(QLatin1String("INICIO")))
        entry = msg + QStringLiteral("\r\n");
    else if (msg.contains(QLatin1String("FIM")))
        entry = msg + QStringLiteral("\r\n\r\n");
    else
        entry = now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" - ") + msg + QStringLiteral("\r\n");

    const QByteArray bytes = entry.toLocal8Bit();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw Error(QStringLiteral("Cannot write log file %1: %2").arg(file.fileName(), file.errorString()));
}

QString PdvLog::executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace r01
