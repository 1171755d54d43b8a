#pragma once

#include "platform/data/Connection.h"

#include <QVariantList>
#include <memory>

// Helpers shared by the stand-in's tests: connecting through the data layer with the
// stand-in's catalogue, and running one statement with positional binds :P0, :P1, ...
namespace standin_test {

std::unique_ptr<r01::data::Connection> logIn(const QString& directory, const QString& user,
                                               const QString& password);
// The first column of the first row; an invalid QVariant for NULL or no row.
QVariant scalar(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});
QList<QVariantList> rows(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});
void exec(r01::data::Connection& connection, const QString& sql, const QVariantList& args = {});

} // namespace standin_test
