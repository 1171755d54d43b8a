#pragma once

#include <QString>
#include <stdexcept>

namespace r01::cli {

// Input the user must correct (arguments, files named on the command line): reported
// on one line with exit code 2.
class BadInput : public std::runtime_error {
public:
    explicit BadInput(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace r01::cli
