#pragma once

#include <QString>

namespace r01::data {
class Connection;
}

namespace r01::cli {

// Where the host's commands connect: a connection file holding the host's connection
// text (the module is loaded in-process and its session set up as the ERP would), or
// a bare server/user/password connection without session set-up.
struct ConnectionOptions {
    QString connectionFile;
    QString server;
    QString user;
    QString password;
};

// Loads the module and connects; returns the module's main connection.
// Unreadable files raise BadInput; database failures raise DatabaseError.
data::Connection& connectHost(const ConnectionOptions& options);
// Releases the module (LibExit).
void releaseHost();

// The connection file used when none is given: the demo database's.
QString defaultConnectionFile();

} // namespace r01::cli
