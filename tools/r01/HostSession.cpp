#include "HostSession.h"

#include "datamodule/U_Global_Library.h"
#include "hostdb/StandIn.h"
#include "module/Module.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace r01::cli {

namespace {
bool g_loaded = false;
std::unique_ptr<data::Connection> g_bareConnection;
}

QString defaultConnectionFile()
{
    return QDir::current().filePath(QStringLiteral("demo/connection.txt"));
}

data::Connection& connectHost(const ConnectionOptions& options)
{
    if (!options.server.isEmpty()) {
        g_bareConnection = std::make_unique<data::Connection>();
        g_bareConnection->setServerObjects(hostdb::standInCatalogue());
        g_bareConnection->setDatabase(options.server);
        g_bareConnection->setUserName(options.user);
        g_bareConnection->setPassword(options.password);
        g_bareConnection->open();
        return *g_bareConnection;
    }

    const QString path = options.connectionFile.isEmpty() ? defaultConnectionFile() : options.connectionFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BadInput(QStringLiteral("cannot read connection file %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();

    module::load();
    g_loaded = true;
    module::dbSync(text);
    return Global_Library->DBXConnection;
}

void releaseHost()
{
    g_bareConnection.reset();
    if (g_loaded) {
        module::libExit();
        module::unload();
        g_loaded = false;
    }
}

} // namespace r01::cli
