#include "hostdb/SqliteWriter.h"
#include "hostdb/StandIn.h"
#include "hostdb/StandInFiles.h"
#include "platform/core/Error.h"
#include "support/StandInFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace support;
using r01::hostdb::standInCatalogue;

namespace {

const QVariant null;
const QString E = QStringLiteral("ORVEK_PEC.");

// Order 10 (owner 2, farm 1 owned by 3) has lot 100 with raiser 1; order 11 (no owner,
// farm 1) has lot 101; order 12 (no owner, farm 2 without owner) has lot 102.
// Lot 100 holds GTAs A10-A12, A15 and B7 of order 10 and A13 of order 11.
void writeFixture(r01::hostdb::SqliteWriter& w)
{
    auto row = [&](const char* table, const QVariantList& values) { w.insert(E + QLatin1String(table), values); };
    row("DESTINO_ABATE", {1, "UE", "União Europeia", 1, "S"});
    row("DESTINO_ABATE", {2, "MI", "Mercado Interno", 4, "S"});
    row("MOTIVO_DESCLASSIFICACAO", {"BD", "Brinco danificado", 1});
    row("MOTIVO_DESCLASSIFICACAO", {"DI", "Documentação irregular", 1});
    w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {1, "Raimundo do Lote", null});
    w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {2, "Olga Dona da Ordem", null});
    w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {3, "Fábio Dono da Fazenda", null});
    row("PROPRIEDADE_RURAL", {1, "Fazenda Santa Rita", "14780000", 3});
    row("PROPRIEDADE_RURAL", {2, "Fazenda Retiro", "14780000", null});
    const QString day = QStringLiteral("2025-03-05 00:00:00");
    row("ORDEM_COMPRA_GADO", {10, 1, 101, day, null, 2, 1});
    row("ORDEM_COMPRA_GADO", {11, 1, 101, day, 5, null, 1});
    row("ORDEM_COMPRA_GADO", {12, 1, 101, day, null, null, 2});
    row("LOTE_ABATE", {100, 10, 1, day, 1, 1});
    row("LOTE_ABATE", {101, 11, 2, day, 2, null});
    row("LOTE_ABATE", {102, 12, 3, day, 1, null});
    row("RECEBIMENTO_GADO", {1000, 10, 1, day});
    row("RECEBIMENTO_GADO", {1001, 10, 1, day});
    row("RECEBIMENTO_GADO", {1002, 11, 1, day});
    row("ITEM_RECEBIMENTO_GADO", {1, 1000, 1, 8});
    row("ITEM_RECEBIMENTO_GADO", {2, 1000, 2, 5});
    row("ITEM_RECEBIMENTO_GADO", {3, 1001, 1, 3});
    row("ITEM_RECEBIMENTO_GADO", {4, 1002, 1, 9});
    row("LOTE_ABATE_CURRAL", {1, 100, 1, "C07", "C", 5, 1, null, 2});
    row("LOTE_ABATE_CURRAL", {2, 100, 2, "C03", "C", 4, 1, null, null});
    row("LOTE_ABATE_CURRAL", {3, 100, 3, "C07", "C", 3, null, null, null});
    row("LOTE_ABATE_CURRAL", {4, 100, 3, "C99", "E", 3, 5, 5, 5}); // reversed: neither pen nor losses
    row("LOTE_ABATE_CURRAL", {5, 100, 4, "C12", "C", 9, 4, null, null}); // order 11's item
    auto gta = [&](int id, int receipt, const char* series, int number) {
        row("GTA", {id, receipt, 100, "SP", series, number, 0, null, 1, null, null, null, null, null, null, null, null, null});
    };
    gta(1, 1000, "A", 10);
    gta(2, 1000, "A", 11);
    gta(3, 1000, "A", 12);
    gta(4, 1000, "A", 15);
    gta(5, 1001, "B", 7);
    gta(6, 1002, "A", 13);
    row("HISTORICO_ANOMALIA_GTA", {1, 4, "2025-03-04 10:00:00", "DI", 2});
    row("HISTORICO_ANOMALIA_GTA", {2, 4, "2025-03-04 09:00:00", null, 1});
    row("HISTORICO_ANOMALIA_GTA", {3, 4, "2025-03-04 11:00:00", "BD", null});
    row("DIA", {1, 1, "105000000000001", "M", 1, "BD"});
    row("DIA", {2, 1, "105000000000002", "F", 1, "BD"});
    row("DIA", {3, 4, "105000000000003", "M", 1, "DI"});
    row("DIA", {4, 1, "105000000000004", "M", 0, null});
    row("DIA", {5, 6, "105000000000005", "M", 1, "BD"});
    row("HISTORICO_ANOMALIA_DIA", {1, 1, "2025-03-04 08:00:00", "BD", 2});
    row("HISTORICO_ANOMALIA_DIA", {2, 1, "2025-03-04 07:00:00", null, 1});
}

} // namespace

class TestReportFunctions : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    std::unique_ptr<r01::data::Connection> m_connection;

