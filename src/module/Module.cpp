#include "module/Module.h"

#include "datamodule/ConnectionText.h"
#include "datamodule/U_Global_Library.h"
#include "hostdb/StandIn.h"
#include "integration/UDeDadosParaJSON.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "module/MisuseError.h"
#include "module/SharedForms.h"
#include "platform/ui/ApplicationHost.h"
#include "platform/ui/FormatSettings.h"
#include "platform/ui/QtTranslation.h"
#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"

#include <QApplication>
#include <QThread>
#include <atomic>
#include <cstring>

namespace r01::module {

namespace {

enum class Life { NotLoaded, Unusable, Living, Released };

// Written on the loading thread; read by any thread an export is called from, which the
// atomics keep well-defined even when the host breaks the one-thread rule. The load steps
// run from the library's constructor, possibly before this file's dynamic initialisers:
// what they touch is constant-initialised or made on first use.
std::atomic<Life> g_life = Life::NotLoaded;

// Set on the loading thread only. A thread's own flag, not its id: ids are reused, so
// a thread started after the loading thread ended could otherwise pass for it.
constinit thread_local bool t_isLoadingThread = false;

// Why the module could not load; written before g_life becomes Unusable.
QString& unusable()
{
    static QString reason;
    return reason;
}

// The lookup dialogs, in the order they are created and destroyed. They are top-level
// windows, so they take no parent; LibExit destroys them before the data module whose
// connection their statements run on.
void registerSharedForms()
{
    static const bool registered = [] {
        SharedForms::registerForm(&lookup::F_PesquisaGlobal7, [](QObject*) {
            return new lookup::TF_PesquisaGlobal7(Global_Library->DBXConnection);
        });
        SharedForms::registerForm(&lookup::F_PesquisaGlobal7Report, [](QObject*) {
            return new lookup::TF_PesquisaGlobal7Report(Global_Library->DBXConnection);
        });
        return true;
    }();
    (void)registered;
}

// Why the host's application object cannot carry the module's forms; empty when it can
// (or when there is none and the module makes its own).
QString unusableApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return {};
    if (!qobject_cast<QApplication*>(application))
        return QStringLiteral("the module could not load: the host's application object is not a QApplication");
    if (application->thread() != QThread::currentThread())
        return QStringLiteral("the module could not load: it was loaded on a thread other than the one that "
                              "runs the host's application object");
    return {};
}

// The load steps after the field maps: everything LibExit releases.
void startLife()
{
    ui::ApplicationHost::ensure();
    Global_Library = new TGlobal_Library(QCoreApplication::instance());
    Global_Library->DBXConnection.setServerObjects(hostdb::standInCatalogue());
    registerSharedForms();
    SharedForms::createAll(QCoreApplication::instance());
    ui::FormatSettings::instance().setShortDatePattern(QStringLiteral("dd/mm/yyyy"));
    g_life = Life::Living;
}

// Refuses a call the module must not run: from another thread, or into a module that
// could not load. Checked before anything else, so nothing is made on a foreign thread.
void refuseMisuse()
{
    const Life life = g_life;
    if (life == Life::Unusable)
        throw MisuseError(unusable());
    if (life == Life::NotLoaded)
        throw MisuseError(QStringLiteral("the module is not loaded"));
    if (!t_isLoadingThread)
        throw MisuseError(QStringLiteral("the module's calls must come from the thread that loaded it"));
}

void refuseReleased()
{
    if (g_life == Life::Released)
        throw MisuseError(QStringLiteral("the module was released: only DBSyncXE starts it again"));
}

void refuseOversized(size_t length)
{
    if (length > size_t(kLargestConnectionText))
        throw Error(QStringLiteral("the connection text is larger than %1 KB").arg(kLargestConnectionText / 1024));
}

} // namespace

void load()
{
    if (g_life == Life::Living || g_life == Life::Unusable)
        return;
    if (g_life == Life::NotLoaded)
        t_isLoadingThread = true;
    try {
        UDeDadosParaJSON::Initialization();
        unusable() = unusableApplication();
        if (unusable().isEmpty())
            startLife();
    } catch (const std::exception& e) {
        unusable() = QStringLiteral("the module could not load: %1").arg(QString::fromUtf8(e.what()));
    }
    if (!unusable().isEmpty())
        g_life = Life::Unusable;
}

QByteArray connectionText(const char* text)
{
    if (!text)
        return {};
    const size_t length = strnlen(text, size_t(kLargestConnectionText) + 1);
    refuseOversized(length);
    return QByteArray(text, qsizetype(length));
}

void dbSync(const QByteArray& connectionText)
{
    refuseMisuse();
    refuseOversized(size_t(connectionText.size()));
    if (g_life == Life::Released)
        startLife();
    ui::ApplicationHost::ensure();

    data::Connection& connection = Global_Library->DBXConnection;
    // Every call logs in anew with what it is given: the session that was open ends
    // here, so a refused login leaves none behind to answer for the new settings.
    Global_Library->SQLconectionThreads.close();
    connection.close();

    const ConnectionText text = ConnectionText::fromLocal8Bit(connectionText);
    const RuntimeSettings settings = RuntimeSettings::from(text);
    // Refuse unusable role settings before anything reaches the server.
    settings.roleStatement();

    Global_Library->setRuntimeSettings(settings);
    connection.setDatabase(text.value(QStringLiteral("SERVER NAME")));
    connection.setUserName(text.value(QStringLiteral("USER NAME")));
    connection.setPassword(text.value(QStringLiteral("PASSWORD")));
    const QString company = text.value(QStringLiteral("DEFAULT COMPANY"));
    if (company.isEmpty())
        connection.params().remove(QStringLiteral("DEFAULT COMPANY"));
    else
        connection.params().set(QStringLiteral("DEFAULT COMPANY"), company);
    connection.open();
}

void setCompany(double company)
{
    refuseMisuse();
    refuseReleased();
    setSessionCompany(Global_Library->DBXConnection, company);
}

void showReport(bool modal)
{
    refuseMisuse();
    refuseReleased();
    reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(modal);
}

void libExit()
{
    refuseMisuse();
    if (g_life == Life::Released)
        return;
    g_life = Life::Released;
    // The report forms' queries name the main connection: they go before the data module.
    reports::LiberaFormularios();
    SharedForms::destroyAll();
    TGlobal_Library* library = Global_Library;
    Global_Library = nullptr;
    delete library;
    ui::QtTranslation::remove();
}

void unload()
{
    UDeDadosParaJSON::Finalization();
}

} // namespace r01::module
