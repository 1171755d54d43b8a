// The module's exported boundary. Every other symbol of the library is hidden.
// Errors leave the exports as r01::Error exceptions for a C++ host to catch.

#include "module/Module.h"

#define R01_EXPORT extern "C" __attribute__((visibility("default")))

R01_EXPORT void DBSyncXE(void* /*ignored*/, void* /*ignored*/, const char* connectionText)
{
    r01::module::dbSync(QByteArray(connectionText ? connectionText : ""));
}

R01_EXPORT void SetEmpresa(double company)
{
    r01::module::setCompany(company);
}

R01_EXPORT void LibExit()
{
    r01::module::libExit();
}

namespace {

__attribute__((constructor)) void onLoad()
{
    r01::module::load();
}

__attribute__((destructor)) void onUnload()
{
    r01::module::unload();
}

} // namespace
