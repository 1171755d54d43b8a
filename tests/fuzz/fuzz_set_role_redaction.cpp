// The SET ROLE secret rule. The input chooses what separates the words, how the
// password is written and what follows it; whatever it chooses, a password the lexer
// reads as one comes back hidden, from the rule itself and in a translation error.
// Any text at all, the input as it is, must not break the rule either.
#include "platform/sql/SecretRedaction.h"
#include "platform/sql/TranslationError.h"
#include "platform/sql/Translator.h"

#include <cstdint>
#include <cstdlib>

using namespace r01;

namespace {

const QString kPassword = QStringLiteral("Zq7Secret");

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    // Text from the input without the characters that would end or join the part.
    QString text(int maxBytes, const QString& banned)
    {
        const int length = byte() % (maxBytes + 1);
        QByteArray raw;
        while (raw.size() < length && !atEnd())
            raw.append(char(byte()));
        QString result = QString::fromUtf8(raw);
        for (const QChar c : banned)
            result.remove(c);
        return result;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Blanks of any kind the lexer skips, and comments.
QString separator(Input& in)
{
    static const QString blanks = QStringLiteral(" \t\n\r\f\v\u00A0\u1680\u2000\u2003\u2028\u2029\u202F\u205F\u3000");
    QString result;
    const int parts = 1 + in.byte() % 3;
    for (int i = 0; i < parts; ++i) {
        switch (in.byte() % 3) {
        case 0:
            result += blanks.at(in.byte() % blanks.size());
            break;
        case 1:
            result += QStringLiteral("/*") + in.text(8, QStringLiteral("*Zz")) + QStringLiteral("*/");
            break;
        default:
            result += QStringLiteral("--") + in.text(8, QStringLiteral("\n\r\u2028\u2029\u0085Zz")) + u'\n';
            break;
        }
    }
    return result;
}

QString casing(Input& in, const QString& word)
{
    const uint8_t mask = in.byte();
    QString result = word;
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = (mask >> (i % 8)) & 1 ? result[i].toLower() : result[i];
    return result;
}

void requireHidden(const QString& shown, const QString& what)
{
    if (shown.contains(kPassword, Qt::CaseInsensitive)) {
        std::fprintf(stderr, "password shown by %s:\n%s\n", qPrintable(what), qPrintable(shown));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sql::SecretRedaction::redacted(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));

    Input in(data, size);
    QString statement = separator(in) + casing(in, QStringLiteral("SET")) + separator(in)
                        + casing(in, QStringLiteral("ROLE")) + separator(in) + QStringLiteral("R") + separator(in)
                        + casing(in, QStringLiteral("IDENTIFIED")) + separator(in) + casing(in, QStringLiteral("BY"))
                        + separator(in);
    statement += in.byte() % 2 ? u'"' + kPassword + in.text(8, QStringLiteral("\"Zz")) + u'"' : kPassword;
    const QString tail = in.text(64, QStringLiteral("Zz"));
    statement += tail;

    const QString shown = sql::SecretRedaction::redacted(statement);
    requireHidden(shown, QStringLiteral("the rule"));
    try {
        const auto translation = sql::Translator::translate(statement);
        requireHidden(translation->context, QStringLiteral("the translation's context"));
    } catch (const sql::TranslationError& e) {
        requireHidden(e.text(), QStringLiteral("the error text"));
        requireHidden(e.statement(), QStringLiteral("the error's statement"));
    }
    return 0;
}
