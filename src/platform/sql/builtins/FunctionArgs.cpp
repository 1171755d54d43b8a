#include "platform/sql/builtins/FunctionArgs.h"

#include "platform/core/Error.h"
#include "platform/sql/SessionContext.h"
#include "platform/sql/builtins/Decimal.h"

#include <cmath>
#include <limits>

namespace r01::sql::builtins {

SessionContext& sessionOf(sqlite3_context* context)
{
    return *static_cast<SessionContext*>(sqlite3_user_data(context));
}

bool isNull(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

bool isNumber(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QByteArray textUtf8(sqlite3_context* context, sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Decimal::fromInteger(sqlite3_value_int64(value)).toText(u'.').toUtf8();
    case SQLITE_FLOAT:
        return Decimal::fromDouble(sqlite3_value_double(value))
            .toText(sessionOf(context).decimalSeparator)
            .toUtf8();
    default: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    }
}

QString text(sqlite3_context* context, sqlite3_value* value)
{
    return QString::fromUtf8(textUtf8(context, value));
}

bool parseNumber(const QString& text, QChar decimalSeparator, double& result)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    auto digitsFrom = [&t, &i] {
        const qsizetype start = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - start;
    };
    QString literal;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = digitsFrom();
    literal = t.left(i);
    if (i < t.size() && (t[i] == u'.' || t[i] == decimalSeparator)) {
        ++i;
        const qsizetype start = i;
        digits += digitsFrom();
        literal += u'.' + t.mid(start, i - start);
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        const qsizetype start = i++;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digitsFrom() == 0)
            return false;
        literal += t.mid(start, i - start);
    }
    if (i != t.size())
        return false;
    bool ok = false;
    result = literal.toDouble(&ok);
    return ok && std::isfinite(result);
}

double number(sqlite3_context* context, sqlite3_value* value)
{
    if (isNumber(value))
        return sqlite3_value_double(value);
    double result = 0;
    if (!parseNumber(text(context, value), sessionOf(context).decimalSeparator, result))
        raiseOracleError(1722, "invalid number");
    return result;
}

qint64 integerPart(sqlite3_context* context, sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_INTEGER)
        return sqlite3_value_int64(value);
    const double d = std::trunc(number(context, value));
    constexpr double limit = 9.2e18;
    return d >= limit ? std::numeric_limits<qint64>::max()
         : d <= -limit ? std::numeric_limits<qint64>::min()
                       : qint64(d);
}

void resultText(sqlite3_context* context, const QByteArray& utf8)
{
    if (utf8.isEmpty())
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultText(sqlite3_context* context, const QString& text)
{
    resultText(context, text.toUtf8());
}

void raiseOracleError(int oraCode, const char* message)
{
    throw DatabaseError::oracle(DatabaseError::Category::Data, oraCode, QString::fromUtf8(message));
}

} // namespace r01::sql::builtins
