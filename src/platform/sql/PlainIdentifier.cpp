#include "platform/sql/PlainIdentifier.h"

#include <QRegularExpression>

namespace r01::sql {

bool isPlainIdentifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    return plain.match(name).hasMatch();
}

} // namespace r01::sql
