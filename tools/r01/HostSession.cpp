#include "HostSession.h"

#include "InputFile.h"

#include "datamodule/U_Global_Library.h"
#include "hostdb/StandIn.h"
#include "module/Module.h"

#include <QDir>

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
    // A connection text is a few lines; anything near this size is the wrong file.
    constexpr qint64 kLargestConnectionText = 64 * 1024;
    const QByteArray text = readInputFile(path, QStringLiteral("connection file"), kLargestConnectionText);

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
