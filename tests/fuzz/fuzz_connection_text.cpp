// The host's connection text on any bytes, read as the module reads it (ConnectionText,
// then RuntimeSettings and the role statement): every name it holds is found, with the
// value after its line's first '='; a refused setting's message never depends on the
// password's value; the role statement reads back as the role and password configured,
// and the text kept of it for errors and logs hides the password.
#include "datamodule/ConnectionText.h"
#include "datamodule/RuntimeSettings.h"
#include "platform/core/Error.h"
#include "platform/sql/TranslationError.h"
#include "platform/sql/Translator.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace r01;

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// The message of a refused role setting, or empty when the statement is made.
QString refusal(const RuntimeSettings& settings)
{
    try {
        settings.roleStatement();
        return {};
    } catch (const Error& e) {
        return e.text();
    }
}

// The same password with every character the rule lets through replaced: a message that
// differs between the two would depend on the password's value.
QString lookalike(const QString& password)
{
    QString other = password;
    for (QChar& c : other) {
        if (c != u'"' && c.category() != QChar::Other_Control)
            c = c == u'x' ? u'y' : u'x';
    }
    return other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ConnectionText text = ConnectionText::fromLocal8Bit(bytes);
    const QStringList lines = QString::fromLocal8Bit(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0)
            check(text.contains(line.left(eq)), "a name of the text was not found");
    }

    // What the module's DBSyncXE reads.
    for (const char* name : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"})
        text.value(QLatin1String(name));
    const RuntimeSettings settings = RuntimeSettings::from(text);
    const QString message = refusal(settings);
    RuntimeSettings other = settings;
    other.rolePassword = lookalike(settings.rolePassword);
    check(refusal(other) == message, "a refused setting's message depends on the password");
    if (!message.isEmpty())
        return 0;

    const QString statement = settings.roleStatement();
    try {
        const auto translation = sql::Translator::translate(statement);
        check(translation->kind == sql::Translation::Kind::SetRole, "the role statement is no SET ROLE");
        check(translation->role == settings.roleName.toUpper(), "the role reads back otherwise");
        check(translation->password == settings.rolePassword, "the password reads back otherwise");
        check(translation->context == QStringLiteral("SET ROLE %1 IDENTIFIED BY ***").arg(settings.roleName.toUpper()),
              "the kept text does not hide the password");
    } catch (const sql::TranslationError&) {
        check(false, "the role statement does not translate");
    }
    return 0;
}
