#include "platform/sql/builtins/ConversionFunctions.h"

#include "platform/sql/SessionContext.h"
#include "platform/sql/builtins/DateFormatModel.h"
#include "platform/sql/builtins/FunctionArgs.h"

#include <cmath>

namespace r01::sql::builtins {

namespace {

// The model TO_DATE reads without a format; it also takes a bare 'YYYY-MM-DD'.
const QString kDateText = QStringLiteral("YYYY-MM-DD HH24:MI:SS");

bool isDigitAt(const QString& s, int i)
{
    return s[i] >= u'0' && s[i] <= u'9';
}

// True for exactly 'YYYY-MM-DD HH:MM:SS'; the fields themselves are checked later.
bool hasDateShape(const QString& s)
{
    static const QString shape = QStringLiteral("dddd-dd-dd dd:dd:dd");
    if (s.size() != shape.size())
        return false;
    for (int i = 0; i < shape.size(); ++i) {
        if (shape[i] == u'd' ? !isDigitAt(s, i) : s[i] != shape[i])
            return false;
    }
    return true;
}

QString dateText(QDate date, QTime time)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}

} // namespace

// TO_CHAR(x[, fmt]): NULL when x or fmt is NULL. Without fmt a number becomes its
// shortest text and a text (a DATE included) is returned as it is. With fmt a DATE
// is formatted by the model; number format models are not supported (ORA-01481).
void oraToChar(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0]) || (argc == 2 && isNull(argv[1])))
        return sqlite3_result_null(context);
    if (argc == 1)
        return resultText(context, textUtf8(context, argv[0]));
    const QString value = text(context, argv[0]);
    if (!isNumber(argv[0]) && hasDateShape(value)) {
        const DateFormatModel::DateTime dt = DateFormatModel(kDateText).parse(value, QDate());
        const DateFormatModel model(text(context, argv[1]));
        return resultText(context, model.format(dt.date, dt.time));
    }
    number(context, argv[0]);
    raiseOracleError(1481, "invalid number format model");
}

// TO_DATE(s[, fmt]): NULL when s or fmt is NULL; otherwise DATE text, or an error
// naming what in s does not fit the model.
void oraToDate(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0]) || (argc == 2 && isNull(argv[1])))
        return sqlite3_result_null(context);
    SessionContext& session = sessionOf(context);
    if (!session.now().isValid())
        session.beginStatement();
    const DateFormatModel model(argc == 2 ? text(context, argv[1]) : kDateText);
    const DateFormatModel::DateTime dt = model.parse(text(context, argv[0]), session.now().date());
    resultText(context, dateText(dt.date, dt.time));
}

// ORA_DATE_FROM_DAYS(jd): the DATE text of a Julian day number (date arithmetic), to
// the second as SQLite's DATETIME gives it; NULL for NULL. A date outside the years
// 1 to 9999, which the stand-in's DATE text cannot hold, raises ORA-01841 as Oracle
// does past 9999, where SQLite's DATETIME would give NULL.
void oraDateFromDays(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    constexpr qint64 msPerDay = 86400000;
    // Rounded to the millisecond as SQLite does; Qt numbers days from noon (its day 1
    // starts at Julian day 0.5).
    const double ms = std::floor(number(context, argv[0]) * double(msPerDay) + 0.5) + double(msPerDay / 2);
    constexpr double firstDay = 1721426;      // 0001-01-01
    constexpr double afterLastDay = 5373485;  // 10000-01-01
    if (!(ms >= firstDay * double(msPerDay) && ms < afterLastDay * double(msPerDay)))
        raiseOracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
    const qint64 total = qint64(ms);
    const QDate date = QDate::fromJulianDay(total / msPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int((total % msPerDay) / 1000 * 1000));
    resultText(context, dateText(date, time));
}

} // namespace r01::sql::builtins
