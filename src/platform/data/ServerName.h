#pragma once

#include <QString>

namespace r01::data {

// A server name as a message may show it. When the lines of a connection text ran
// together (joined by a blank, ';', a tab or a Unicode line or paragraph separator
// where a line break was meant), the server name swallows the lines after it, a
// password among them. Everything after the first part that reads like a password
// setting ("PASSWORD=", "PWD=", any case, blanks before '=') is hidden, and so is the
// password of a connect string written "user/password@database".
class ServerName {
public:
    static QString shown(const QString& name);
};

} // namespace r01::data
