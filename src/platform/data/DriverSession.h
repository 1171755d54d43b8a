#pragma once

#include "platform/data/TypeMappingRule.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace r01::data {

// Bound values by upper-case parameter name. A QString binds as text ('' as NULL),
// a double or integer as a number, a QDateTime as a date, a QByteArray as bytes.
using BindValues = QHash<QString, QVariant>;

// The rows of one executed statement. Column types are fixed when the cursor is
// made and hold for every row. Raw values: numbers (double or qlonglong), QString,
// QDateTime, QByteArray, or null.
class DriverCursor {
public:
    virtual ~DriverCursor() = default;
    // Empty for a statement that returns no rows.
    virtual const QList<SourceColumn>& columns() const = 0;
    // The next row, or false at the end. A failure raises; it never ends the rows early.
    virtual bool fetch(QVariantList& row) = 0;
};

// One open database session of a driver.
class DriverSession {
public:
    virtual ~DriverSession() = default;
    // Runs one statement in the connection's dialect. Every bind the statement names
    // must be in binds, else DatabaseError naming it.
    virtual std::unique_ptr<DriverCursor> execute(const QString& statement, const BindValues& binds) = 0;
};

} // namespace r01::data
