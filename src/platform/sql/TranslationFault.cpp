#include "platform/sql/TranslationFault.h"

namespace r01::sql {

namespace {

using Category = DatabaseError::Category;

struct ErrorText {
    int code;
    const char* text;
    Category category;
};

// Every refusal of the translator, with the text Oracle gives for the same mistake.
const ErrorText kErrorTexts[] = {
    {36, "maximum number of nested levels (%1) exceeded", Category::Syntax},
    {900, "invalid SQL statement", Category::Syntax},
    {903, "invalid table name", Category::Syntax},
    {904, "invalid identifier", Category::UnknownObject},
    {905, "missing keyword", Category::Syntax},
    {906, "missing left parenthesis", Category::Syntax},
    {907, "missing right parenthesis", Category::Syntax},
    {908, "missing NULL keyword", Category::Syntax},
    {909, "invalid number of arguments", Category::Syntax},
    {911, "invalid character", Category::Syntax},
    {918, "column ambiguously defined", Category::Syntax},
    {922, "missing or invalid option", Category::Syntax},
    {923, "FROM keyword not found where expected", Category::Syntax},
    {924, "missing BY keyword", Category::Syntax},
    {925, "missing INTO keyword", Category::Syntax},
    {926, "missing VALUES keyword", Category::Syntax},
    {927, "missing equal sign", Category::Syntax},
    {928, "missing SELECT keyword", Category::Syntax},
    {933, "SQL command not properly ended", Category::Syntax},
    {936, "missing expression", Category::Syntax},
    {971, "missing SET keyword", Category::Syntax},
    {988, "missing or invalid password(s)", Category::Syntax},
    {1416, "two tables cannot be outer-joined to each other", Category::Syntax},
    {1468, "a predicate may reference only one outer-joined table", Category::Syntax},
    {1719, "outer join operator (+) not allowed in operand of OR or IN", Category::Syntax},
    {1740, "missing double quote in identifier", Category::Syntax},
    {1741, "illegal zero-length identifier", Category::Syntax},
    {1742, "comment not terminated properly", Category::Syntax},
    {1756, "quoted string not properly terminated", Category::Syntax},
    {1799, "a column may not be outer-joined to a subquery", Category::Syntax},
    {1792, "maximum number of columns in a table or view is 1000", Category::Syntax},
    {1919, "role does not exist", Category::Syntax},
    {3001, "unimplemented feature: %1", Category::Syntax},
    {25156, "old style outer join (+) cannot be used with ANSI joins", Category::Syntax},
    {30563, "outer join operator (+) is not allowed here", Category::Syntax},
};

} // namespace

void TranslationFault::raise(int code, int line, int column, const QString& subject)
{
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code != code)
            continue;
        QString description = QString::fromLatin1(entry.text);
        if (description.contains(QLatin1String("%1")))
            description = description.arg(subject);
        else if (!subject.isEmpty())
            description = subject + QStringLiteral(": ") + description;
        throw TranslationFault{code, description, line, column, entry.category};
    }
    throw TranslationFault{code, subject, line, column, Category::Syntax};
}

} // namespace r01::sql
