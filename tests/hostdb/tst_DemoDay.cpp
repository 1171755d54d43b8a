#include "StandInFixture.h"

#include "hostdb/DemoDatabase.h"
#include "platform/core/DayDate.h"
#include "platform/data/Connection.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace standin_test;
namespace demo = r01::hostdb::demo;

// The default demo day must hold every case the report has to get right; each test
// looks one of them up through an ordinary session of the generated credentials.
class TestDemoDay : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    std::unique_ptr<r01::data::Connection> m_db;
    QHash<int, QPair<double, double>> m_lots; // sequence on the main line -> (lot, order)
    const QString m_day = QStringLiteral("2025-03-05");

    double lot(int sequence) const { return m_lots.value(sequence).first; }
    double order(int sequence) const { return m_lots.value(sequence).second; }
    QVariant fn(const QString& call, const QVariantList& args)
    {
        return scalar(*m_db, QStringLiteral("SELECT %1 V FROM DUAL").arg(call), args);
    }

private slots:
    void initTestCase()
    {
        r01::hostdb::DemoDayOptions options;
        options.date = QDate::fromString(m_day, Qt::ISODate);
        const auto access = r01::hostdb::createDemoDatabase(m_tmp.filePath(QStringLiteral("demo")), options, false);
        m_db = logIn(access.serverName, access.userName, access.password);
        exec(*m_db, QStringLiteral("SET ROLE %1 IDENTIFIED BY %2").arg(access.roleName, access.rolePassword));
        exec(*m_db, QStringLiteral("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:P0); END;"), {double(access.defaultCompany)});
        const auto lots = rows(*m_db,
                               QStringLiteral("SELECT L.SEQUENCIA, L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO"
                                              " FROM ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O"
                                              " WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                                              " AND O.ID_LINHA_PRODUCAO = :P0 AND L.DATA = :P1"),
                               {double(demo::kMainLine), m_day + QStringLiteral(" 00:00:00")});
        for (const QVariantList& row : lots)
            m_lots.insert(row[0].toInt(), {row[1].toDouble(), row[2].toDouble()});
        QVERIFY(m_lots.size() > demo::kSpecialLots);
    }

    void lotsPrintOneToSixRows_data()
    {
        QTest::addColumn<int>("sequence");
        for (int n = demo::lot::kRaiserOnLot; n <= demo::lot::kLongRaiserName; ++n)
            QTest::addRow("lot %d prints %d rows", n, n) << n;
    }
    void lotsPrintOneToSixRows()
    {
        QFETCH(int, sequence);
        // The report's rows of a lot: traceable classes (code and priority) its animals count under.
        const auto classes = rows(*m_db,
            QStringLiteral("SELECT DISTINCT DA.SIGLA, NVL(DA.PRIORIDADE, 99) P"
                           " FROM ORVEK_PEC.GTA G, ORVEK_PEC.DIA D, ORVEK_PEC.DESTINO_ABATE DA"
                           " WHERE G.ID_LOTE_ABATE = :P0 AND D.ID_GTA = G.ID_GTA"
                           " AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(G.ID_GTA, D.ID_DIA, G.ID_LOTE_ABATE)"
                           " AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL"),
            {lot(sequence)});
        QCOMPARE(classes.size(), sequence);
    }

    void raiserFallbacks_data()
    {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<bool>("lotName");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("assessor");
        QTest::addColumn<bool>("orderName");
        QTest::newRow("name on the lot") << demo::lot::kRaiserOnLot << true << true << true << true;
        QTest::newRow("assessor first: no lot name, no owner") << demo::lot::kRaiserIsAssessor << false << false << true << true;
        QTest::newRow("order's owner") << demo::lot::kRaiserIsOrderOwner << false << true << true << true;
        QTest::newRow("farm's owner through the order") << demo::lot::kRaiserIsFarmOwner << false << false << false << true;
        QTest::newRow("no raiser at all") << demo::lot::kNoRaiser << false << false << false << false;
    }
    void raiserFallbacks()
    {
        QFETCH(int, sequence);
        QFETCH(bool, lotName);
        QFETCH(bool, owner);
        QFETCH(bool, assessor);
        QFETCH(bool, orderName);
        const auto o = rows(*m_db, QStringLiteral("SELECT ID_ENTIDADE_PROPRIETARIO, ID_ENTIDADE_ACESSOR FROM ORVEK_PEC.ORDEM_COMPRA_GADO"
                                                  " WHERE ID_ORDEM_COMPRA_GADO = :P0"),
                            {order(sequence)});
        QCOMPARE(!o.value(0).value(0).isNull(), owner);
        QCOMPARE(!o.value(0).value(1).isNull(), assessor);
        QCOMPARE(!fn(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(:P0)"), {lot(sequence)}).isNull(), lotName);
        QCOMPARE(!fn(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(:P0)"), {order(sequence)}).isNull(), orderName);
    }

    void longTexts()
    {
        const QString name = fn(QStringLiteral("ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(:P0)"), {lot(demo::lot::kLongRaiserName)}).toString();
        QVERIFY2(name.size() > 200, qPrintable(name));
        for (const double flag : {0.0, 1.0}) {
            const QString gtas = fn(QStringLiteral("ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(:P0, :P1, :P2)"),
                                    {order(demo::lot::kLongGtaList), lot(demo::lot::kLongGtaList), flag}).toString();
            QVERIFY2(gtas.size() > 500, qPrintable(gtas));
        }
        const QString ranges = fn(QStringLiteral("ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(:P0, :P1, 0)"),
                                  {order(demo::lot::kTwoGtaSeries), lot(demo::lot::kTwoGtaSeries)}).toString();
        const QString each = fn(QStringLiteral("ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(:P0, :P1, 1)"),
                                {order(demo::lot::kTwoGtaSeries), lot(demo::lot::kTwoGtaSeries)}).toString();
        QVERIFY2(ranges.contains(u'-') && ranges.contains(QStringLiteral("; ")) && ranges.size() < each.size(),
                 qPrintable(ranges + QStringLiteral(" | ") + each));
    }

    void lotWithAllCountsZero()
    {
        const auto pens = rows(*m_db, QStringLiteral("SELECT NVL(QUANTIDADE,0) + NVL(QUANTIDADE_REJEITADO,0) + NVL(QUANTIDADE_EMERGENCIA,0)"
                                                     " + NVL(QUANTIDADE_MORTO,0) Q FROM ORVEK_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = :P0"),
                               {lot(demo::lot::kZeroCounts)});
        QVERIFY(!pens.isEmpty());
        for (const QVariantList& pen : pens)
            QCOMPARE(pen[0].toDouble(), 0.0);
        QCOMPARE(scalar(*m_db, QStringLiteral("SELECT COUNT(*) V FROM ORVEK_PEC.DIA D, ORVEK_PEC.GTA G"
                                              " WHERE D.ID_GTA = G.ID_GTA AND G.ID_LOTE_ABATE = :P0"), {lot(demo::lot::kZeroCounts)}).toInt(), 0);
    }

    void farmWithoutPostcode()
    {
        const auto farms = rows(*m_db, QStringLiteral("SELECT P.CEP FROM ORVEK_PEC.RECEBIMENTO_GADO R, ORVEK_PEC.PROPRIEDADE_RURAL P"
                                                      " WHERE R.ID_ORDEM_COMPRA_GADO = :P0 AND P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
                                {order(demo::lot::kFarmWithoutPostcode)});
        QVERIFY(!farms.isEmpty());
        for (const QVariantList& farm : farms)
            QVERIFY(farm[0].isNull());
    }

    void classesSharingCodeAndPriority()
    {
        const auto classes = rows(*m_db,
            QStringLiteral("SELECT DISTINCT DA.ID_DESTINO_ABATE, DA.SIGLA, DA.PRIORIDADE"
                           " FROM ORVEK_PEC.GTA G, ORVEK_PEC.DIA D, ORVEK_PEC.DESTINO_ABATE DA"
                           " WHERE G.ID_LOTE_ABATE = :P0 AND D.ID_GTA = G.ID_GTA"
                           " AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(G.ID_GTA, D.ID_DIA, G.ID_LOTE_ABATE)"),
            {lot(demo::lot::kSharedCodeAndPriority)});
        QSet<QString> printed;
        for (const QVariantList& c : classes)
            printed.insert(c[1].toString() + u'/' + c[2].toString());
        QCOMPARE(classes.size(), 3);
        QCOMPARE(printed.size(), 2);
        // And a code that two classes of different priority share.
        QVERIFY(scalar(*m_db, QStringLiteral("SELECT COUNT(DISTINCT PRIORIDADE) V FROM ORVEK_PEC.DESTINO_ABATE WHERE SIGLA = 'CHI'")).toInt() == 2);
        QVERIFY(scalar(*m_db, QStringLiteral("SELECT COUNT(*) V FROM ORVEK_PEC.DESTINO_ABATE WHERE PRIORIDADE IS NULL"
                                             " AND CLASSIFICACAO_RASTREABILIDADE IS NOT NULL")).toInt() > 0);
    }

    void disqualifications_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("sequence");
        QTest::newRow("animal disqualified for its GTA's own reason") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.DIA D, ORVEK_PEC.GTA G, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M"
            " WHERE G.ID_LOTE_ABATE = :P0 AND D.ID_GTA = G.ID_GTA AND D.DESCLASSIFICADO = 1 AND G.DESCLASSIFICADO = 1"
            " AND M.SIGLA = G.MOTIVO_DESCLASSIFICACAO AND D.MOTIVO_DESCLASSIFICACAO = G.MOTIVO_DESCLASSIFICACAO") << demo::lot::kAnimalOfDisqualifiedGta;
        QTest::newRow("disqualified GTA with two reasons in its history") << QStringLiteral(
            "SELECT COUNT(DISTINCT H.MOTIVO_DESCLASSIFICACAO) - 1 V FROM ORVEK_PEC.GTA G, ORVEK_PEC.HISTORICO_ANOMALIA_GTA H"
            " WHERE G.ID_LOTE_ABATE = :P0 AND G.DESCLASSIFICADO = 1 AND H.ID_GTA = G.ID_GTA") << demo::lot::kAnimalOfDisqualifiedGta;
        QTest::newRow("GTA with fewer animal records than head") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.GTA G WHERE G.ID_LOTE_ABATE = :P0"
            " AND (SELECT COUNT(*) FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA) BETWEEN 1 AND"
            " NVL(G.FAIXA1_M,0)+NVL(G.FAIXA2_M,0)+NVL(G.FAIXA3_M,0)+NVL(G.FAIXA4_M,0)+NVL(G.FAIXA5_M,0)"
            " +NVL(G.FAIXA1_F,0)+NVL(G.FAIXA2_F,0)+NVL(G.FAIXA3_F,0)+NVL(G.FAIXA4_F,0)+NVL(G.FAIXA5_F,0) - 1") << demo::lot::kMissingAnimalRecords;
        QTest::newRow("GTA without records counted from pens with losses") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.GTA G, ORVEK_PEC.ITEM_RECEBIMENTO_GADO IR, ORVEK_PEC.LOTE_ABATE_CURRAL LC"
            " WHERE G.ID_LOTE_ABATE = :P0 AND NOT EXISTS (SELECT 1 FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA)"
            " AND IR.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO"
            " AND LC.QUANTIDADE > 0") << demo::lot::kCountedFromPens;
        QTest::newRow("pen losses") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = :P0 AND QUANTIDADE_MORTO > 0") << demo::lot::kCountedFromPens;
        QTest::newRow("animals moved out of traceability") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.GTA G, ORVEK_PEC.DIA D, ORVEK_PEC.DESTINO_ABATE DA"
            " WHERE G.ID_LOTE_ABATE = :P0 AND D.ID_GTA = G.ID_GTA AND DA.CLASSIFICACAO_RASTREABILIDADE IS NULL"
            " AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(G.ID_GTA, D.ID_DIA, G.ID_LOTE_ABATE)") << demo::lot::kOutsideTraceability;
        QTest::newRow("reason not shown at the pens") << QStringLiteral(
            "SELECT COUNT(*) V FROM ORVEK_PEC.GTA G, ORVEK_PEC.DIA D, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M"
            " WHERE G.ID_LOTE_ABATE = :P0 AND D.ID_GTA = G.ID_GTA AND D.DESCLASSIFICADO = 1"
            " AND M.SIGLA = D.MOTIVO_DESCLASSIFICACAO AND M.VISIB_CURRAL = 0") << demo::lot::kOutsideTraceability;
        QTest::newRow("sanitary slaughter") << QStringLiteral(
            "SELECT COUNT(DISTINCT A.ID_MOTIVO_ABATE_SANITARIO) V FROM ORVEK_PEC.ABATE_SANITARIO A"
            " WHERE A.ID_LOTE_ABATE = :P0") << demo::lot::kSanitarySlaughter;
    }
    void disqualifications()
    {
        QFETCH(QString, sql);
        QFETCH(int, sequence);
        QVERIFY(scalar(*m_db, sql, {lot(sequence)}).toInt() > 0);
    }

    void cleanLineHasNoReasons()
    {
        const QString lots = QStringLiteral("SELECT L.ID_LOTE_ABATE FROM ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O"
                                            " WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND O.ID_LINHA_PRODUCAO = :P0");
        QVERIFY(!rows(*m_db, lots, {double(demo::kCleanLine)}).isEmpty());
        const QString reasons = QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM ORVEK_PEC.GTA G WHERE G.DESCLASSIFICADO = 1 AND G.ID_LOTE_ABATE IN (%1))"
            " + (SELECT COUNT(*) FROM ORVEK_PEC.GTA G, ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA AND D.DESCLASSIFICADO = 1"
            "    AND G.ID_LOTE_ABATE IN (%1))"
            " + (SELECT COUNT(*) FROM ORVEK_PEC.ABATE_SANITARIO A WHERE A.ID_LOTE_ABATE IN (%1)) V FROM DUAL")
                                    .arg(lots);
        QCOMPARE(scalar(*m_db, reasons, {double(demo::kCleanLine)}).toInt(), 0);
    }

    void linesCompaniesAndParameters()
    {
        const auto lines = rows(*m_db,
            QStringLiteral("SELECT L.ID_LINHA_PRODUCAO FROM ORVEK_PCP.LINHA_PRODUCAO L, ORVEK_FIS.EMPRESA E"
                           " WHERE L.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND L.ATIVA = 1"
                           " AND ORVEK.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND L.TIPO_PROCESSO = 'M'"
                           " ORDER BY DECODE(L.CODIGO_EMPRESA, ORVEK.PKG_ORVEK.GET_EMPRESA, 1, 2), L.DESCRICAO"));
        QStringList ids;
        for (const QVariantList& line : lines)
            ids.append(QString::number(line[0].toInt()));
        QCOMPARE(ids, (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("201")}));

        const QString flag = QStringLiteral("SELECT DATA_EMISSAO_RELATORIO FROM ORVEK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :P0");
        QCOMPARE(scalar(*m_db, flag, {1.0}).toInt(), 1);
        QVERIFY(rows(*m_db, flag, {2.0}).isEmpty());
    }

    void logos_data()
    {
        QTest::addColumn<double>("company");
        QTest::addColumn<int>("skip");
        QTest::newRow("plain bitmap") << 1.0 << 0;
        QTest::newRow("bitmap behind the legacy header") << 2.0 << 8;
        QTest::newRow("no logo") << 3.0 << -1;
    }
    void logos()
    {
        QFETCH(double, company);
        QFETCH(int, skip);
        const QVariant logo = scalar(*m_db, QStringLiteral("SELECT LOGOTIPO FROM ORVEK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :P0"), {company});
        if (skip < 0) {
            QVERIFY(logo.isNull());
            return;
        }
        const QByteArray bytes = logo.toByteArray();
        if (skip == 8) {
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData()), quint16(1));
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 2), quint16(0x0100));
            QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
        }
        QImage image;
        QVERIFY(image.loadFromData(bytes.mid(skip), "BMP"));
        QVERIFY(!image.isNull());
    }

    void arrivalsCarrySecondsAndOtherDaysExist()
    {
        const auto arrivals = rows(*m_db, QStringLiteral("SELECT DATA_CHEGADA FROM ORVEK_PEC.RECEBIMENTO_GADO"));
        bool seconds = false;
        for (const QVariantList& a : arrivals) {
            const QVariant v = a[0];
            const QDateTime arrival = v.typeId() == QMetaType::QDateTime ? v.toDateTime()
                                    : v.typeId() == QMetaType::Double    ? r01::daydate::toDateTime(v.toDouble())
                                                                         : r01::daydate::parseDbText(v.toString());
            QVERIFY(arrival.isValid());
            seconds = seconds || arrival.time().second() != 0;
        }
        QVERIFY(seconds);
        QVERIFY(scalar(*m_db, QStringLiteral("SELECT COUNT(*) V FROM ORVEK_PEC.LOTE_ABATE WHERE DATA < :P0"),
                       {m_day + QStringLiteral(" 00:00:00")}).toInt() > 0);
    }
};

QTEST_GUILESS_MAIN(TestDemoDay)
#include "tst_DemoDay.moc"
