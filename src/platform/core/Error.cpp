#include "platform/core/Error.h"

namespace r01 {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

DatabaseError::DatabaseError(Category category, int code, const QString& message,
                             const QString& statement)
    : Error(message), m_category(category), m_code(code), m_message(message),
      m_statement(statement) {}

FieldNotFound::FieldNotFound(const QString& fieldName)
    : Error(QStringLiteral("Field '%1' not found").arg(fieldName)) {}

Abort::Abort() : Error(QStringLiteral("Operation aborted")) {}

} // namespace r01
