#include "LoadedModule.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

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

// The installed module beside this program when there is one; else its SONAME, which
// the loader looks up on its own search path (LD_LIBRARY_PATH, ld.so.cache, /usr/lib).
QString installedModule()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QFileInfo beside(QFileInfo(program).dir(), QStringLiteral(R01_MODULE_BESIDE_PROGRAM));
    return beside.exists() ? beside.absoluteFilePath() : QStringLiteral(R01_MODULE_SONAME);
}

} // namespace

const QCommandLineOption& LoadedModule::pathOption()
{
    static const QCommandLineOption option(QStringLiteral("module"),
                                           QStringLiteral("the libr01 to load, a host author's own build (default "
                                                          "the one installed beside the program, else the "
                                                          "loader's " R01_MODULE_SONAME ")"),
                                           QStringLiteral("PATH"));
    return option;
}

LoadedModule::LoadedModule(const QString& path)
{
    // A named module is a file, even a bare name, which dlopen would look up on the loader's path.
    const QString module = path.isEmpty() ? installedModule() : QFileInfo(path).absoluteFilePath();
    m_handle = dlopen(module.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw Error(QStringLiteral("cannot load the module: %1%2")
                        .arg(QString::fromLocal8Bit(dlerror()),
                             module == QLatin1String(R01_MODULE_SONAME)
                                 ? QStringLiteral(" (none beside the program nor on the loader's path; "
                                                  "--module names one)")
                                 : QString()));
    try {
        m_dbSync = exported<decltype(m_dbSync)>(m_handle, "DBSyncXE");
        m_showReport = exported<decltype(m_showReport)>(m_handle, "Ex_F_RMonitoramentoDiarioRastreabilidadeV6");
        m_libExit = exported<decltype(m_libExit)>(m_handle, "LibExit");
        m_version = reinterpret_cast<decltype(m_version)>(dlsym(m_handle, "r01_version"));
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

QString LoadedModule::version() const
{
    return m_version ? QString::fromUtf8(m_version()) : QStringLiteral("unknown");
}

QString LoadedModule::file() const
{
    link_map* map = nullptr;
    if (dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || !map)
        return {};
    return QFileInfo(QString::fromLocal8Bit(map->l_name)).absoluteFilePath();
}

} // namespace r01::cli
