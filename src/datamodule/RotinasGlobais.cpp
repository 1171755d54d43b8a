#include "datamodule/RotinasGlobais.h"

#include "datamodule/GlobalSql.h"
#include "datamodule/U_Global_Library.h"
#include "platform/core/Error.h"
#include "platform/data/Query.h"

#include <QtEndian>

namespace r01 {

std::optional<QImage> bitmapFromLogo(const QByteArray& stored)
{
    QByteArray bitmap = stored;
    if (stored.size() >= 8) {
        const auto* bytes = reinterpret_cast<const uchar*>(stored.constData());
        if (qFromLittleEndian<quint16>(bytes) == 1 && qFromLittleEndian<quint16>(bytes + 2) == 0x0100
            && qFromLittleEndian<quint32>(bytes + 4) == quint32(stored.size() - 8))
            bitmap = stored.mid(8);
    }
    QImage image;
    if (!image.loadFromData(bitmap, "BMP") || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        data::Query query(Global_Library->DBXConnection);
        query.setSql(GlobalSql::logotipoEmpresa());
        query.open();
        if (query.isEmpty())
            return std::nullopt;
        const data::Field& logo = query.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.isNull())
            return std::nullopt;
        return bitmapFromLogo(logo.asBytes());
    } catch (const Error&) {
        // A missing logo must never stop a report: the header prints without one.
        return std::nullopt;
    }
}

double DataHoraServidor()
{
    data::Query query(Global_Library->DBXConnection);
    query.setSql(GlobalSql::dataHoraServidor());
    query.open();
    const double now = query.fieldByName(QStringLiteral("Data")).asDateTime();
    query.close();
    return now;
}

void LimpaClausulaIn(int Chave)
{
    data::Query query(Global_Library->DBXConnection);
    query.setSql(GlobalSql::limpaClausulaIn());
    query.params().byName(QStringLiteral("Chave")).setAsInteger(Chave);
    query.execSql();
}

} // namespace r01
