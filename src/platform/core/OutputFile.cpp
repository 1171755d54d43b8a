#include "platform/core/OutputFile.h"

#include "platform/core/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace r01 {

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw Error(QStringLiteral("cannot write %1: %2").arg(fileName, reason));
}

void fillChecked(QFileDevice& out, const QString& fileName, const OutputFile::Fill& fill)
{
    try {
        fill(out);
    } catch (const Error& e) {
        fail(fileName, e.text());
    }
    if (out.error() != QFileDevice::NoError || !out.flush())
        fail(fileName, out.errorString());
}

} // namespace

void OutputFile::write(const QString& fileName, const Fill& fill)
{
    const QFileInfo target(fileName); // follows a symbolic link to what it names
    if (target.isDir())
        fail(fileName, QStringLiteral("it is a directory"));
    if (target.exists() && !target.isFile()) {
        QFile out(fileName);
        if (!out.open(QIODevice::WriteOnly))
            fail(fileName, out.errorString());
        fillChecked(out, fileName, fill);
        out.close();
        if (out.error() != QFileDevice::NoError)
            fail(fileName, out.errorString());
        return;
    }
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        fail(fileName, out.errorString());
    fillChecked(out, fileName, fill);
    if (!out.commit())
        fail(fileName, out.errorString());
}

void OutputFile::write(const QString& fileName, const QByteArray& content)
{
    write(fileName, [&content](QIODevice& out) { out.write(content); });
}

} // namespace r01
