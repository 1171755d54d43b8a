#include "datamodule/RuntimeSettings.h"

#include "datamodule/ConnectionText.h"
#include "platform/core/Error.h"
#include "platform/sql/PlainIdentifier.h"

namespace r01 {

namespace {

QString setting(const ConnectionText& text, const QString& key, const char* environmentName,
                const QString& usual = {})
{
    if (text.contains(key))
        return text.value(key);
    if (qEnvironmentVariableIsSet(environmentName))
        return qEnvironmentVariable(environmentName);
    return usual;
}

// The name of a setting as the host can give it, for messages that never show its value.
struct SettingName {
    const char* key;          // its line in the connection text
    const char* environment;  // its variable when the text has no such line
};

[[noreturn]] void notConfigured(SettingName setting)
{
    throw SettingsError(QStringLiteral("The setting %1 is not configured: give it as the line \"%1=...\" of the "
                                       "connection text or in the environment variable %2")
                            .arg(QLatin1String(setting.key), QLatin1String(setting.environment)));
}

// A quoted identifier cannot hold a double quote or a control character; anything
// else goes through verbatim, so no value can change what the statement does.
QString quotedIdentifier(const QString& value, SettingName setting)
{
    if (value.isEmpty())
        notConfigured(setting);
    for (const QChar c : value)
        if (c == u'"' || c.category() == QChar::Other_Control)
            throw SettingsError(QStringLiteral("The setting %1 holds a character that cannot be used")
                                    .arg(QLatin1String(setting.key)));
    return u'"' + value + u'"';
}

// Oracle folds an unquoted role name to upper case; a name outside the plain identifier
// form (a letter, then letters, digits, _, $ or #, at most 30 characters) would have to be
// quoted, and then its case would count, so it is refused rather than sent as written.
QString plainIdentifier(const QString& value, SettingName setting)
{
    if (value.isEmpty())
        notConfigured(setting);
    if (!sql::isPlainIdentifier(value) || value.size() > 30)
        throw SettingsError(QStringLiteral("The setting %1 must be a plain Oracle identifier: a letter, then "
                                           "letters, digits, _, $ or #, at most 30 characters")
                                .arg(QLatin1String(setting.key)));
    return value.toUpper();
}

} // namespace

RuntimeSettings RuntimeSettings::from(const ConnectionText& text)
{
    RuntimeSettings s;
    s.roleName = setting(text, QStringLiteral("ROLE NAME"), "R01_ROLE_NAME", QStringLiteral("ORVEK_USER"));
    s.rolePassword = setting(text, QStringLiteral("ROLE PASSWORD"), "R01_ROLE_PASSWORD");
    s.pdvUserName = setting(text, QStringLiteral("PDV USER NAME"), "R01_PDV_USER_NAME", QStringLiteral("ORVEK$PDV"));
    s.pdvPassword = setting(text, QStringLiteral("PDV PASSWORD"), "R01_PDV_PASSWORD");
    return s;
}

QString RuntimeSettings::roleStatement() const
{
    return QStringLiteral("SET ROLE %1 IDENTIFIED BY %2")
        .arg(plainIdentifier(roleName, {"ROLE NAME", "R01_ROLE_NAME"}),
             quotedIdentifier(rolePassword, {"ROLE PASSWORD", "R01_ROLE_PASSWORD"}));
}

} // namespace r01
