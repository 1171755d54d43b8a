#pragma once

#include "hostdb/DemoDay.h"
#include "platform/core/Error.h"

namespace r01::hostdb {

// A request the demo tooling refuses before writing anything (an existing directory
// without permission to replace it, or one that is not a stand-in database).
class DemoRequestError : public Error {
public:
    using Error::Error;
};

// How to log in to a new demo database; the same lines go to its connection.txt.
struct DemoAccess {
    QString serverName; // the database directory, absolute
    QString userName;
    QString password;
    int defaultCompany = 0;
    QString roleName;
    QString rolePassword;
};

// Creates a stand-in database holding one demo day in `directory`, with freshly drawn
// passwords stored only as salted hashes, and writes <directory>/connection.txt (owner
// read/write only). An existing directory is replaced only when `replace` is set and it
// is a stand-in database. The database is built in a temporary sibling directory and
// moved into place at the end, so a failure leaves nothing behind. Raises
// DemoRequestError for a refused request, Error or DatabaseError for I/O failures.
DemoAccess createDemoDatabase(const QString& directory, const DemoDayOptions& options, bool replace);

} // namespace r01::hostdb
