#include "platform/sql/builtins/LikePattern.h"

#include "platform/sql/builtins/FunctionArgs.h"

namespace r01::sql::builtins {

LikePattern::LikePattern(const QString& pattern, const QString& escape)
{
    const QList<uint> escapeChars = escape.toUcs4();
    if (!escape.isNull() && escapeChars.size() != 1)
        raiseOracleError(1425, "escape character must be character string of length 1");
    const char32_t escapeChar = escapeChars.isEmpty() ? kAnyOne : escapeChars.front();
    const QList<uint> chars = pattern.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == escapeChar) {
            if (i + 1 == chars.size()
                || (chars[i + 1] != U'%' && chars[i + 1] != U'_' && chars[i + 1] != escapeChar))
                raiseOracleError(1424,
                                 "missing or illegal character following the escape character");
            m_tokens.append(chars[++i]);
        } else if (c == U'%') {
            if (m_tokens.isEmpty() || m_tokens.back() != kAnyRun)
                m_tokens.append(kAnyRun);
        } else {
            m_tokens.append(c == U'_' ? kAnyOne : c);
        }
    }
}

bool LikePattern::matches(const QString& value) const
{
    // Greedy scan that returns to the last '%' on a mismatch: each '%' only ever
    // needs to swallow one more character, so this is linear per '%'.
    const QList<uint> chars = value.toUcs4();
    qsizetype p = 0;
    qsizetype v = 0;
    qsizetype runToken = -1;
    qsizetype runValue = 0;
    while (v < chars.size()) {
        if (p < m_tokens.size() && m_tokens[p] == kAnyRun) {
            runToken = p++;
            runValue = v;
        } else if (p < m_tokens.size() && (m_tokens[p] == kAnyOne || m_tokens[p] == chars[v])) {
            ++p;
            ++v;
        } else if (runToken >= 0) {
            p = runToken + 1;
            v = ++runValue;
        } else {
            return false;
        }
    }
    while (p < m_tokens.size() && m_tokens[p] == kAnyRun)
        ++p;
    return p == m_tokens.size();
}

} // namespace r01::sql::builtins
