// The module's version as an export: a constant, so unlike the other exports it needs
// neither the loading thread nor a live module.

#pragma GCC visibility push(default)
#include "r01/r01.h"
#pragma GCC visibility pop

const char* r01_version(void)
{
    return R01_VERSION_STRING;
}
