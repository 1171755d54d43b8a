#include "hostdb/SessionObjects.h"

#include "hostdb/PasswordHash.h"
#include "hostdb/Schema.h"
#include "platform/core/Error.h"
#include "platform/data/Catalogue.h"
#include "platform/data/ServerName.h"
#include "platform/sql/SessionContext.h"

#include <cmath>

namespace r01::hostdb {

namespace {

using data::ServerSession;
using Category = DatabaseError::Category;

const QString kCompanyKey = QStringLiteral("ORVEK.EMPRESA");
const QString kRoleKey = QStringLiteral("ORVEK.ROLE");

[[noreturn]] void raiseApplicationError(const QString& text)
{
    throw DatabaseError::oracle(Category::Server, 20001, text);
}

// A directory whose server.db lacks the marker table, or carries another version, is
// not a stand-in database; saying so beats a later "no such table".
void requireStandIn(ServerSession& session)
{
    const auto marker = session.select(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'STAND_IN'"));
    const auto version = marker.isEmpty()
        ? QList<QVariantList>{}
        : session.select(QStringLiteral("SELECT VERSAO FROM STAND_IN"));
    if (version.isEmpty() || version.first().value(0).toInt() != kSchemaVersion)
        throw DatabaseError::platform(Category::Connection,
                                      QStringLiteral("%1 is not a stand-in database of version %2")
                                .arg(data::ServerName::shown(session.databaseDirectory()))
                                .arg(kSchemaVersion));
}

// Same message for an unknown user and a wrong password, as the server gives no hint.
void checkLogin(ServerSession& session, const QString& user, const QString& password)
{
    requireStandIn(session);
    const auto rows = session.select(QStringLiteral("SELECT SENHA_HASH FROM USUARIO WHERE NOME = ?"),
                                     {user.toUpper()});
    if (rows.isEmpty() || !PasswordHash::verify(password, rows.first().value(0).toString()))
        throw DatabaseError::oracle(Category::Authentication, 1017, QStringLiteral("invalid username/password; logon denied"));
}

// The name arrives as Oracle reads it (an unquoted name upper-cased, a quoted one as
// written) and is compared exactly, so a quoted lower-case name is another role.
void checkRole(ServerSession& session, const QString& name, const QString& password)
{
    const auto rows = session.select(QStringLiteral("SELECT SENHA_HASH FROM PAPEL WHERE NOME = ?"), {name});
    if (rows.isEmpty())
        throw DatabaseError::oracle(Category::Authentication, 1919, QStringLiteral("role '%1' does not exist").arg(name));
    if (!PasswordHash::verify(password, rows.first().value(0).toString()))
        throw DatabaseError::oracle(Category::Authentication, 1979,
                                    QStringLiteral("missing or invalid password for role '%1'").arg(name));
    session.setValue(kRoleKey, name);
}

bool mayAccess(ServerSession& session, qint64 company)
{
    return !session
                .select(QStringLiteral("SELECT 1 FROM USUARIO_EMPRESA WHERE NOME_USUARIO = ? AND CODIGO_EMPRESA = ?"),
                        {session.userName().toUpper(), company})
                .isEmpty();
}

qint64 companyArgument(const QVariantList& args)
{
    bool ok = false;
    const double value = args.value(0).toDouble(&ok);
    if (args.value(0).isNull() || !ok)
        raiseApplicationError(QStringLiteral("código de empresa não informado"));
    // Company codes are whole numbers; anything else (NaN, an infinity, a fraction, a
    // number beyond 64 bits) names no company and must not be cast into one.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(value) || value != std::trunc(value) || value >= kLimit || value < -kLimit)
        raiseApplicationError(QStringLiteral("código de empresa inválido: %1").arg(value));
    return qint64(value);
}

} // namespace

void registerSessionObjects(data::Catalogue& catalogue)
{
    catalogue.setSessionStart([](ServerSession& session) {
        for (const QString& statement : sessionSchemaStatements())
            session.exec(statement);
    });
    catalogue.setLoginCheck(checkLogin);
    catalogue.setRoleCheck(checkRole);

    // The plant's clients exchange numbers as text with a comma, as the Brazilian territory does.
    catalogue.addProcedure(QStringLiteral("ORVEK.SET_NLS_PARAMETERS"),
                           [](ServerSession& session, const QVariantList&) {
                               session.context().decimalSeparator = u',';
                           });

    // Company 0 means "none chosen" (a connection without a default company); any other
    // company must be one the user may access.
    catalogue.addProcedure(QStringLiteral("ORVEK.PKG_ORVEK.SET_EMPRESA"),
                           [](ServerSession& session, const QVariantList& args) {
                               const qint64 company = companyArgument(args);
                               if (company != 0 && !mayAccess(session, company))
                                   raiseApplicationError(
                                       QStringLiteral("usuário %1 sem acesso à empresa %2")
                                           .arg(session.userName())
                                           .arg(company));
                               session.setValue(kCompanyKey, company);
                           });
    catalogue.addFunction(QStringLiteral("ORVEK.PKG_ORVEK.GET_EMPRESA"), 0, 0,
                          [](ServerSession& session, const QVariantList&) {
                              return session.value(kCompanyKey);
                          });
    catalogue.addFunction(QStringLiteral("ORVEK.PERMISSAO_EMPRESA"), 1, 1,
                          [](ServerSession& session, const QVariantList& args) {
                              const QVariant company = args.value(0);
                              return QVariant(!company.isNull() && mayAccess(session, company.toLongLong()) ? 1 : 0);
                          });
}

} // namespace r01::hostdb
