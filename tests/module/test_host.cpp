// Plays the ERP: loads libr01 with dlopen and calls the exports in the documented order
// against a stand-in database. With --own-application the host makes its QApplication
// first, as a GUI host does; without it the module must bring its own.

#include "hostdb/DemoDatabase.h"
#include "platform/core/Error.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <thread>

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

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

int main(int argc, char* argv[])
{
    const bool ownApplication = argc > 1 && QByteArray(argv[1]) == "--own-application";
    std::unique_ptr<QApplication> hostApplication;
    if (ownApplication)
        hostApplication = std::make_unique<QApplication>(argc, argv);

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
    const QByteArray wrongRole = QByteArray(text).replace(access.rolePassword.toLocal8Bit(), "not-the-role-secret");
    const QByteArray foreignCompany = QByteArray(text).replace("DEFAULT COMPANY=1", "DEFAULT COMPANY=77");
    const int threadsBefore = threadCount();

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
    if (ownApplication)
        check(QCoreApplication::instance() == hostApplication.get(), "the host's application object is reused");
    else
        check(QCoreApplication::instance() != nullptr, "load gives a host without one an application object");

    const QString refused = failure([&] { dbSync(nullptr, nullptr, wrongPassword.constData()); });
    check(!refused.isEmpty() && !refused.contains("not-the-password"), "wrong password refused without echo");
    const QString roleRefused = failure([&] { dbSync(nullptr, nullptr, wrongRole.constData()); });
    check(!roleRefused.isEmpty() && !roleRefused.contains("not-the-role-secret"),
          "wrong role password refused without echo");
    check(!failure([&] { dbSync(nullptr, nullptr, foreignCompany.constData()); }).isEmpty(),
          "a failing company statement raises");
    check(failure([&] { dbSync(nullptr, nullptr, text.constData()); }).isEmpty(), "DBSyncXE connects after refusals");
    check(failure([&] { setEmpresa(2); }).isEmpty(), "SetEmpresa switches company");
    check(!failure([&] { setEmpresa(77); }).isEmpty(), "server refusal reaches the host as r01::Error");

    QString fromAnotherThread;
    std::thread([&] { fromAnotherThread = failure([&] { setEmpresa(1); }); }).join();
    check(fromAnotherThread.contains("thread"), "a call from another thread raises r01::Error");

    libExit();
    check(failure([&] { libExit(); }).isEmpty(), "a second LibExit does nothing");
    check(failure([&] { setEmpresa(2); }).contains("released"), "SetEmpresa after LibExit raises r01::Error");
    check(failure([&] { dbSync(nullptr, nullptr, text.constData()); }).isEmpty(), "DBSyncXE starts a new life");
    check(failure([&] { setEmpresa(2); }).isEmpty(), "which serves the other calls");
    libExit();
    if (ownApplication)
        check(QCoreApplication::instance() == hostApplication.get(), "LibExit leaves the host's application object");
    else
        check(QCoreApplication::instance() != nullptr, "the application object the module made outlives LibExit");
    check(dlclose(module) == 0, "module unloads");
    check(threadCount() <= threadsBefore, "nothing left running");
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
