#include "platform/core/Error.h"

namespace r01 {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

DatabaseError::DatabaseError(Category category, CodeKind codeKind, int code, const QString& message,
                             const QString& statement)
    : Error(message), m_category(category), m_codeKind(codeKind), m_code(code), m_message(message),
      m_statement(statement) {}

DatabaseError DatabaseError::oracle(Category category, int number, const QString& description,
                                    const QString& statement)
{
    return DatabaseError(category, CodeKind::Oracle, number, oracleText(number, description), statement);
}

DatabaseError DatabaseError::server(Category category, int number, const QString& text, const QString& statement)
{
    return DatabaseError(category, number != 0 ? CodeKind::Oracle : CodeKind::None, number, text, statement);
}

DatabaseError DatabaseError::engine(Category category, int resultCode, const QString& message,
                                    const QString& statement)
{
    return DatabaseError(category, CodeKind::Engine, resultCode, message, statement);
}

DatabaseError DatabaseError::platform(Category category, const QString& message, const QString& statement)
{
    return DatabaseError(category, CodeKind::None, 0, message, statement);
}

QString DatabaseError::oracleText(int number, const QString& description)
{
    return QStringLiteral("ORA-%1: %2").arg(number, 5, 10, QLatin1Char('0')).arg(description);
}

FieldNotFound::FieldNotFound(const QString& fieldName)
    : Error(QStringLiteral("Field '%1' not found").arg(fieldName)) {}

Abort::Abort() : Error(QStringLiteral("Operation aborted")) {}

} // namespace r01
