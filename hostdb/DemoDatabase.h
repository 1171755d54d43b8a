#pragma once

#include "hostdb/DemoDay.h"
#include "platform/core/Error.h"

#include <functional>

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
// read/write only). The database is built in a hidden sibling directory and moved into
// place only if nothing is at `directory` then, so what someone else made there is never
// touched; a failure or an interrupt (SIGINT, SIGTERM) leaves nothing behind. With
// `replace`, a stand-in database already there (a directory, not a symbolic link, whose
// server.db carries the stand-in's marker) is swapped out in one step and removed with
// its passwords. `beforeClaim` runs once the new database is complete, just before it is
// moved into place. Raises DemoRequestError for a refused request, Error or
// DatabaseError for I/O failures.
DemoAccess createDemoDatabase(const QString& directory, const DemoDayOptions& options, bool replace,
                              const std::function<void()>& beforeClaim = {});

} // namespace r01::hostdb
