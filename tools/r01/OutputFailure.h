#pragma once

#include <QString>
#include <stdexcept>

namespace r01::cli {

// An output (a file, standard output) could not be written whole: reported with the
// file and the reason, exit code 3.
class OutputFailure : public std::runtime_error {
public:
    // The message already names the file and the reason.
    explicit OutputFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
    OutputFailure(const QString& file, const QString& reason)
        : std::runtime_error(QStringLiteral("cannot write %1: %2").arg(file, reason).toStdString())
    {
    }
};

} // namespace r01::cli
