#pragma once

#include "platform/core/Error.h"

namespace r01::module {

// A call the module refuses without running it: from a thread other than the one that
// loaded the module, after LibExit where no new life starts, or into a module that
// could not load. The host broke the calling rules; the module's state is untouched.
class R01_VISIBLE MisuseError : public Error {
public:
    using Error::Error;
};

} // namespace r01::module
