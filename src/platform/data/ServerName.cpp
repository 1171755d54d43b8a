#include "platform/data/ServerName.h"

#include <QRegularExpression>

namespace r01::data {

QString ServerName::shown(const QString& name)
{
    static const QRegularExpression setting(QStringLiteral("(PASSWORD|PWD)\\s*="),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch found = setting.match(name);
    return found.hasMatch() ? name.left(found.capturedEnd()) + QStringLiteral("***") : name;
}

} // namespace r01::data
