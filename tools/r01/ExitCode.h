#pragma once

namespace r01::cli {

// What the host program's exit status means, the same for every subcommand.
enum ExitCode : int {
    Success = 0,
    DatabaseFailed = 1,
    InputRefused = 2,
    OutputFailed = 3,
};

} // namespace r01::cli
