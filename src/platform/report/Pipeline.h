#pragma once

#include <QString>
#include <QVariant>

namespace r01::report {

// The engine's only view of data: a fixed, ordered set of rows read by index.
// Data layers adapt their in-memory result sets to it; the engine never sees a database.
class Pipeline {
public:
    virtual ~Pipeline() = default;
    virtual int rowCount() const = 0;
    // The value of a field in a row; a null QVariant for NULL. Unknown fields raise FieldNotFound.
    virtual QVariant value(int row, const QString& field) const = 0;
};

} // namespace r01::report
