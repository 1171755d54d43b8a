#pragma once

#include <QString>

namespace r01 {

class ConnectionText;

// The four settings of the session role and the off-line worker connection. Each
// comes from the key of the same name in the host's connection text, else from the
// environment (R01_ROLE_NAME, R01_ROLE_PASSWORD, R01_PDV_USER_NAME, R01_PDV_PASSWORD).
// Passwords are held only in memory and never printed.
struct RuntimeSettings {
    QString roleName;       // "ROLE NAME", usually ORVEK_USER
    QString rolePassword;   // "ROLE PASSWORD", no default: must be configured
    QString pdvUserName;    // "PDV USER NAME", usually ORVEK$PDV
    QString pdvPassword;    // "PDV PASSWORD", no default

    static RuntimeSettings from(const ConnectionText& text);

    // "SET ROLE <ROLE> IDENTIFIED BY "<password>"": the role as Oracle reads an unquoted
    // name (upper case), the password as a quoted identifier, whose case counts. Raises
    // r01::SettingsError (naming the setting and where to give it, never its value) when
    // the role is missing or not a plain Oracle identifier, or the password is missing or
    // holds a character a quoted identifier cannot carry.
    QString roleStatement() const;
};

} // namespace r01
