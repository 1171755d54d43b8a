#pragma once

#include "platform/data/DriverSession.h"
#include "platform/sql/Translation.h"

struct sqlite3_stmt;

namespace r01::data {

class EmbeddedSession;

// The rows of one SELECT on the stand-in database. Column types come from the
// declared column type, else the translator's knowledge of the expression, else
// the first row; they are fixed here and every row is read as those types.
class EmbeddedCursor final : public DriverCursor {
public:
    // Takes the statement (already bound) and steps to the first row.
    EmbeddedCursor(EmbeddedSession& session, sqlite3_stmt* statement, QString sqliteSql, QString context,
                   const sql::Translation& translation, const BindValues& binds);
    ~EmbeddedCursor() override;
    EmbeddedCursor(const EmbeddedCursor&) = delete;
    EmbeddedCursor& operator=(const EmbeddedCursor&) = delete;

    const QList<SourceColumn>& columns() const override { return m_columns; }
    bool fetch(QVariantList& row) override;

private:
    void step();
    QVariant read(int column) const;

    EmbeddedSession& m_session;
    sqlite3_stmt* m_statement;
    QString m_sqliteSql;
    QString m_context;
    QList<SourceColumn> m_columns;
    bool m_hasRow = false;
};

} // namespace r01::data
