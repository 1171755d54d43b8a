#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// The shared database routines any form of the module may call. Each runs one
// statement on the main connection through a statement of its own.
namespace r01 {

// The current company's logo as a bitmap; nothing when there is no row, no logo,
// data that is not a bitmap, or any database error (never raises).
std::optional<QImage> LogotipoEmpresa();

// The database server's clock as a day-based date-time. Errors reach the caller.
double DataHoraServidor();

// Deletes every keyed IN-list row of the key. Errors reach the caller.
void LimpaClausulaIn(int Chave);

// A stored logo as a bitmap: a BMP file image, optionally behind the 8-byte legacy
// graphic-field header (count 1, type 0x0100, size = length - 8, little-endian).
std::optional<QImage> bitmapFromLogo(const QByteArray& stored);

} // namespace r01
