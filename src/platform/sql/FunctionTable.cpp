#include "platform/sql/FunctionTable.h"

#include <QLatin1String>

namespace r01::sql {

namespace {

using VT = ValueType;

// DECODE has no single SQLite counterpart: a rewrite pass turns it into CASE.
const FunctionEntry kFunctions[] = {
    {"DECODE", nullptr, 3, -1, VT::Unknown, true, false},
    {"NVL", "ORA_NVL", 2, 2, VT::Unknown, true, false},
    {"SUBSTR", "ORA_SUBSTR", 2, 3, VT::Text, false, false},
    {"CONCAT", "ORA_CONCAT", 2, 2, VT::Text, false, false},
    {"TRIM", "ORA_TRIM", 1, 1, VT::Text, false, false},
    {"TO_CHAR", "ORA_TO_CHAR", 1, 2, VT::Text, false, false},
    {"TO_DATE", "ORA_TO_DATE", 1, 2, VT::Date, false, false},
    {"ROUND", "ORA_ROUND", 1, 2, VT::Number, false, false},
    {"UPPER", "ORA_UPPER", 1, 1, VT::Text, false, false},
    {"LOWER", "ORA_LOWER", 1, 1, VT::Text, false, false},
    {"SYSDATE", "ORA_SYSDATE", 0, 0, VT::Date, false, true},
    {"USER", "ORA_USER", 0, 0, VT::Text, false, true},
    {"COUNT", "COUNT", 1, 1, VT::Number, false, false},
    {"SUM", "SUM", 1, 1, VT::Number, false, false},
    {"AVG", "AVG", 1, 1, VT::Number, false, false},
    {"MAX", "MAX", 1, 1, VT::Unknown, true, false},
    {"MIN", "MIN", 1, 1, VT::Unknown, true, false},
    {"ROW_NUMBER", "ROW_NUMBER", 0, 0, VT::Number, false, false},
    {"RANK", "RANK", 0, 0, VT::Number, false, false},
    {"DENSE_RANK", "DENSE_RANK", 0, 0, VT::Number, false, false},
    {"ABS", "ABS", 1, 1, VT::Number, false, false},
    {"COALESCE", "COALESCE", 2, -1, VT::Unknown, true, false},
};

} // namespace

const FunctionEntry* FunctionTable::find(const QString& oracleName)
{
    for (const FunctionEntry& entry : kFunctions) {
        if (oracleName == QLatin1String(entry.oracleName))
            return &entry;
    }
    return nullptr;
}

} // namespace r01::sql
