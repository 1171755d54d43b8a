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

// A quoted identifier cannot hold a double quote or a control character; anything
// else goes through verbatim, so no value can change what the statement does.
QString quotedIdentifier(const QString& value, const char* settingName)
{
    if (value.isEmpty())
        throw Error(QStringLiteral("The setting %1 is not configured").arg(QLatin1String(settingName)));
    for (const QChar c : value)
        if (c == u'"' || c.category() == QChar::Other_Control)
            throw Error(QStringLiteral("The setting %1 holds a character that cannot be used")
                            .arg(QLatin1String(settingName)));
    return u'"' + value + u'"';
}

// Oracle folds an unquoted role name to upper case; a name outside the plain identifier
// form (a letter, then letters, digits, _, $ or #, at most 30 characters) would have to be
// quoted, and then its case would count, so it is refused rather than sent as written.
QString plainIdentifier(const QString& value, const char* settingName)
{
    if (value.isEmpty())
        throw Error(QStringLiteral("The setting %1 is not configured").arg(QLatin1String(settingName)));
    if (!sql::isPlainIdentifier(value) || value.size() > 30)
        throw Error(QStringLiteral("The setting %1 must be a plain Oracle identifier: a letter, then letters, "
                                   "digits, _, $ or #, at most 30 characters")
                        .arg(QLatin1String(settingName)));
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
        .arg(plainIdentifier(roleName, "ROLE NAME"), quotedIdentifier(rolePassword, "ROLE PASSWORD"));
}

} // namespace r01
