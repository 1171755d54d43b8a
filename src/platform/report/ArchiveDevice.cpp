#include "platform/report/ArchiveDevice.h"

#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace r01::report {

namespace {

constexpr quint32 kMagic = 0x52303141; // "R01A"

QDataStream& operator<<(QDataStream& out, const FontSpec& font)
{
    return out << font.family << font.pointSize << font.bold << font.italic;
}

QDataStream& operator>>(QDataStream& in, FontSpec& font)
{
    return in >> font.family >> font.pointSize >> font.bold >> font.italic;
}

void writePrimitive(QDataStream& out, const Primitive& p)
{
    out << quint8(p.kind) << qint32(p.x) << qint32(p.y) << qint32(p.w) << qint32(p.h);
    switch (p.kind) {
    case Primitive::Kind::Text:
        out << p.text << p.font << qint32(p.ascent);
        break;
    case Primitive::Kind::Rect:
        out << p.fill << p.outline << qint32(p.penWidth);
        break;
    case Primitive::Kind::Line:
        out << qint32(p.penWidth);
        break;
    case Primitive::Kind::Image:
        out << p.image;
        break;
    }
}

Primitive readPrimitive(QDataStream& in)
{
    Primitive p;
    quint8 kind = 0;
    qint32 x = 0, y = 0, w = 0, h = 0, number = 0;
    in >> kind >> x >> y >> w >> h;
    if (kind > quint8(Primitive::Kind::Image))
        throw Error(QStringLiteral("Arquivo de relatório corrompido."));
    p.kind = Primitive::Kind(kind);
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    switch (p.kind) {
    case Primitive::Kind::Text:
        in >> p.text >> p.font >> number;
        p.ascent = number;
        break;
    case Primitive::Kind::Rect:
        in >> p.fill >> p.outline >> number;
        p.penWidth = number;
        break;
    case Primitive::Kind::Line:
        in >> number;
        p.penWidth = number;
        break;
    case Primitive::Kind::Image:
        in >> p.image;
        break;
    }
    return p;
}

} // namespace

QString ArchiveDevice::defaultFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("ReportArchive.raf"));
}

void ArchiveDevice::write(const Document& document, const QString& fileName)
{
    OutputFile::write(fileName, [&document](QIODevice& out) { write(document, out); });
}

void ArchiveDevice::write(const Document& document, QIODevice& device)
{
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_6_4);
    const PageSetup& s = document.page;
    out << kMagic << kVersion;
    out << qint32(s.paperWidth) << qint32(s.paperHeight) << s.landscape << qint32(s.marginLeft)
        << qint32(s.marginTop) << qint32(s.marginRight) << qint32(s.marginBottom);
    out << quint32(document.pages.size());
    for (const Document::Page& page : document.pages) {
        out << quint32(page.size());
        for (const Primitive& p : page)
            writePrimitive(out, p);
    }
}

Document ArchiveDevice::read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1.").arg(fileName));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (magic != kMagic || version == 0 || version > kVersion)
        throw Error(QStringLiteral("%1 não é um arquivo de relatório desta versão.").arg(fileName));
    Document document;
    PageSetup& s = document.page;
    qint32 values[6] = {};
    in >> values[0] >> values[1] >> s.landscape >> values[2] >> values[3] >> values[4] >> values[5];
    s.paperWidth = values[0];
    s.paperHeight = values[1];
    s.marginLeft = values[2];
    s.marginTop = values[3];
    s.marginRight = values[4];
    s.marginBottom = values[5];
    quint32 pages = 0;
    in >> pages;
    for (quint32 i = 0; i < pages && in.status() == QDataStream::Ok; ++i) {
        quint32 count = 0;
        in >> count;
        Document::Page page;
        for (quint32 j = 0; j < count && in.status() == QDataStream::Ok; ++j)
            page.push_back(readPrimitive(in));
        document.pages.push_back(std::move(page));
    }
    if (in.status() != QDataStream::Ok)
        throw Error(QStringLiteral("Arquivo de relatório corrompido: %1.").arg(fileName));
    return document;
}

} // namespace r01::report
