#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace r01::sql {

// What the translator knows of a result column's Oracle type. SQLite has no DATE,
// so a column built by an expression (TO_DATE, SYSDATE, a DATE bind echoed) can
// only be recognised here; Unknown leaves the decision to the driver.
enum class ValueType { Unknown, Number, Text, Date };

struct ResultColumn {
    QString name;         // Oracle's name for the column (upper-cased unless quoted)
    ValueType type = ValueType::Unknown;
    QString bindName;     // set when the column is a bind echoed as is (its type is the bind's)
};

// One argument of a procedure call inside BEGIN ... END;
struct CallArgument {
    enum class Kind { Bind, Literal };
    Kind kind = Kind::Literal;
    QString bindName;     // upper case, for Bind
    QVariant value;       // for Literal (NULL for NULL or '')
};

struct ProcedureCall {
    QString name;         // upper-cased dotted name, e.g. ORVEK.PKG_ORVEK.SET_EMPRESA
    QList<CallArgument> arguments;
};

// The result of translating one Oracle-dialect statement.
struct Translation {
    enum class Kind {
        Select,   // sql returns rows
        Modify,   // sql is INSERT / UPDATE / DELETE
        Call,     // BEGIN proc(...); ... END;  -> calls, run by the procedure registry
        SetRole,  // SET ROLE r IDENTIFIED BY p -> role, password (never cached, never logged)
    };
    Kind kind = Kind::Select;
    QString sql;                  // SQLite text; binds printed as :NAME (upper case)
    QString context;              // the original text as an error may show it: secrets hidden
    QStringList bindNames;        // distinct bind names (upper case) in order of first use
    QList<ResultColumn> columns;  // Select only: the outermost select list
    QList<ProcedureCall> calls;   // Call only
    QString role;                 // SetRole only, as written (unquoted names upper-cased)
    QString password;             // SetRole only
};

} // namespace r01::sql
