#include "platform/sql/builtins/ConversionFunctions.h"

#include "platform/sql/SessionContext.h"
#include "platform/sql/builtins/DateFormatModel.h"
#include "platform/sql/builtins/FunctionArgs.h"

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

} // namespace r01::sql::builtins
