#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace r01::hostdb {

// The tables of one database file of the stand-in: an Oracle schema stored as
// <dir>/<NAME>.db, or the stand-in's own main file (name "SERVER", stored as server.db).
struct SchemaDefinition {
    QString name;
    QStringList statements; // CREATE TABLE / CREATE INDEX, in order
    QString fileName() const;
};

inline constexpr auto kServerSchema = "SERVER";
// Written in the marker table; a database of another version is refused.
inline constexpr int kSchemaVersion = 1;

// The main file first, then every Oracle schema that is a file.
const QList<SchemaDefinition>& schemaDefinitions();

// ORVEK is not a file: each session attaches a private in-memory ORVEK schema
// holding the keyed IN-list table, so its rows are seen by that session only.
QStringList sessionSchemaStatements();

} // namespace r01::hostdb
