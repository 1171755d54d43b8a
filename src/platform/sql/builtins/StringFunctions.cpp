#include "platform/sql/builtins/StringFunctions.h"

#include "platform/sql/builtins/FunctionArgs.h"
#include "platform/sql/builtins/LikePattern.h"

#include <QChar>
#include <string>

namespace r01::sql::builtins {

namespace {

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            return true;
    }
    return false;
}

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

qint64 characterCount(const QByteArray& utf8)
{
    qint64 count = 0;
    for (const char byte : utf8)
        count += !isContinuationByte(byte);
    return count;
}

// Byte offset where the character with zero-based index `character` starts.
qsizetype byteOffset(const QByteArray& utf8, qint64 character)
{
    qsizetype i = 0;
    for (; i < utf8.size(); ++i) {
        if (!isContinuationByte(utf8[i]) && character-- == 0)
            break;
    }
    return i;
}

// One-to-one mapping per code point: no character grows into two ('ß' stays).
template <char32_t (*map)(char32_t)>
void mapCase(sqlite3_context* context, sqlite3_value* value)
{
    std::u32string mapped;
    for (const uint c : text(context, value).toUcs4())
        mapped += map(c);
    resultText(context, QString::fromUcs4(mapped.data(), qsizetype(mapped.size())));
}

char32_t toUpper(char32_t c) { return QChar::toUpper(c); }
char32_t toLower(char32_t c) { return QChar::toLower(c); }

} // namespace

// SUBSTR(s, p[, n]): NULL if any argument is NULL, if p lies outside s, if n < 1
// or if nothing is left. p = 0 is the first character; p < 0 counts from the end.
void oraSubstr(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const QByteArray s = textUtf8(context, argv[0]);
    const qint64 length = characterCount(s);
    qint64 start = integerPart(context, argv[1]);
    if (start == 0)
        start = 1;
    else if (start < 0)
        start += length + 1;
    if (start < 1 || start > length)
        return sqlite3_result_null(context);
    qint64 end = length;
    if (argc == 3) {
        const qint64 count = integerPart(context, argv[2]);
        if (count < 1)
            return sqlite3_result_null(context);
        // Compared before adding, so that a huge count cannot overflow.
        if (count < length - (start - 1))
            end = start - 1 + count;
    }
    const qsizetype from = byteOffset(s, start - 1);
    resultText(context, s.mid(from, byteOffset(s, end) - from));
}

// CONCAT(a, ...): NULL operands are skipped; NULL only when every operand is NULL.
void oraConcat(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    QByteArray result;
    for (int i = 0; i < argc; ++i)
        result += textUtf8(context, argv[i]);
    resultText(context, result);
}

// TRIM(s): NULL when s is NULL or only blanks.
void oraTrim(sqlite3_context* context, int, sqlite3_value** argv)
{
    const QByteArray s = textUtf8(context, argv[0]);
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == ' ')
        ++from;
    while (to > from && s[to - 1] == ' ')
        --to;
    resultText(context, s.mid(from, to - from));
}

// UPPER(s): NULL when s is NULL.
void oraUpper(sqlite3_context* context, int, sqlite3_value** argv)
{
    mapCase<toUpper>(context, argv[0]);
}

// LOWER(s): NULL when s is NULL.
void oraLower(sqlite3_context* context, int, sqlite3_value** argv)
{
    mapCase<toLower>(context, argv[0]);
}

// LIKE(v, pattern[, escape]): 1 or 0; NULL when any operand is NULL.
void oraLike(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const LikePattern pattern(text(context, argv[1]),
                              argc == 3 ? text(context, argv[2]) : QString());
    sqlite3_result_int(context, pattern.matches(text(context, argv[0])));
}

} // namespace r01::sql::builtins
