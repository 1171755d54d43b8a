#pragma once

#include "platform/sql/Translation.h"

#include <QString>
#include <span>

struct sqlite3_context;
struct sqlite3_value;

namespace r01::sql {

// Calls the rewriter makes itself for an operator or a construct, not for a name the
// statement wrote.
enum class Rewrite { None, DecodeEquals, Concat, Divide, Like, JulianDay, DateTime };

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

// One function the translator lets through or calls, and what runs it on SQLite.
struct FunctionEntry {
    const char* oracleName;   // the name a statement calls; null for a call only the rewriter makes
    Rewrite rewrite;          // the rewrite that calls it; None for the others
    const char* sqliteName;   // the ORA_* built-in or a native SQLite function; null for DECODE
    int minArguments;
    int maxArguments;         // -1: no upper bound
    ValueType result;         // Unknown with resultFromArguments: the arguments' type
    bool resultFromArguments;
    bool withoutParentheses;  // a pseudo-column such as SYSDATE
    int flags;                // how an ORA_* built-in is registered on SQLite
    SqlFunction function;     // the ORA_* built-in; null for a native function
};

// The single table of functions: the allow-list of Oracle names (a name missing here
// is refused, so no Oracle call silently falls through to a SQLite built-in of the
// same name), the calls the rewriter makes, and the ORA_* built-ins registered on
// every connection with the argument counts they take.
class FunctionTable {
public:
    static const FunctionEntry* find(const QString& oracleName);
    static const FunctionEntry& forRewrite(Rewrite rewrite);
    static std::span<const FunctionEntry> entries();
};

} // namespace r01::sql
