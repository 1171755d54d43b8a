#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QString>

namespace r01::cli {

// libr01 loaded as the ERP loads it: opened with dlopen, its exports found by name and
// called in the documented order; LibExit runs before the library is closed, however the
// calls before it ended. Errors of the exports reach the caller as r01::Error (copies
// made by this program, so they outlive the library).
class LoadedModule {
public:
    // The module named by `path` (--module, a host author's own build) when it is not
    // empty; else the one installed beside this program, R01_MODULE_BESIDE_PROGRAM from
    // the program's directory; else the one the loader finds by its SONAME. A library
    // that cannot be opened or lacks an export raises r01::Error.
    explicit LoadedModule(const QString& path = {});
    // --module PATH, the option of the commands that load the module.
    static const QCommandLineOption& pathOption();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    void DBSyncXE(const QByteArray& connectionText) const;
    void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(bool modal) const;
    void LibExit();

    // The loaded module's own version (r01_version), "unknown" from a module older than
    // that export; and the file the loader really opened.
    QString version() const;
    QString file() const;

private:
    void* m_handle = nullptr;
    void (*m_dbSync)(void*, void*, const char*) = nullptr;
    void (*m_showReport)(void*, bool) = nullptr;
    void (*m_libExit)() = nullptr;
    const char* (*m_version)() = nullptr;
    bool m_released = false;
};

} // namespace r01::cli
