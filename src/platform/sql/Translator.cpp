#include "platform/sql/Translator.h"

#include "platform/sql/Parser.h"
#include "platform/sql/Printer.h"
#include "platform/sql/Rewriter.h"
#include "platform/sql/TranslationError.h"
#include "platform/sql/TranslationFault.h"

#include <QHash>
#include <QRegularExpression>
#include <mutex>

namespace r01::sql {

namespace {

// SET ROLE carries a password: an error about it keeps the statement only up to the
// role name (and the words IDENTIFIED BY) and hides the rest behind ***. The statement
// is found by its words rather than by the lexer, which may be what failed.
QString redacted(const QString& text)
{
    static const QRegularExpression role(
        QStringLiteral("^(.*?\\bSET\\s+ROLE\\s+\\S+(?:\\s+IDENTIFIED\\s+BY\\b)?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = role.match(text);
    if (!match.hasMatch())
        return text;
    const QString kept = match.captured(1);
    return text.mid(kept.size()).trimmed().isEmpty() ? kept : kept + QStringLiteral(" ***");
}

std::shared_ptr<const Translation> build(const QString& text)
{
    auto t = std::make_shared<Translation>();
    try {
        ast::Statement s = Parser::parse(text);
        Rewriter::rewrite(s);
        t->bindNames = s.bindNames;
        switch (s.kind) {
        case ast::Statement::Kind::Select:
            t->kind = Translation::Kind::Select;
            t->sql = Printer::print(s);
            t->columns = s.query->columns;
            break;
        case ast::Statement::Kind::Insert:
        case ast::Statement::Kind::Update:
        case ast::Statement::Kind::Delete:
            t->kind = Translation::Kind::Modify;
            t->sql = Printer::print(s);
            break;
        case ast::Statement::Kind::Call:
            t->kind = Translation::Kind::Call;
            t->calls = s.calls;
            break;
        case ast::Statement::Kind::SetRole:
            t->kind = Translation::Kind::SetRole;
            t->role = s.role;
            t->password = s.password;
            break;
        }
    } catch (const TranslationFault& fault) {
        throw TranslationError(fault.category, fault.code, fault.description, redacted(text), fault.line, fault.column);
    }
    return t;
}

} // namespace

std::shared_ptr<const Translation> Translator::translate(const QString& oracleText)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const Translation>> cache;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = cache.constFind(oracleText);
        if (found != cache.constEnd())
            return found.value();
    }
    std::shared_ptr<const Translation> translation = build(oracleText);
    if (translation->kind != Translation::Kind::SetRole) {
        const std::lock_guard<std::mutex> lock(mutex);
        cache.insert(oracleText, translation);
    }
    return translation;
}

} // namespace r01::sql
