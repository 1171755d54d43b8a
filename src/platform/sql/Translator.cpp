#include "platform/sql/Translator.h"

#include "platform/sql/Parser.h"
#include "platform/sql/Printer.h"
#include "platform/sql/Rewriter.h"
#include "platform/sql/SecretRedaction.h"
#include "platform/sql/TranslationCache.h"
#include "platform/sql/TranslationError.h"
#include "platform/sql/TranslationFault.h"

#include <mutex>

namespace r01::sql {

namespace {

std::shared_ptr<const Translation> build(const QString& text)
{
    auto t = std::make_shared<Translation>();
    t->context = SecretRedaction::redacted(text);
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
        throw TranslationError(fault.category, fault.code, fault.description, t->context, fault.line, fault.column);
    }
    return t;
}

} // namespace

std::shared_ptr<const Translation> Translator::translate(const QString& oracleText)
{
    // The module sends a few dozen distinct statements; the bound only matters for a
    // program that builds ever new texts.
    static std::mutex mutex;
    static TranslationCache cache(512, 8 * 1024 * 1024);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (std::shared_ptr<const Translation> found = cache.find(oracleText))
            return found;
    }
    std::shared_ptr<const Translation> translation = build(oracleText);
    if (translation->kind != Translation::Kind::SetRole) {
        const std::lock_guard<std::mutex> lock(mutex);
        cache.insert(oracleText, translation);
    }
    return translation;
}

} // namespace r01::sql