private slots:
    void initTestCase()
    {
        auto writer = r01::hostdb::createStandInFiles(m_tmp.path());
        r01::hostdb::addUser(*writer, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), {1});
        writeFixture(*writer);
        writer->exec(QStringLiteral("COMMIT"));
        writer.reset();
        m_connection = logIn(m_tmp.path(), QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
    }

    void returns_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QVariant>("expected");
        const QString gtas = QStringLiteral("ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(:P0, :P1, :P2)");
        QTest::newRow("gta: consecutive numbers as ranges, per series") << gtas << QVariantList{10.0, 100.0, 0.0} << QVariant("A: 10-12, 15; B: 7");
        QTest::newRow("gta: flag 1 lists every number") << gtas << QVariantList{10.0, 100.0, 1.0} << QVariant("A: 10, 11, 12, 15; B: 7");
        QTest::newRow("gta: only the order's receipts") << gtas << QVariantList{11.0, 100.0, 0.0} << QVariant("A: 13");
        QTest::newRow("gta: lot without permits is null") << gtas << QVariantList{10.0, 101.0, 0.0} << null;

        const QString pens = QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.CURRAIS(:P0)");
        QTest::newRow("pens: distinct, sorted, reversed records left out") << pens << QVariantList{100.0} << QVariant("C03, C07, C12");
        QTest::newRow("pens: none is null") << pens << QVariantList{101.0} << null;

        const QString lotRaiser = QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(:P0)");
        QTest::newRow("lot raiser: recorded on the lot") << lotRaiser << QVariantList{100.0} << QVariant("Raimundo do Lote");
        QTest::newRow("lot raiser: none is null") << lotRaiser << QVariantList{101.0} << null;
        QTest::newRow("lot raiser: unknown lot is null") << lotRaiser << QVariantList{999.0} << null;
        const QString raiser = QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(:P0)");
        QTest::newRow("raiser: the order's owner") << raiser << QVariantList{10.0} << QVariant("Olga Dona da Ordem");
        QTest::newRow("raiser: else the farm's owner") << raiser << QVariantList{11.0} << QVariant("Fábio Dono da Fazenda");
        QTest::newRow("raiser: farm without owner is null") << raiser << QVariantList{12.0} << null;

        const QString next = QStringLiteral("ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(:P0, :P1, :P2)");
        QTest::newRow("class: the animal's latest entry wins") << next << QVariantList{1.0, 1.0, 100.0} << QVariant(2);
        QTest::newRow("class: animal without entries takes the lot's") << next << QVariantList{1.0, 2.0, 100.0} << QVariant(1);
        QTest::newRow("class: animal without entries takes its GTA's") << next << QVariantList{4.0, 3.0, 100.0} << QVariant(2);
        QTest::newRow("class: GTA's latest entry naming a class") << next << QVariantList{4.0, 0.0, 100.0} << QVariant(2);
        QTest::newRow("class: GTA without entries takes the lot's") << next << QVariantList{1.0, 0.0, 101.0} << QVariant(2);
        QTest::newRow("class: unknown lot is null") << next << QVariantList{1.0, 0.0, 999.0} << null;

        const QString reasons3 = QStringLiteral("ORVEK_PEC.PKG_DIA.MOTIVO_NC_PRE_ABATE(:P0, :P1, :P2)");
        const QString reasons4 = QStringLiteral("ORVEK_PEC.PKG_DIA.MOTIVO_NC_PRE_ABATE(:P0, :P1, :P2, :P3)");
        QTest::newRow("reasons: pen losses then reasons, by description") << reasons3 << QVariantList{10.0, 100.0, 0.0}
            << QVariant("2 Rejeitado(s); 2 Morto(s); 2 Brinco danificado; 1 Documentação irregular");
        QTest::newRow("reasons: mode 1 names codes") << reasons3 << QVariantList{10.0, 100.0, 1.0}
            << QVariant("2 Rejeitado(s); 2 Morto(s); 2 BD; 1 DI");
        QTest::newRow("reasons: animals still in the destination left out") << reasons4 << QVariantList{10.0, 100.0, 0.0, 2.0}
            << QVariant("2 Rejeitado(s); 2 Morto(s); 1 Brinco danificado");
        QTest::newRow("reasons: only the order's records") << reasons3 << QVariantList{11.0, 100.0, 0.0}
            << QVariant("4 Rejeitado(s); 1 Brinco danificado");
        QTest::newRow("reasons: nothing is null") << reasons3 << QVariantList{12.0, 102.0, 0.0} << null;
    }
    void returns()
    {
        QFETCH(QString, call);
        QFETCH(QVariantList, args);
        QFETCH(QVariant, expected);
        const QVariant value = scalar(*m_connection, QStringLiteral("SELECT %1 V FROM DUAL").arg(call), args);
        if (expected.isNull())
            QVERIFY2(value.isNull(), qPrintable(value.toString()));
        else if (expected.typeId() == QMetaType::Int)
            QCOMPARE(value.toInt(), expected.toInt());
        else
            QCOMPARE(value.toString(), expected.toString());
    }

    // The report passes the lot's functions into a grouped query; a wrong argument count
    // must fail loudly rather than return null.
    void wrongArgumentCountIsAnError()
    {
        try {
            scalar(*m_connection, QStringLiteral("SELECT ORVEK_PEC.PKG_LOTE_ABATE.CURRAIS(1, 2) V FROM DUAL"));
            QFAIL("CURRAIS accepted two arguments");
        } catch (const r01::DatabaseError& e) {
            QVERIFY(!e.text().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestReportFunctions)
#include "tst_ReportFunctions.moc"
