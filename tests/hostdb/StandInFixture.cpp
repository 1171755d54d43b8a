#include "StandInFixture.h"

#include "hostdb/StandIn.h"
#include "platform/data/Query.h"

namespace standin_test {

using namespace r01::data;

namespace {

void bind(Query& query, const QVariantList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& value = args[i];
        const Param::Type type = value.typeId() == QMetaType::QString ? Param::Type::Text
                               : value.typeId() == QMetaType::Int     ? Param::Type::Integer
                                                                      : Param::Type::Float;
        query.params().byName(QStringLiteral("P%1").arg(i)).setValue(value, type);
    }
}

} // namespace

std::unique_ptr<Connection> logIn(const QString& directory, const QString& user, const QString& password)
{
    auto connection = std::make_unique<Connection>();
    connection->setDatabase(directory);
    connection->setUserName(user);
    connection->setPassword(password);
    connection->setServerObjects(r01::hostdb::standInCatalogue());
    connection->open();
    return connection;
}

QList<QVariantList> rows(Connection& connection, const QString& sql, const QVariantList& args)
{
    Query query(connection);
    query.setSql({sql});
    bind(query, args);
    query.open();
    return query.rows();
}

QVariant scalar(Connection& connection, const QString& sql, const QVariantList& args)
{
    const QList<QVariantList> result = rows(connection, sql, args);
    return result.isEmpty() ? QVariant() : result.first().value(0);
}

void exec(Connection& connection, const QString& sql, const QVariantList& args)
{
    Query query(connection);
    query.setSql({sql});
    bind(query, args);
    query.execSql();
}

} // namespace standin_test
