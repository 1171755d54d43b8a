#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/DriverSession.h"
#include "platform/data/Params.h"

#include <QStringList>

namespace r01::data {

class Connection;

// A statement on a connection. Its text is a list of lines that may be edited
// between opens; the parameters follow the text and keep the values of the names
// that remain. open() fetches the whole result, so a failure part-way raises there.
class Query : public DataSet {
public:
    explicit Query(Connection& connection);

    Connection& connection() { return m_connection; }
    QStringList& sql() { return m_sql; }
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines) { m_sql = lines; }
    // The lines joined by line breaks, as the statement is sent.
    QString text() const { return m_sql.join(u'\n'); }

    Params& params();

    // Runs the statement and holds its rows. Opening an active query does nothing.
    void open();
    // Runs a statement that returns no rows (or ignores them).
    void execSql();
    void close() { unload(); }

private:
    BindValues bindValues();

    Connection& m_connection;
    QStringList m_sql;
    Params m_params;
    QString m_paramsText;
};

} // namespace r01::data
