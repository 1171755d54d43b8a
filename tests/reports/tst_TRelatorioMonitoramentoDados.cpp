#include "PlantaTeste.h"

#include "datamodule/U_Global_Library.h"
#include "hostdb/DemoDatabase.h"
#include "hostdb/SqliteWriter.h"
#include "module/Module.h"
#include "platform/core/Error.h"
#include "platform/core/DayDate.h"
#include "platform/data/Query.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace r01;
using reports::ListagemGta;
using reports::TRelatorioMonitoramentoDados;

namespace {

const QVariant null;

// Every row of a pipeline as "<sequence>:<code> <male>/<female>", in the pipeline's order.
QStringList resumo(const report::Pipeline& p)
{
    QStringList linhas;
    for (int i = 0; i < p.rowCount(); ++i)
        linhas << QStringLiteral("%1:%2 %3/%4")
                      .arg(p.value(i, "SEQUENCIA_QUEBRA").toInt())
                      .arg(p.value(i, "SIGLA").toString())
                      .arg(p.value(i, "QUANTIDADE_BOI").toInt())
                      .arg(p.value(i, "QUANTIDADE_VACA").toInt());
    return linhas;
}

QList<QVariantList> consulta(const QString& sql)
{
    data::Query q(Global_Library->DBXConnection);
    q.setSql({sql});
    q.open();
    return q.rows();
}

void executa(const QString& sql)
{
    data::Query q(Global_Library->DBXConnection);
    q.setSql({sql});
    q.execSql();
}

} // namespace

// The report's data on small stand-in databases, the module loaded and connected as
// the host does it; each test writes only the rows its case needs.
class tst_TRelatorioMonitoramentoDados : public QObject {
    Q_OBJECT

    std::unique_ptr<PlantaTeste> m_planta;
    std::unique_ptr<TRelatorioMonitoramentoDados> m_dados;

    PlantaTeste& planta() { return *m_planta; }
    // Closes the fixture, connects the module and prepares the line's run for the day.
    TRelatorioMonitoramentoDados& prepara(ListagemGta listagem = ListagemGta::PorFaixa)
    {
        conecta();
        m_dados->preparaRelatorio(PlantaTeste::kLinha, PlantaTeste::kDia, listagem);
        return *m_dados;
    }
    void conecta()
    {
        m_planta->commit();
        module::dbSync(m_planta->connectionText());
        m_dados = std::make_unique<TRelatorioMonitoramentoDados>();
    }

private slots:
    void init()
    {
        module::load();
        m_planta = std::make_unique<PlantaTeste>();
    }
    void cleanup()
    {
        m_dados.reset();
        module::libExit();
        m_planta.reset();
    }

