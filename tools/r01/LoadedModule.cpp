#include "LoadedModule.h"

#include "platform/core/Error.h"

#include <dlfcn.h>

namespace r01::cli {

namespace {

template <typename Function>
Function exported(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    if (!symbol)
        throw Error(QStringLiteral("the module has no export %1").arg(QLatin1String(name)));
    return reinterpret_cast<Function>(symbol);
}

// Runs an export. Its error is copied into one of this program's own before it reaches
// the caller: the original's code lives in the library, which may be closed before the
// caller is done with the error.
template <typename Call>
void chama(Call&& call)
{
    try {
        call();
    } catch (const DatabaseError& e) {
        throw DatabaseError(e);
    } catch (const SettingsError& e) {
        throw SettingsError(e.text());
    } catch (const Error& e) {
        throw Error(e.text());
    }
}

} // namespace

QString LoadedModule::defaultPath()
{
    return QStringLiteral(R01_MODULE_PATH);
}

LoadedModule::LoadedModule(const QString& path)
{
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw Error(QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(dlerror())));
    try {
        m_dbSync = exported<decltype(m_dbSync)>(m_handle, "DBSyncXE");
        m_showReport = exported<decltype(m_showReport)>(m_handle, "Ex_F_RMonitoramentoDiarioRastreabilidadeV6");
        m_libExit = exported<decltype(m_libExit)>(m_handle, "LibExit");
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

LoadedModule::~LoadedModule()
{
    if (!m_released) {
        // A release that fails on the way out has no one left to tell.
        try {
            m_libExit();
        } catch (...) {
        }
    }
    dlclose(m_handle);
}

void LoadedModule::DBSyncXE(const QByteArray& connectionText) const
{
    chama([&] { m_dbSync(nullptr, nullptr, connectionText.constData()); });
}

void LoadedModule::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(bool modal) const
{
    chama([&] { m_showReport(nullptr, modal); });
}

void LoadedModule::LibExit()
{
    m_released = true;
    chama([&] { m_libExit(); });
}

} // namespace r01::cli
