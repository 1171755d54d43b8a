#include "datamodule/ConnectionText.h"

#include <QRegularExpression>

namespace r01 {

ConnectionText ConnectionText::fromLocal8Bit(const QByteArray& text)
{
    return ConnectionText(QString::fromLocal8Bit(text));
}

ConnectionText::ConnectionText(const QString& text)
    : m_lines(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
{
}

std::optional<QString> ConnectionText::find(const QString& name) const
{
    for (const QString& line : m_lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return std::nullopt;
}

QString ConnectionText::value(const QString& name) const
{
    return find(name).value_or(QString());
}

bool ConnectionText::contains(const QString& name) const
{
    return find(name).has_value();
}

} // namespace r01
