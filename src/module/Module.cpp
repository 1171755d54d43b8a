#include "module/Module.h"

#include "datamodule/ConnectionText.h"
#include "datamodule/U_Global_Library.h"
#include "hostdb/StandIn.h"
#include "integration/UDeDadosParaJSON.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "module/SharedForms.h"
#include "platform/ui/ApplicationHost.h"
#include "platform/ui/FormatSettings.h"
#include "platform/ui/QtTranslation.h"
#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"

#include <QCoreApplication>

namespace r01::module {

namespace {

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

} // namespace

void load()
{
    UDeDadosParaJSON::Initialization();
    ui::ApplicationHost::ensure();
    Global_Library = new TGlobal_Library(QCoreApplication::instance());
    Global_Library->DBXConnection.setServerObjects(hostdb::standInCatalogue());
    registerSharedForms();
    SharedForms::createAll(QCoreApplication::instance());
    ui::FormatSettings::instance().setShortDatePattern(QStringLiteral("dd/mm/yyyy"));
}

void dbSync(const QByteArray& connectionText)
{
    ui::ApplicationHost::ensure();
    const ConnectionText text = ConnectionText::fromLocal8Bit(connectionText);
    const RuntimeSettings settings = RuntimeSettings::from(text);
    // Refuse unusable role settings before anything reaches the server.
    settings.roleStatement();

    data::Connection& connection = Global_Library->DBXConnection;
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
    setSessionCompany(Global_Library->DBXConnection, company);
}

void showReport(bool modal)
{
    reports::Ex_F_RMonitoramentoDiarioRastreabilidadeV6(modal);
}

void libExit()
{
    // The report forms' queries name the main connection: they go before the data module.
    reports::LiberaFormularios();
    SharedForms::destroyAll();
    TGlobal_Library* library = Global_Library;
    Global_Library = nullptr;
    delete library;
    ui::QtTranslation::remove();
    ui::ApplicationHost::release();
}

void unload()
{
    UDeDadosParaJSON::Finalization();
}

} // namespace r01::module
