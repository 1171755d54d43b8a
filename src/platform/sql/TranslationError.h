#pragma once

#include "platform/core/Error.h"

namespace r01::sql {

// A statement the translator cannot take. code() is the Oracle error number the
// server would give (904 for ORA-00904); line and column are 1-based; the message
// reads "ORA-00904: ... at line L, column C" followed by the line (at most 60 characters
// on each side of the place, "..." where it is cut) and a caret.
class TranslationError : public DatabaseError {
public:
    TranslationError(Category category, int oraCode, const QString& description,
                     const QString& statement, int line, int column);

    int line() const { return m_line; }
    int column() const { return m_column; }
    QString snippet() const { return m_snippet; }

private:
    TranslationError(Category category, int oraCode, const QString& description, const QString& statement,
                     int line, int column, const QString& snippet);

    int m_line;
    int m_column;
    QString m_snippet;
};

} // namespace r01::sql
