#include "platform/data/ServerName.h"

#include <QRegularExpression>

namespace r01::data {

QString ServerName::shown(const QString& name)
{
    static const QRegularExpression setting(QStringLiteral("(PASSWORD|PWD)\\s*="),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    // Oracle's own "user/password@database" form carries the password before the '@'.
    static const QRegularExpression credentials(QStringLiteral("^([^/@]*/)[^@]*@"));
    QString shown = name;
    const QRegularExpressionMatch found = setting.match(shown);
    if (found.hasMatch())
        shown = shown.left(found.capturedEnd()) + QStringLiteral("***");
    shown.replace(credentials, QStringLiteral("\\1***@"));
    return shown;
}

} // namespace r01::data
