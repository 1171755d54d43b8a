#include "hostdb/StandInFiles.h"

#include "hostdb/PasswordHash.h"
#include "hostdb/Schema.h"
#include "hostdb/SqliteWriter.h"
#include "platform/core/Clock.h"
#include "platform/core/DayDate.h"

#include <QDir>

namespace r01::hostdb {

std::unique_ptr<SqliteWriter> createStandInFiles(const QString& directory)
{
    const QDir dir(directory);
    auto writer = std::make_unique<SqliteWriter>(dir.filePath(QStringLiteral("server.db")));
    for (const SchemaDefinition& schema : schemaDefinitions())
        if (schema.name != QLatin1String(kServerSchema))
            writer->attach(dir.filePath(schema.fileName()), schema.name);
    writer->exec(QStringLiteral("BEGIN"));
    for (const SchemaDefinition& schema : schemaDefinitions())
        for (QString statement : schema.statements) {
            // "CREATE TABLE " and "CREATE INDEX " alike: the object goes into its schema's file.
            if (schema.name != QLatin1String(kServerSchema))
                statement.insert(13, schema.name + u'.');
            writer->exec(statement);
        }
    writer->insert(QStringLiteral("STAND_IN"), {kSchemaVersion, daydate::toDbText(Clock::server())});
    return writer;
}

void addUser(SqliteWriter& writer, const QString& name, const QString& password, const QList<int>& companies)
{
    writer.insert(QStringLiteral("USUARIO"), {name.toUpper(), PasswordHash::make(password)});
    for (int company : companies)
        writer.insert(QStringLiteral("USUARIO_EMPRESA"), {name.toUpper(), company});
}

void addRole(SqliteWriter& writer, const QString& name, const QString& password)
{
    writer.insert(QStringLiteral("PAPEL"), {name.toUpper(), PasswordHash::make(password)});
}

} // namespace r01::hostdb
