#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace r01 {

// The host's connection text: lines of NAME=VALUE separated by CR, LF or CR LF.
// The name is everything before the line's first '=', the value everything after;
// neither is trimmed, names compare without case, the first matching line wins and
// lines without '=' never match.
class ConnectionText {
public:
    // From the host's 8-bit text (converted with the system's 8-bit code page).
    static ConnectionText fromLocal8Bit(const QByteArray& text);
    explicit ConnectionText(const QString& text);

    // The value of the first line named `name`; empty when there is none.
    QString value(const QString& name) const;
    bool contains(const QString& name) const;

private:
    std::optional<QString> find(const QString& name) const;

    QStringList m_lines;
};

} // namespace r01
