#include "hostdb/ReportFunctions.h"

#include "hostdb/GtaListing.h"
#include "platform/core/Error.h"
#include "platform/data/Catalogue.h"

#include <QStringList>

namespace r01::hostdb {

namespace {

using data::ServerSession;

// Ids arrive as doubles from the client's binds; NULL stays NULL.
QVariant idArgument(const QVariantList& args, int index)
{
    const QVariant value = args.value(index);
    if (value.isNull())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        throw DatabaseError::oracle(DatabaseError::Category::Data, 1722, QStringLiteral("invalid number"));
    return qint64(number);
}

QVariant firstValue(const QList<QVariantList>& rows)
{
    return rows.isEmpty() ? QVariant() : rows.first().value(0);
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// GTA_LOTE_ABATE(order, lot, flag): the permits of the order's receipts placed in the lot,
// by series; flag 1 lists every number, anything else compresses consecutive numbers
// into ranges ("123450-123457"). NULL when the lot has none.
QVariant gtaLoteAbate(ServerSession& session, const QVariantList& args)
{
    const QVariant order = idArgument(args, 0), lot = idArgument(args, 1);
    const auto rows = session.select(
        QStringLiteral("SELECT DISTINCT g.SERIE, g.NUMERO FROM ORVEK_PEC.GTA g"
                       " JOIN ORVEK_PEC.RECEBIMENTO_GADO r ON r.ID_RECEBIMENTO_GADO = g.ID_RECEBIMENTO_GADO"
                       " WHERE r.ID_ORDEM_COMPRA_GADO = ? AND g.ID_LOTE_ABATE = ?"),
        {order, lot});
    QList<GtaNumber> permits;
    for (const QVariantList& row : rows)
        permits.append({row.value(0).toString(), row.value(1).toLongLong()});
    const bool oneByOne = !args.value(2).isNull() && args.value(2).toDouble() == 1.0;
    return textOrNull(formatGtaListing(permits, oneByOne));
}

// CURRAIS(lot): the distinct pens of the lot's placed ('C') pen records, sorted, joined
// by ", ". NULL when the lot has none.
QVariant currais(ServerSession& session, const QVariantList& args)
{
    const auto rows = session.select(
        QStringLiteral("SELECT DISTINCT CURRAL FROM ORVEK_PEC.LOTE_ABATE_CURRAL"
                       " WHERE ID_LOTE_ABATE = ? AND SITUACAO = 'C' ORDER BY CURRAL"),
        {idArgument(args, 0)});
    QStringList pens;
    for (const QVariantList& row : rows)
        pens.append(row.value(0).toString());
    return textOrNull(pens.join(QStringLiteral(", ")));
}

// NOME_PECUARISTA_LOTE(lot): the name of the raiser recorded on the lot, or NULL.
QVariant nomePecuaristaLote(ServerSession& session, const QVariantList& args)
{
    return firstValue(session.select(
        QStringLiteral("SELECT e.NOME FROM ORVEK_PEC.LOTE_ABATE l"
                       " JOIN ORVEK_VEN.ENTIDADE e ON e.ID_ENTIDADE = l.ID_ENTIDADE_PECUARISTA"
                       " WHERE l.ID_LOTE_ABATE = ?"),
        {idArgument(args, 0)}));
}

// NOME_PECUARISTA(order): the order's owner entity's name, else the owner of the order's
// farm, else NULL.
QVariant nomePecuarista(ServerSession& session, const QVariantList& args)
{
    return firstValue(session.select(
        QStringLiteral("SELECT COALESCE(eo.NOME, ef.NOME) FROM ORVEK_PEC.ORDEM_COMPRA_GADO o"
                       " LEFT JOIN ORVEK_VEN.ENTIDADE eo ON eo.ID_ENTIDADE = o.ID_ENTIDADE_PROPRIETARIO"
                       " LEFT JOIN ORVEK_PEC.PROPRIEDADE_RURAL p ON p.ID_PROPRIEDADE_RURAL = o.ID_PROPRIEDADE_RURAL"
                       " LEFT JOIN ORVEK_VEN.ENTIDADE ef ON ef.ID_ENTIDADE = p.ID_ENTIDADE_PROPRIETARIO"
                       " WHERE o.ID_ORDEM_COMPRA_GADO = ?"),
        {idArgument(args, 0)}));
}

// The class an animal (dia != 0) or a GTA's animals (dia 0) count under: the latest
// anomaly entry of the animal that names a class, else the GTA's latest such entry,
// else the lot's own destination. Three small indexed statements in turn: folded into one
// statement of scalar subqueries it ran ten times slower, and the report calls it per animal.
QVariant destinationOf(ServerSession& session, const QVariant& gta, const QVariant& dia, const QVariant& lot)
{
    if (!dia.isNull() && dia.toLongLong() != 0) {
        const QVariant moved = firstValue(session.select(
            QStringLiteral("SELECT ID_DESTINO_ABATE FROM ORVEK_PEC.HISTORICO_ANOMALIA_DIA"
                           " WHERE ID_DIA = ? AND ID_DESTINO_ABATE IS NOT NULL"
                           " ORDER BY DATA DESC, ID_HISTORICO_ANOMALIA_DIA DESC LIMIT 1"),
            {dia}));
        if (!moved.isNull())
            return moved;
    }
    const QVariant moved = firstValue(session.select(
        QStringLiteral("SELECT ID_DESTINO_ABATE FROM ORVEK_PEC.HISTORICO_ANOMALIA_GTA"
                       " WHERE ID_GTA = ? AND ID_DESTINO_ABATE IS NOT NULL"
                       " ORDER BY DATA DESC, ID_HISTORICO_ANOMALIA_GTA DESC LIMIT 1"),
        {gta}));
    if (!moved.isNull())
        return moved;
    return firstValue(session.select(
        QStringLiteral("SELECT ID_DESTINO_ABATE FROM ORVEK_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?"), {lot}));
}

// RETORNA_PROXIMA_PROCEDENCIA(gta, dia or 0, lot): see destinationOf.
QVariant retornaProximaProcedencia(ServerSession& session, const QVariantList& args)
{
    return destinationOf(session, idArgument(args, 0), idArgument(args, 1), idArgument(args, 2));
}

// MOTIVO_NC_PRE_ABATE(order, lot, mode[, destination]): "<count> <reason>" items joined by
// "; ": the rejected, emergency and dead head of the order's placed pen records in the
// lot, then the order's disqualified animal records in the lot per reason (mode 0 names
// the reason by description, any other mode by code). With a destination, a disqualified
// animal that still counts under that class is left out: it did not leave the lot's class.
// NULL when there is nothing to report.
QVariant motivoNcPreAbate(ServerSession& session, const QVariantList& args)
{
    const QVariant order = idArgument(args, 0), lot = idArgument(args, 1);
    const bool byDescription = args.value(2).toDouble() == 0.0;
    const QVariant destination = args.size() > 3 ? idArgument(args, 3) : QVariant();

    QStringList items;
    const auto pens = session.select(
        QStringLiteral("SELECT TOTAL(lc.QUANTIDADE_REJEITADO), TOTAL(lc.QUANTIDADE_EMERGENCIA),"
                       " TOTAL(lc.QUANTIDADE_MORTO) FROM ORVEK_PEC.LOTE_ABATE_CURRAL lc"
                       " JOIN ORVEK_PEC.ITEM_RECEBIMENTO_GADO ir ON ir.ID_ITEM_RECEBIMENTO_GADO = lc.ID_ITEM_RECEBIMENTO_GADO"
                       " JOIN ORVEK_PEC.RECEBIMENTO_GADO r ON r.ID_RECEBIMENTO_GADO = ir.ID_RECEBIMENTO_GADO"
                       " WHERE lc.ID_LOTE_ABATE = ? AND r.ID_ORDEM_COMPRA_GADO = ? AND lc.SITUACAO = 'C'"),
        {lot, order});
    const char* const penReasons[] = {"Rejeitado(s)", "Emergência", "Morto(s)"};
    for (int i = 0; i < 3; ++i) {
        const qint64 count = qint64(pens.value(0).value(i).toDouble());
        if (count > 0)
            items.append(QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(penReasons[i])));
    }

    const auto animals = session.select(
        QStringLiteral("SELECT d.ID_GTA, d.ID_DIA, d.MOTIVO_DESCLASSIFICACAO, m.DESCRICAO FROM ORVEK_PEC.DIA d"
                       " JOIN ORVEK_PEC.GTA g ON g.ID_GTA = d.ID_GTA"
                       " JOIN ORVEK_PEC.RECEBIMENTO_GADO r ON r.ID_RECEBIMENTO_GADO = g.ID_RECEBIMENTO_GADO"
                       " LEFT JOIN ORVEK_PEC.MOTIVO_DESCLASSIFICACAO m ON m.SIGLA = d.MOTIVO_DESCLASSIFICACAO"
                       " WHERE g.ID_LOTE_ABATE = ? AND r.ID_ORDEM_COMPRA_GADO = ? AND d.DESCLASSIFICADO = 1"
                       " ORDER BY d.MOTIVO_DESCLASSIFICACAO, d.ID_DIA"),
        {lot, order});
    QStringList reasons;
    QList<qint64> counts;
    for (const QVariantList& row : animals) {
        if (!destination.isNull()
            && destinationOf(session, row.value(0), row.value(1), lot).toLongLong() == destination.toLongLong())
            continue;
        const QString code = row.value(2).toString();
        const QString reason = byDescription && !row.value(3).isNull() ? row.value(3).toString()
                             : code.isEmpty()                         ? QStringLiteral("Sem motivo")
                                                                      : code;
        if (reasons.isEmpty() || reasons.last() != reason) {
            reasons.append(reason);
            counts.append(0);
        }
        ++counts.last();
    }
    for (qsizetype i = 0; i < reasons.size(); ++i)
        items.append(QStringLiteral("%1 %2").arg(counts[i]).arg(reasons[i]));
    return textOrNull(items.join(QStringLiteral("; ")));
}

} // namespace

void registerReportFunctions(data::Catalogue& catalogue)
{
    // The name and lot functions read only reference data, and the report's statement calls
    // them on every animal row with the same few arguments: one call per statement serves.
    constexpr auto perStatement = data::Catalogue::Caching::PerStatement;
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE"), 3, 3, gtaLoteAbate,
                          perStatement);
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.CURRAIS"), 1, 1, currais, perStatement);
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE"), 1, 1, nomePecuaristaLote,
                          perStatement);
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA"), 1, 1, nomePecuarista,
                          perStatement);
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_DIA.MOTIVO_NC_PRE_ABATE"), 3, 4, motivoNcPreAbate,
                          perStatement);
    // Called once per animal with distinct arguments: nothing to share.
    catalogue.addFunction(QStringLiteral("ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA"), 3, 3,
                          retornaProximaProcedencia);
}

} // namespace r01::hostdb
