#pragma once

#include "platform/sql/Translation.h"

#include <QString>

namespace r01::sql {

// One Oracle function the translator lets through, and what it becomes on SQLite.
struct FunctionEntry {
    const char* oracleName;
    const char* sqliteName;  // the ORA_* built-in, the same name for a native one, null for DECODE
    int minArguments;
    int maxArguments;        // -1: no upper bound
    ValueType result;        // Unknown with resultFromArguments: the arguments' type
    bool resultFromArguments;
    bool withoutParentheses; // a pseudo-column such as SYSDATE
};

// The single allow-list of Oracle function names. A name missing here is refused, so
// no Oracle call silently falls through to a SQLite built-in of the same name.
class FunctionTable {
public:
    static const FunctionEntry* find(const QString& oracleName);
};

} // namespace r01::sql
