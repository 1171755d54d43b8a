#include "support/PdfProbe.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>

namespace support {

QString PdfProbe::info() const
{
    return run(QStringLiteral("pdfinfo"), {m_file});
}

QString PdfProbe::fonts() const
{
    return run(QStringLiteral("pdffonts"), {m_file});
}

QString PdfProbe::text(int page) const
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), arguments << m_file << QStringLiteral("-"));
}

std::vector<PdfWord> PdfProbe::words(int page, const QString& text) const
{
    if (m_boxes.isEmpty())
        m_boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_file, QStringLiteral("-")});
    const QStringList pages = m_boxes.split(QStringLiteral("<page "));
    std::vector<PdfWord> found;
    if (page < 1 || page >= pages.size())
        return found;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto match = word.globalMatch(pages[page]); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(5) == text.toHtmlEscaped())
            found.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                             m.captured(4).toDouble()});
    }
    return found;
}

QString PdfProbe::run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << tool << arguments.join(' ') << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace support
