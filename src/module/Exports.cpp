// The module's exported boundary. Every other symbol of the library is hidden.
// Errors leave the exports as r01::Error exceptions for a C++ host to catch.

#include "module/Module.h"

#pragma GCC visibility push(default)
#include "r01/r01.h"
#pragma GCC visibility pop

void DBSyncXE(void* /*ignored*/, void* /*ignored*/, const char* connectionText)
{
    r01::module::dbSync(r01::module::connectionText(connectionText));
}

void SetEmpresa(double company)
{
    r01::module::setCompany(company);
}

void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(void* /*ignored*/, bool modal)
{
    r01::module::showReport(modal);
}

void LibExit()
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
