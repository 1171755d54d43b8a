#include "platform/data/Query.h"

#include "platform/core/Error.h"
#include "platform/data/Connection.h"
#include "platform/sql/SecretRedaction.h"

namespace r01::data {

Query::Query(Connection& connection) : m_connection(connection) {}

Params& Query::params()
{
    const QString current = text();
    if (current != m_paramsText) {
        m_params.update(current);
        m_paramsText = current;
    }
    return m_params;
}

BindValues Query::bindValues()
{
    BindValues binds;
    Params& all = params();
    for (int i = 0; i < all.count(); ++i) {
        if (all.at(i).isSet())
            binds.insert(all.at(i).name().toUpper(), all.at(i).bindValue());
    }
    return binds;
}

void Query::open()
{
    if (isActive())
        return;
    const QString statement = text();
    std::unique_ptr<DriverCursor> cursor = m_connection.execute(statement, bindValues());

    QList<FieldDef> defs;
    for (const SourceColumn& column : cursor->columns())
        defs.append({column.name, m_connection.deliveredType(column)});
    if (defs.isEmpty())
        throw DatabaseError::platform(DatabaseError::Category::Data, QStringLiteral("The statement returns no rows"),
                                      sql::SecretRedaction::redacted(statement));

    QList<QVariantList> rows;
    QVariantList raw;
    while (cursor->fetch(raw)) {
        QVariantList row;
        row.reserve(raw.size());
        for (int i = 0; i < defs.size(); ++i) {
            try {
                row.append(toFieldValue(raw.value(i), defs[i].type));
            } catch (const ConversionError& e) {
                throw DatabaseError::platform(DatabaseError::Category::Data,
                                              QStringLiteral("Column %1: %2").arg(defs[i].name, e.text()),
                                              sql::SecretRedaction::redacted(statement));
            }
        }
        rows.append(std::move(row));
    }
    load(std::move(defs), std::move(rows));
}

void Query::execSql()
{
    close();
    m_connection.execute(text(), bindValues());
}

} // namespace r01::data