    void colunasNaOrdemComSeusTipos()
    {
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 1, 0);
        auto& d = prepara();
        QStringList nomes;
        for (const data::FieldDef& f : d.cds_Relatorio.fieldDefs())
            nomes << f.name;
        QCOMPARE(nomes, QStringList({"EMPRESA", "CODIGO_EMPRESA", "LINHA_PRODUCAO", "P_DATA_ABATE",
                                     "SEQUENCIA_QUEBRA", "SEQUENCIA", "CURRAL", "DATA_CHEGADA", "PECUARISTA",
                                     "PROPRIEDADE", "CIDADE", "QUANTIDADE_BOI", "QUANTIDADE_VACA",
                                     "QUANTIDADE_TOTAL", "SIGLA", "GTA", "QTDE_MOTIVO_NC", "USUARIO",
                                     "INDICE_SEQUENCIA", "SIF", "PRIORIDADE"}));
        const report::Pipeline& p = d.ppBDEPipeline1;
        QCOMPARE(p.rowCount(), 1);
        QCOMPARE(p.value(0, "EMPRESA").toString(), QStringLiteral("1 - Frigorífico Teste"));
        QCOMPARE(p.value(0, "LINHA_PRODUCAO").toString(), QStringLiteral("101 - Linha Bovinos"));
        QCOMPARE(p.value(0, "P_DATA_ABATE").toDateTime(), PlantaTeste::kDia.startOfDay());
        QCOMPARE(p.value(0, "CIDADE").toString(), QStringLiteral("Barretos-SP"));
        QCOMPARE(p.value(0, "PROPRIEDADE").toString(), QStringLiteral("Fazenda Santa Rita"));
        QCOMPARE(p.value(0, "USUARIO").toString(), QStringLiteral("TESTE"));
        QCOMPARE(p.value(0, "SIF").toString(), QStringLiteral("Serviço de Inspeção Federal - 4567 - Barretos"));
        QCOMPARE(p.value(0, "QUANTIDADE_TOTAL").toDouble(), 1.0);
        QCOMPARE(p.value(0, "PRIORIDADE").toDouble(), 1.0);
        QVERIFY_THROWS_EXCEPTION(FieldNotFound, p.value(0, "NAO_EXISTE"));
    }

    void linhaDoMeioLevaAsColunasDoLote_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("meio");
        QTest::newRow("1 linha: a 1a") << 1 << 1;
        QTest::newRow("2 linhas: a 1a, não a 2a") << 2 << 1;
        QTest::newRow("3 linhas: a 2a") << 3 << 2;
        QTest::newRow("4 linhas: a 2a, não a 3a") << 4 << 2;
        QTest::newRow("5 linhas: a 3a") << 5 << 3;
        QTest::newRow("6 linhas: a 3a, não a 4a") << 6 << 3;
    }
    void linhaDoMeioLevaAsColunasDoLote()
    {
        QFETCH(int, linhas);
        QFETCH(int, meio);
        const auto l = planta().lote(7, 1, 1);
        // Classes in reverse priority, so the numbering cannot follow the insertion order.
        for (int classe = linhas; classe >= 1; --classe)
            planta().gtaComAnimais(l, l.recebimento, classe, 1, 0);
        const report::Pipeline& p = prepara().ppBDEPipeline1;
        QCOMPARE(p.rowCount(), linhas);
        for (int i = 0; i < linhas; ++i) {
            const bool noMeio = i + 1 == meio;
            QCOMPARE(p.value(i, "INDICE_SEQUENCIA").toInt(), i + 1);
            QCOMPARE(p.value(i, "PRIORIDADE").toInt(), i + 1);
            QCOMPARE(p.value(i, "SEQUENCIA").toString(), noMeio ? QStringLiteral("7") : QStringLiteral(" "));
            QCOMPARE(p.value(i, "SEQUENCIA_QUEBRA").toInt(), 7);
            for (const char* coluna : {"CURRAL", "PECUARISTA", "PROPRIEDADE", "CIDADE"})
                QCOMPARE(p.value(i, coluna).toString() == QLatin1String(" "), !noMeio);
            QCOMPARE(p.value(i, "GTA").isNull(), !noMeio);
            QCOMPARE(p.value(i, "DATA_CHEGADA").isNull(), !noMeio);
        }
    }

    void contaPorAnimalOuPelosCurraisPeloSexoDaEspecie()
    {
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 3);
        const int semRegistros = planta().recebimento(l);
        planta().curral(l, semRegistros, 1, {5, 1, null, 2});
        planta().curral(l, semRegistros, 2, {3, null, 1, null});
        planta().curral(l, semRegistros, 1, {9, 9, 9, 9}, QStringLiteral("E")); // left the pen: not counted
        planta().gtaSemAnimais(l, semRegistros, 2);
        QCOMPARE(resumo(prepara().ppBDEPipeline1), QStringList({"1:UE 2/3", "1:CH 8/4"}));
    }

    void linhasQueNaoImprimem_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("esperado");
        const QStringList soControle{"1:UE 1/0"};
        QTest::newRow("lote sem cabeças") << 0 << soControle;
        QTest::newRow("classe sem animais no lote") << 1 << QStringList{"1:UE 1/0", "2:UE 0/2"};
        QTest::newRow("classe fora da rastreabilidade") << 2 << soControle;
        QTest::newRow("fazenda sem CEP") << 3 << soControle;
        QTest::newRow("CEP sem cidade") << 4 << soControle;
        QTest::newRow("lote de outro dia") << 5 << soControle;
    }
    void linhasQueNaoImprimem()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, esperado);
        const auto controle = planta().lote(1, 1, 1);
        planta().gtaComAnimais(controle, controle.recebimento, 1, 1, 0);
        const int fazenda = caso == 3 ? 2 : caso == 4 ? 3 : 1;
        const QDate dia = caso == 5 ? PlantaTeste::kDia.addDays(-1) : PlantaTeste::kDia;
        const auto l = planta().lote(2, 1, 1, null, null, fazenda, QStringLiteral("04:00:00"), dia);
        if (caso == 0 || caso == 1)
            planta().gtaSemAnimais(l, planta().recebimento(l), 2); // pens with no head
        if (caso == 1)
            planta().gtaComAnimais(l, l.recebimento, 1, 0, 2);
        if (caso >= 2)
            planta().gtaComAnimais(l, l.recebimento, caso == 2 ? PlantaTeste::kNaoRastreada : 1, 1, 0);
        QCOMPARE(resumo(prepara().ppBDEPipeline1), esperado);
    }

    void pecuaristaEAlternativas_data()
    {
        QTest::addColumn<QVariant>("doLote");
        QTest::addColumn<QVariant>("acessor");
        QTest::addColumn<QVariant>("proprietario");
        QTest::addColumn<QVariant>("esperado");
        const QString longo = QString(250, u'N');
        QTest::newRow("nome do lote primeiro") << QVariant(1) << QVariant(3) << QVariant(2) << QVariant("Raimundo do Lote");
        QTest::newRow("assessor quando a ordem não tem proprietário")
            << null << QVariant(3) << null << QVariant("Assessor Antônio");
        QTest::newRow("proprietário afasta o assessor: nome da ordem")
            << null << QVariant(3) << QVariant(2) << QVariant("Olga Dona da Ordem");
        QTest::newRow("nenhum nome") << null << null << null << null;
        QTest::newRow("nome do lote cortado em 200") << QVariant(4) << null << null << QVariant(longo.left(200));
        QTest::newRow("nome da ordem cortado em 200") << null << null << QVariant(4) << QVariant(longo.left(200));
    }
    void pecuaristaEAlternativas()
    {
        QFETCH(QVariant, doLote);
        QFETCH(QVariant, acessor);
        QFETCH(QVariant, proprietario);
        QFETCH(QVariant, esperado);
        planta().entidade(1, QStringLiteral("Raimundo do Lote"));
        planta().entidade(2, QStringLiteral("Olga Dona da Ordem"));
        planta().entidade(3, QStringLiteral("Assessor Antônio"));
        planta().entidade(4, QString(250, u'N'));
        const auto l = planta().lote(1, 1, doLote, acessor, proprietario);
        planta().gtaComAnimais(l, l.recebimento, 1, 1, 0);
        QCOMPARE(prepara().ppBDEPipeline1.value(0, "PECUARISTA"), esperado);
    }

    void gtaCortadoEm500()
    {
        const auto l = planta().lote(1, 1, 1);
        for (int i = 0; i < 120; ++i) // scattered numbers: every one is listed
            planta().gtaComAnimais(l, l.recebimento, 1, 1, 0, null, 100000 + 3 * i);
        const QVariant gta = prepara(ListagemGta::TodaNumeracao).ppBDEPipeline1.value(0, "GTA");
        QCOMPARE(gta.toString().size(), 500);
    }

    void chegadaAoMinutoAMaisTardeVale()
    {
        const auto l = planta().lote(1, 1, 1, null, null, 1, QStringLiteral("04:17:42"));
        planta().gtaComAnimais(l, l.recebimento, 1, 1, 0);
        const int tarde = planta().recebimento(l, 1, QStringLiteral("05:31:59"));
        planta().gtaComAnimais(l, tarde, 1, 0, 1);
        const report::Pipeline& p = prepara().ppBDEPipeline1;
        QCOMPARE(p.value(0, "DATA_CHEGADA"), QVariant(QDateTime(PlantaTeste::kDia, QTime(5, 31))));
    }

    void mesmaSiglaEPrioridadeNumaLinhaEHabilitacaoPorClasse()
    {
        planta().row("DESTINO_ABATE", {8, "UE", "União Europeia - Cota", 1, "S"});
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 0);
        planta().gtaComAnimais(l, l.recebimento, 8, 0, 1);
        auto& d = prepara();
        QCOMPARE(resumo(d.ppBDEPipeline1), QStringList{"1:UE 2/1"});
        QVERIFY(!d.ppSummaryBand1BeforePrint());
        // The code is listed once per class, each with the code's whole count.
        const report::Pipeline& h = d.ppBDEPipeline3;
        QCOMPARE(h.rowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(h.value(i, "SIGLA").toString(), QStringLiteral("UE"));
            QCOMPARE(h.value(i, "QTDE").toDouble(), 3.0);
        }
    }

    void habilitacoesSomamPorSiglaEFechamComOTotalGeral()
    {
        const auto a = planta().lote(1, 1, 1);
        planta().gtaComAnimais(a, a.recebimento, 1, 2, 0);
        planta().gtaComAnimais(a, a.recebimento, 4, 0, 1);
        const auto b = planta().lote(2, 1, 1);
        planta().gtaComAnimais(b, b.recebimento, 1, 0, 3);
        planta().gtaComAnimais(b, b.recebimento, 2, 1, 0);
        auto& d = prepara();
        d.ppSummaryBand1BeforePrint();
        QStringList legenda;
        double total = 0;
        const report::Pipeline& h = d.ppBDEPipeline3;
        for (int i = 0; i < h.rowCount(); ++i) {
            legenda << h.value(i, "SIGLA").toString() + u' ' + QString::number(h.value(i, "QTDE").toDouble());
            total += h.value(i, "QTDE").toDouble();
        }
        QCOMPARE(legenda, QStringList({"UE 5", "CH 1", "MI 1"}));
        double totalGeral = 0;
        for (int i = 0; i < d.ppBDEPipeline1.rowCount(); ++i)
            totalGeral += d.ppBDEPipeline1.value(i, "QUANTIDADE_TOTAL").toDouble();
        QCOMPARE(total, totalGeral);
        // One keyed IN-list row per report row; the dataset is back on its first row.
        QCOMPARE(consulta("SELECT COUNT(*) FROM ORVEK.CLAUSULA_IN WHERE CHAVE = 4").value(0).value(0).toInt(), 4);
        QCOMPARE(d.cds_Relatorio.recNo(), 1);
    }

    void segundaExecucaoSubstituiAsLinhasDaChave4()
    {
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 0);
        planta().gtaComAnimais(l, l.recebimento, 2, 1, 0);
        auto& d = prepara();
        executa("INSERT INTO ORVEK.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (3, 'UE', 99)");
        d.preparaRelatorio(PlantaTeste::kLinha, PlantaTeste::kDia, ListagemGta::TodaNumeracao);
        QCOMPARE(consulta("SELECT CHAVE, CARACTER, NUMERO FROM ORVEK.CLAUSULA_IN ORDER BY CHAVE, CARACTER"),
                 QList<QVariantList>({{3, "UE", 99.0}, {4, "CH", 1.0}, {4, "UE", 2.0}}));
    }

    void motivosDeDesclassificacao()
    {
        const auto l = planta().lote(1, 1, 1);
        // An animal disqualified at the pens, another for a reason the pens do not show.
        planta().gtaComAnimais(l, l.recebimento, 1, 3, 0, QStringLiteral("BD"));
        planta().gtaComAnimais(l, l.recebimento, 1, 1, 0, QStringLiteral("OC"));
        // A GTA disqualified for DI whose animal is also DI: the GTA's 4 head count instead.
        planta().row("GTA", {9001, l.recebimento, l.id, "SP", "C", 1, 1, "DI", 3, null, null, null, null, 1, null,
                             null, null, null});
        planta().row("HISTORICO_ANOMALIA_GTA", {9002, 9001, "2025-03-05 01:00:00", "DI", null});
        planta().row("HISTORICO_ANOMALIA_GTA", {9003, 9001, "2025-03-05 02:00:00", "DI", null});
        planta().row("DIA", {9004, 9001, "105000000009004", "M", 1, "DI"});
        planta().row("HISTORICO_ANOMALIA_DIA", {9005, 9004, "2025-03-05 01:00:00", "DI", null});
        // 5 head and 3 records: 2 animals without records.
        planta().row("GTA", {9010, l.recebimento, l.id, "SP", "D", 1, 0, null, 2, 3, null, null, null, null, null,
                             null, null, null});
        for (int i = 0; i < 3; ++i)
            planta().row("DIA", {9011 + i, 9010, QStringLiteral("10500000000901%1").arg(i), "F", 0, null});
        // A disqualified GTA without head: its reason adds up to zero and is not listed.
        planta().row("GTA", {9020, l.recebimento, l.id, "SP", "E", 1, 1, "DI", null, null, null, null, null, null,
                             null, null, null, null});
        planta().row("HISTORICO_ANOMALIA_GTA", {9021, 9020, "2025-03-05 01:00:00", "OC", null});
        // Sanitary slaughter counts the lot's slaughtered head of traceable classes: the lot's
        // own class and class 2 count, the animal moved out of traceability does not; a lot
        // whose head are all outside traceability lists nothing.
        planta().row("MOTIVO_ABATE_SANITARIO", {1, "Tuberculose"});
        planta().row("MOTIVO_ABATE_SANITARIO", {2, "Fratura"});
        planta().row("REGISTRO_ABATE", {9030, l.id, 1, null, null, "2025-03-05 06:00:00"});
        planta().row("REGISTRO_ABATE", {9031, l.id, 2, null, 2, "2025-03-05 06:01:00"});
        planta().row("REGISTRO_ABATE", {9032, l.id, 3, null, PlantaTeste::kNaoRastreada, "2025-03-05 06:02:00"});
        planta().row("ABATE_SANITARIO", {9040, l.id, 1, "2025-03-05 06:00:00"});
        const auto foraDaRastreabilidade = planta().lote(2, PlantaTeste::kNaoRastreada);
        planta().row("REGISTRO_ABATE", {9033, foraDaRastreabilidade.id, 1, null, null, "2025-03-05 07:00:00"});
        planta().row("ABATE_SANITARIO", {9041, foraDaRastreabilidade.id, 2, "2025-03-05 07:00:00"});
        auto& d = prepara();
        QVERIFY(d.ppSummaryBand1BeforePrint());
        QList<QVariantList> motivos;
        for (int i = 0; i < d.ppBDEPipeline2.rowCount(); ++i)
            motivos.append({d.ppBDEPipeline2.value(i, "MOTIVO"), d.ppBDEPipeline2.value(i, "DESCRICAO"),
                            d.ppBDEPipeline2.value(i, "QTDE").toDouble()});
        QCOMPARE(motivos, QList<QVariantList>({{"1", "Tuberculose", 2.0},
                                               {"BD", "Brinco danificado", 1.0},
                                               {"DI", "Documentação irregular", 4.0},
                                               {"SB", "Animal sem DIA", 2.0}}));
    }

    void semMotivosALegendaNaoAparece()
    {
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 0);
        auto& d = prepara();
        QVERIFY(!d.ppSummaryBand1BeforePrint());
        QCOMPARE(d.ppBDEPipeline2.rowCount(), 0);
    }

    // The summary reloads the legends of the run last prepared: the data core keeps its
    // line and date, so nothing stale is handed back at print time.
    void legendasDaUltimaExecucaoPreparada()
    {
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 1, "BD");
        auto& d = prepara();
        QVERIFY(d.ppSummaryBand1BeforePrint());
        d.preparaRelatorio(PlantaTeste::kLinha, PlantaTeste::kDia.addDays(-1), ListagemGta::PorFaixa);
        QVERIFY(!d.ppSummaryBand1BeforePrint());
        d.preparaRelatorio(PlantaTeste::kLinha, PlantaTeste::kDia, ListagemGta::TodaNumeracao);
        QVERIFY(d.ppSummaryBand1BeforePrint());
    }

    // The host's table need not hold more than the columns the legend reads: the report
    // still prints the sanitary-slaughter reason.
    void abateSanitarioSoComAsColunasDoContrato()
    {
        planta().exec("DROP TABLE ORVEK_PEC.ABATE_SANITARIO");
        planta().exec("CREATE TABLE ORVEK_PEC.ABATE_SANITARIO (ID_LOTE_ABATE NUMBER(10), ID_MOTIVO_ABATE_SANITARIO NUMBER(10))");
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 0);
        planta().row("MOTIVO_ABATE_SANITARIO", {3, "Caquexia"});
        planta().row("REGISTRO_ABATE", {9030, l.id, 1, null, null, "2025-03-05 06:00:00"});
        planta().row("REGISTRO_ABATE", {9031, l.id, 2, null, null, "2025-03-05 06:01:00"});
        planta().row("ABATE_SANITARIO", {l.id, 3});
        reports::TRelatorioMonitoramento relatorio(prepara());
        const report::Document documento = relatorio.gera();
        QStringList textos;
        for (const report::Primitive& p : documento.pages.back())
            if (p.kind == report::Primitive::Kind::Text)
                textos << p.text;
        const qsizetype motivo = textos.indexOf("Caquexia");
        QVERIFY2(motivo > 0, qPrintable(textos.join(u'|')));
        QCOMPARE(textos.mid(motivo - 1, 3), QStringList({"3", "Caquexia", "2"}));
    }

    // The layout fed straight from the prepared datasets: detail rows, the legend reload
    // at the summary, and the reasons box shown only when it has rows.
    void relatorioGeradoDosDadosPreparados_data()
    {
        QTest::addColumn<bool>("comMotivo");
        QTest::newRow("sem motivos: só Habilitações") << false;
        QTest::newRow("com motivo: as duas legendas") << true;
    }
    void relatorioGeradoDosDadosPreparados()
    {
        QFETCH(bool, comMotivo);
        planta().entidade(1, QStringLiteral("Raimundo do Lote"));
        const auto l = planta().lote(1, 1, 1);
        planta().gtaComAnimais(l, l.recebimento, 1, 2, 1, comMotivo ? QVariant("BD") : null);
        planta().gtaComAnimais(l, l.recebimento, 4, 1, 0);
        reports::TRelatorioMonitoramento relatorio(prepara());
        const report::Document documento = relatorio.gera();
        QStringList textos;
        for (const report::Document::Page& pagina : documento.pages)
            for (const report::Primitive& p : pagina)
                if (p.kind == report::Primitive::Kind::Text)
                    textos << p.text;
        QVERIFY(textos.contains("Raimundo do Lote"));
        QVERIFY(textos.contains("União Europeia"));
        QVERIFY(textos.contains("Mercado Interno"));
        QCOMPARE(textos.contains("Motivos de Desclassificação"), comMotivo);
        QCOMPARE(textos.contains("Brinco danificado"), comMotivo);
    }

    void logotipoBuscadoUmaVezPorRelatorio()
    {
        planta().lote(1, 1);
        reports::TRelatorioMonitoramento relatorio(prepara());
        relatorio.gera();
        QVERIFY(relatorio.ppRelatorio().element("ppImage1")->image.isNull());

        QImage logo(8, 4, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        QVERIFY(logo.save(&buffer, "BMP"));
        {
            // The logo arrives in the database after the first generation.
            hostdb::SqliteWriter banco(QDir(planta().diretorio()).filePath("server.db"));
            banco.attach(QDir(planta().diretorio()).filePath("ORVEK_FIS.db"), QStringLiteral("ORVEK_FIS"));
            banco.exec(QStringLiteral("DELETE FROM ORVEK_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
            banco.insert(QStringLiteral("ORVEK_FIS.EMPRESA"), {1, "Frigorífico Teste", "1234", "Barretos", "SP", bmp});
        }

        relatorio.gera();
        QVERIFY2(relatorio.ppRelatorio().element("ppImage1")->image.isNull(), "the logo was fetched again");
        reports::TRelatorioMonitoramento outro(*m_dados);
        outro.gera();
        QCOMPARE(outro.ppRelatorio().element("ppImage1")->image.size(), logo.size());
    }

    void dataDeEmissaoPeloParametroDaEmpresa_data()
    {
        QTest::addColumn<bool>("temLinha");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("sem linha de parâmetros") << false << QVariant() << false;
        QTest::newRow("nulo") << true << QVariant() << false;
        QTest::newRow("0") << true << QVariant(0) << false;
        QTest::newRow("1") << true << QVariant(1) << true;
    }
    void dataDeEmissaoPeloParametroDaEmpresa()
    {
        QFETCH(bool, temLinha);
        QFETCH(QVariant, valor);
        QFETCH(bool, imprime);
        if (temLinha)
            planta().row("PARAMETROS", {1, valor});
        QCOMPARE(prepara().ImprimiDataEmissao, imprime);
    }

    void erroNoMeioNaoDeixaResultadoNemTocaOutrasChaves()
    {
        const auto l = planta().lote(1, 1, 1);
        const int gta = planta().gtaComAnimais(l, l.recebimento, 1, 2, 0);
        auto& d = prepara();
        executa("INSERT INTO ORVEK.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (3, 'UE', 99)");
        // An animal record whose id the classification function cannot read.
        data::Query q(Global_Library->DBXConnection);
        q.setSql({"INSERT INTO ORVEK_PEC.DIA (ID_DIA, ID_GTA, NUMERO_BRINCO, SEXO, DESCLASSIFICADO)"
                  " VALUES ('x', :GTA, '1', 'M', 0)"});
        q.params().byName("GTA").setAsFloat(gta);
        q.execSql();
        try {
            d.preparaRelatorio(PlantaTeste::kLinha, PlantaTeste::kDia, ListagemGta::PorFaixa);
            QFAIL("the run went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains("ORA-01722"), qPrintable(e.message()));
        }
        QVERIFY(!d.preparado());
        QVERIFY(!d.cds_Relatorio.isActive());
        QCOMPARE(d.ppBDEPipeline1.rowCount(), 0);
        QCOMPARE(consulta("SELECT CHAVE, NUMERO FROM ORVEK.CLAUSULA_IN ORDER BY CHAVE"),
                 QList<QVariantList>({{3, 99.0}, {4, 2.0}}));
    }

    // "Motivos de Desclassificação" of the default demo day recomputed here from the plain
    // tables by the four rules: disqualified animals of the day's GTAs (reached through
    // the pens) with reasons shown at the pens, unless their GTA is disqualified for the
    // same reason; head without records ('SB'); disqualified GTAs' head once per reason of
    // their history; and each sanitary-slaughter record of a lot times the lot's
    // slaughtered head of traceable classes.
    void diaDeDemonstracaoMotivosPelasRegras()
    {
        m_planta.reset();
        QTemporaryDir dir;
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath("db"), options, false);
        QFile connectionFile(QDir(access.serverName).filePath("connection.txt"));
        QVERIFY(connectionFile.open(QIODevice::ReadOnly));
        module::dbSync(connectionFile.readAll());
        TRelatorioMonitoramentoDados d;
        const double linha = hostdb::demo::kMainLine;
        d.preparaRelatorio(linha, options.date, ListagemGta::PorFaixa);
        QVERIFY(d.ppSummaryBand1BeforePrint());

        auto numero = [](const QVariant& v) { return qint64(v.toDouble()); };
        // Lots of the day, and those on the line (by the lot's own order) with their own class.
        QSet<qint64> lotesDoDia;
        QHash<qint64, qint64> lotes;
        QHash<qint64, qint64> linhaDaOrdem;
        for (const QVariantList& r : consulta("SELECT ID_ORDEM_COMPRA_GADO, ID_LINHA_PRODUCAO FROM ORVEK_PEC.ORDEM_COMPRA_GADO"))
            linhaDaOrdem.insert(numero(r[0]), numero(r[1]));
        for (const QVariantList& r : consulta("SELECT ID_LOTE_ABATE, ID_DESTINO_ABATE, DATA, ID_ORDEM_COMPRA_GADO"
                                              " FROM ORVEK_PEC.LOTE_ABATE")) {
            if (r[2].toDateTime().date() != options.date)
                continue;
            lotesDoDia.insert(numero(r[0]));
            if (linhaDaOrdem.value(numero(r[3])) == qint64(linha))
                lotes.insert(numero(r[0]), numero(r[1]));
        }
        QVERIFY(!lotes.isEmpty());
        // The day's GTAs through the pens: receipt -> item -> pen record of a lot of the day,
        // the receipt's order on the line.
        QSet<qint64> gtasPelosCurrais;
        {
            QHash<qint64, qint64> ordemDoRecebimento, recebimentoDoItem;
            for (const QVariantList& r : consulta("SELECT ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO FROM ORVEK_PEC.RECEBIMENTO_GADO"))
                ordemDoRecebimento.insert(numero(r[0]), numero(r[1]));
            for (const QVariantList& r : consulta("SELECT ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO FROM ORVEK_PEC.ITEM_RECEBIMENTO_GADO"))
                recebimentoDoItem.insert(numero(r[0]), numero(r[1]));
            QSet<qint64> recebimentos;
            for (const QVariantList& r : consulta("SELECT ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO FROM ORVEK_PEC.LOTE_ABATE_CURRAL")) {
                const qint64 recebimento = recebimentoDoItem.value(numero(r[1]));
                if (lotesDoDia.contains(numero(r[0])) && linhaDaOrdem.value(ordemDoRecebimento.value(recebimento)) == qint64(linha))
                    recebimentos.insert(recebimento);
            }
            for (const QVariantList& r : consulta("SELECT ID_GTA, ID_RECEBIMENTO_GADO FROM ORVEK_PEC.GTA"))
                if (recebimentos.contains(numero(r[1])))
                    gtasPelosCurrais.insert(numero(r[0]));
        }
        QHash<QString, QString> motivoDesc;
        QSet<QString> visiveis;
        for (const QVariantList& r : consulta("SELECT SIGLA, DESCRICAO, VISIB_CURRAL FROM ORVEK_PEC.MOTIVO_DESCLASSIFICACAO")) {
            motivoDesc.insert(r[0].toString(), r[1].toString());
            if (numero(r[2]) == 1)
                visiveis.insert(r[0].toString());
        }
        struct Gta {
            qint64 lote;
            bool desclassificado;
            QString motivo;
            double cabecas;
            int registros = 0;
        };
        QHash<qint64, Gta> gtas;
        for (const QVariantList& r : consulta("SELECT ID_GTA, ID_LOTE_ABATE, DESCLASSIFICADO, MOTIVO_DESCLASSIFICACAO,"
                                              " FAIXA1_M, FAIXA2_M, FAIXA3_M, FAIXA4_M, FAIXA5_M,"
                                              " FAIXA1_F, FAIXA2_F, FAIXA3_F, FAIXA4_F, FAIXA5_F FROM ORVEK_PEC.GTA")) {
            double cabecas = 0;
            for (int i = 4; i < 14; ++i)
                cabecas += r[i].toDouble();
            gtas.insert(numero(r[0]), Gta{numero(r[1]), numero(r[2]) == 1, r[3].toString(), cabecas});
        }
        QMap<QPair<QString, QString>, double> esperado;
        // Disqualified animals, one count per entry of their history.
        QHash<qint64, QStringList> historicoDia;
        for (const QVariantList& r : consulta("SELECT ID_DIA, MOTIVO_DESCLASSIFICACAO FROM ORVEK_PEC.HISTORICO_ANOMALIA_DIA"))
            historicoDia[numero(r[0])].append(r[1].toString());
        for (const QVariantList& r : consulta("SELECT ID_DIA, ID_GTA, DESCLASSIFICADO, MOTIVO_DESCLASSIFICACAO FROM ORVEK_PEC.DIA")) {
            Gta& g = gtas[numero(r[1])];
            ++g.registros;
            if (numero(r[2]) != 1 || !gtasPelosCurrais.contains(numero(r[1])))
                continue;
            const QString proprio = r[3].toString();
            if (g.desclassificado && motivoDesc.contains(g.motivo) && g.motivo == proprio)
                continue;
            for (const QString& motivo : historicoDia.value(numero(r[0])))
                if (visiveis.contains(motivo))
                    esperado[{motivo, motivoDesc.value(motivo)}] += 1;
        }
        // Head without records, and disqualified GTAs once per reason of their history.
        QHash<qint64, QSet<QString>> historicoGta;
        for (const QVariantList& r : consulta("SELECT ID_GTA, MOTIVO_DESCLASSIFICACAO FROM ORVEK_PEC.HISTORICO_ANOMALIA_GTA"))
            if (motivoDesc.contains(r[1].toString()))
                historicoGta[numero(r[0])].insert(r[1].toString());
        for (auto g = gtas.cbegin(); g != gtas.cend(); ++g) {
            if (!lotes.contains(g->lote))
                continue;
            if (!g->desclassificado && g->registros > 0 && g->registros < g->cabecas)
                esperado[{"SB", motivoDesc.value("SB")}] += g->cabecas - g->registros;
            if (g->desclassificado)
                for (const QString& motivo : historicoGta.value(g.key()))
                    esperado[{motivo, motivoDesc.value(motivo)}] += g->cabecas;
        }
        // Sanitary slaughter: each record of a lot counts the lot's traceable slaughtered head.
        QSet<qint64> rastreaveis;
        for (const QVariantList& r : consulta("SELECT ID_DESTINO_ABATE, CLASSIFICACAO_RASTREABILIDADE FROM ORVEK_PEC.DESTINO_ABATE"))
            if (!r[1].isNull())
                rastreaveis.insert(numero(r[0]));
        QHash<qint64, int> abatidosRastreaveis;
        for (const QVariantList& r : consulta("SELECT ID_LOTE_ABATE, PROCEDENCIA_CURRAL FROM ORVEK_PEC.REGISTRO_ABATE")) {
            const qint64 lote = numero(r[0]);
            if (lotes.contains(lote) && rastreaveis.contains(r[1].isNull() ? lotes.value(lote) : numero(r[1])))
                ++abatidosRastreaveis[lote];
        }
        QHash<QString, QString> sanitarios;
        for (const QVariantList& r : consulta("SELECT ID_MOTIVO_ABATE_SANITARIO, DESCRICAO FROM ORVEK_PEC.MOTIVO_ABATE_SANITARIO"))
            sanitarios.insert(QString::number(numero(r[0])), r[1].toString());
        int registrosSanitarios = 0;
        for (const QVariantList& r : consulta("SELECT ID_LOTE_ABATE, ID_MOTIVO_ABATE_SANITARIO FROM ORVEK_PEC.ABATE_SANITARIO")) {
            if (!lotes.contains(numero(r[0])))
                continue;
            ++registrosSanitarios;
            const QString codigo = QString::number(numero(r[1]));
            esperado[{codigo, sanitarios.value(codigo)}] += abatidosRastreaveis.value(numero(r[0]));
        }
        QVERIFY(registrosSanitarios > 1);

        QList<QVariantList> calculado;
        for (auto e = esperado.cbegin(); e != esperado.cend(); ++e)
            if (e.value() > 0)
                calculado.append({e.key().first, e.key().second, e.value()});
        QList<QVariantList> legenda;
        for (int i = 0; i < d.ppBDEPipeline2.rowCount(); ++i)
            legenda.append({d.ppBDEPipeline2.value(i, "MOTIVO"), d.ppBDEPipeline2.value(i, "DESCRICAO"),
                            d.ppBDEPipeline2.value(i, "QTDE").toDouble()});
        QCOMPARE(legenda, calculado);
    }

    // The default demo day: the rows' head counts add up to the animals that the day's
    // GTAs (through their own lot) bring into traceable classes, counted from the animal
    // records where a GTA has them and from its receipt's placed pens where it has none; and
    // the "Habilitações" legend gives each code the sum of its rows.
    void diaDeDemonstracaoFechaComOsAnimaisEALegenda()
    {
        m_planta.reset();
        QTemporaryDir dir;
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath("db"), options, false);
        QFile connectionFile(QDir(access.serverName).filePath("connection.txt"));
        QVERIFY(connectionFile.open(QIODevice::ReadOnly));
        module::dbSync(connectionFile.readAll());
        TRelatorioMonitoramentoDados d;
        const double linha = hostdb::demo::kMainLine;
        d.preparaRelatorio(linha, options.date, ListagemGta::PorFaixa);
        d.ppSummaryBand1BeforePrint();

        // The day's GTAs of the line through their own lot, from farms with a town, with
        // the traceable classes; the caller adds its own tables and conditions.
        auto gtasDoDia = [](const QString& tabelas, const QString& condicoes) {
            return QStringLiteral(
                       " FROM ORVEK_PEC.GTA G, ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O,"
                       " ORVEK_PEC.RECEBIMENTO_GADO R, ORVEK_PEC.PROPRIEDADE_RURAL P, ORVEK_FIN.CEP CE,"
                       " ORVEK_FIN.CIDADE CI, ORVEK_PEC.DESTINO_ABATE DA%1"
                       " WHERE L.ID_LOTE_ABATE = G.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                       " AND O.ID_LINHA_PRODUCAO = :LINHA AND L.DATA = :DIA"
                       " AND R.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO"
                       " AND P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"
                       " AND CE.CEP = P.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE"
                       " AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL %2")
                .arg(tabelas, condicoes);
        };
        const QString classe = QStringLiteral(
            " AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(G.ID_GTA, %1, L.ID_LOTE_ABATE)");
        data::Query animais(Global_Library->DBXConnection);
        animais.setSql(
            {"SELECT SUM(N) FROM (",
             "SELECT COUNT(*) N" + gtasDoDia(", ORVEK_PEC.DIA D", " AND D.ID_GTA = G.ID_GTA" + classe.arg("D.ID_DIA")),
             "UNION ALL",
             "SELECT SUM((SELECT SUM(NVL(LC.QUANTIDADE,0) + NVL(LC.QUANTIDADE_REJEITADO,0)"
             " + NVL(LC.QUANTIDADE_EMERGENCIA,0) + NVL(LC.QUANTIDADE_MORTO,0))"
             " FROM ORVEK_PEC.LOTE_ABATE_CURRAL LC, ORVEK_PEC.ITEM_RECEBIMENTO_GADO IR"
             " WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND LC.SITUACAO = 'C'"
             " AND IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"
             " AND IR.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO)) N"
                 + gtasDoDia({}, " AND NOT EXISTS (SELECT 1 FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA)"
                                 + classe.arg("0")),
             ")"});
        animais.params().byName("LINHA").setAsFloat(linha);
        animais.params().byName("DIA").setAsDate(daydate::fromDateTime(options.date.startOfDay()));
        animais.open();

        QHash<QString, double> porSigla;
        double total = 0;
        const report::Pipeline& p = d.ppBDEPipeline1;
        for (int i = 0; i < p.rowCount(); ++i) {
            const double linhaTotal = p.value(i, "QUANTIDADE_TOTAL").toDouble();
            QCOMPARE(linhaTotal, p.value(i, "QUANTIDADE_BOI").toDouble() + p.value(i, "QUANTIDADE_VACA").toDouble());
            porSigla[p.value(i, "SIGLA").toString()] += linhaTotal;
            total += linhaTotal;
        }
        QVERIFY(total > 0);
        QCOMPARE(total, animais.field(0).asFloat());

        const report::Pipeline& h = d.ppBDEPipeline3;
        QSet<QString> listadas;
        for (int i = 0; i < h.rowCount(); ++i) {
            const QString sigla = h.value(i, "SIGLA").toString();
            QCOMPARE(h.value(i, "QTDE").toDouble(), porSigla.value(sigla));
            listadas.insert(sigla);
        }
        QCOMPARE(listadas, QSet<QString>(porSigla.keyBegin(), porSigla.keyEnd()));
    }
};

QTEST_MAIN(tst_TRelatorioMonitoramentoDados)
#include "tst_TRelatorioMonitoramentoDados.moc"
