#include "InputFile.h"

#include "BadInput.h"

#include <QFile>
#include <QFileInfo>

namespace r01::cli {

QByteArray readInputFile(const QString& path, const QString& what, qint64 limit)
{
    const bool standardInput = path == QLatin1String("-");
    const QString name = standardInput ? QStringLiteral("standard input") : path;
    const auto refuse = [&](const QString& reason) {
        return BadInput(QStringLiteral("cannot read %1 %2: %3").arg(what, name, reason));
    };
    QFile file;
    if (standardInput) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            throw refuse(file.errorString());
    } else {
        const QFileInfo info(path);
        if (!info.exists())
            throw refuse(QStringLiteral("no such file"));
        if (!info.isFile())
            throw refuse(QStringLiteral("not a regular file"));
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            throw refuse(file.errorString());
    }
    const QByteArray text = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throw refuse(file.errorString());
    if (text.size() > limit)
        throw refuse(QStringLiteral("larger than %1 KB").arg(limit / 1024));
    return text;
}

QString firstLine(const QByteArray& text)
{
    QString line = QString::fromUtf8(text);
    const qsizetype end = line.indexOf(u'\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace r01::cli
