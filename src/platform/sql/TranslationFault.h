#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace r01::sql {

// Raised inside the translator where a statement is refused; the translator turns it
// into a TranslationError carrying the statement text (with its secrets hidden).
struct TranslationFault {
    int code;             // the Oracle error number, 904 for ORA-00904
    QString description;
    int line;
    int column;
    DatabaseError::Category category;

    // The fault for an Oracle error number, its text and category taken from the
    // translator's one table of error texts. A subject (a name, a limit) fills the
    // text's %1, or else goes before it as Oracle writes it: "FOO": invalid identifier.
    [[noreturn]] static void raise(int code, int line, int column, const QString& subject = {});
};

} // namespace r01::sql
