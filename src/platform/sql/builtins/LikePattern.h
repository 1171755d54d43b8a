#pragma once

#include <QList>
#include <QString>

namespace r01::sql::builtins {

// An Oracle LIKE pattern: case-sensitive, '%' and '_' stand for any run of
// characters and any one character (code points, not bytes), and an optional
// escape character makes the next '%', '_' or escape literal.
class LikePattern {
public:
    // Throws ORA-01425 for an escape that is not one character and ORA-01424
    // for an escape followed by anything else than '%', '_' or itself.
    LikePattern(const QString& pattern, const QString& escape);

    bool matches(const QString& value) const;

private:
    static constexpr char32_t kAnyOne = 0x110000;   // beyond every code point
    static constexpr char32_t kAnyRun = 0x110001;
    QList<uint> m_tokens;
};

} // namespace r01::sql::builtins
