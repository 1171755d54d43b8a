// Plays the ERP: loads libr01 with dlopen, without an application object of its own,
// and calls the exports in the documented order against a stand-in database.

#include "hostdb/DemoDatabase.h"
#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <dlfcn.h>
#include <functional>

namespace {

int g_passed = 0;
int g_failed = 0;

void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    (ok ? g_passed : g_failed) += 1;
}

// Runs a call that must fail with r01::Error; returns the error's text.
QString failure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const r01::Error& e) {
        return e.text();
    }
    return {};
}

} // namespace

int main()
{
    QTemporaryDir dir;
    r01::hostdb::DemoDayOptions options;
    options.date = QDate(2026, 3, 10);
    options.lots = 2;
    const r01::hostdb::DemoAccess access = r01::hostdb::createDemoDatabase(dir.filePath("db"), options, false);
    const QByteArray text = QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\nDEFAULT COMPANY=1\r\n"
                                           "ROLE NAME=%4\r\nROLE PASSWORD=%5\r\n")
                                .arg(access.serverName, access.userName, access.password, access.roleName,
                                     access.rolePassword)
                                .toLocal8Bit();
    const QByteArray wrongPassword = QByteArray(text).replace(access.password.toLocal8Bit(), "not-the-password");

    void* module = dlopen(R01_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    check(module != nullptr, "module loads");
    if (!module) {
        std::printf("%s\n0 passed, 1 failed\n", dlerror());
        return 1;
    }
    using DBSyncXE = void (*)(void*, void*, const char*);
    using SetEmpresa = void (*)(double);
    using LibExit = void (*)();
    auto dbSync = reinterpret_cast<DBSyncXE>(dlsym(module, "DBSyncXE"));
    auto setEmpresa = reinterpret_cast<SetEmpresa>(dlsym(module, "SetEmpresa"));
    auto libExit = reinterpret_cast<LibExit>(dlsym(module, "LibExit"));
    check(dbSync && setEmpresa && libExit, "exports found");
    check(dlsym(module, "_ZN3r016module4loadEv") == nullptr, "internal symbols hidden");
    check(QCoreApplication::instance() != nullptr, "load gives a host without one an application object");

    const QString refused = failure([&] { dbSync(nullptr, nullptr, wrongPassword.constData()); });
    check(!refused.isEmpty() && !refused.contains("not-the-password"), "wrong password refused without echo");
    check(failure([&] { dbSync(nullptr, nullptr, text.constData()); }).isEmpty(), "DBSyncXE connects");
    check(failure([&] { setEmpresa(2); }).isEmpty(), "SetEmpresa switches company");
    check(!failure([&] { setEmpresa(77); }).isEmpty(), "server refusal reaches the host as r01::Error");

    libExit();
    check(QCoreApplication::instance() == nullptr, "LibExit destroys the application object the module made");
    check(dlclose(module) == 0, "module unloads");
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
