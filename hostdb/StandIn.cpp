#include "hostdb/StandIn.h"

#include "hostdb/ReportFunctions.h"
#include "hostdb/Schema.h"
#include "hostdb/SessionObjects.h"

namespace r01::hostdb {

std::shared_ptr<const data::Catalogue> standInCatalogue()
{
    auto catalogue = std::make_shared<data::Catalogue>();
    for (const SchemaDefinition& schema : schemaDefinitions())
        if (schema.name != QLatin1String(kServerSchema))
            catalogue->addSchema(schema.name);
    catalogue->setMainDatabasePrivate(true); // server.db: users, password hashes, grants
    registerSessionObjects(*catalogue);
    registerReportFunctions(*catalogue);
    return catalogue;
}

} // namespace r01::hostdb
