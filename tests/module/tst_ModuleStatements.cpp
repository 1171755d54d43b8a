#include "datamodule/U_Global_Library.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/data/Query.h"

#include <QTemporaryDir>
#include <QTest>

using namespace r01;

using Binds = QList<QPair<QString, QVariant>>;

// Every statement the module sends, written as it sends it, runs on the stand-in with
// the session set up as the host sets it up, and returns the columns the module reads.
class tst_ModuleStatements : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 4;
        const hostdb::DemoAccess a = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        module::load();
        module::dbSync(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=1\n"
                                      "ROLE NAME=%4\nROLE PASSWORD=%5")
                           .arg(a.serverName, a.userName, a.password, a.roleName, a.rolePassword)
                           .toUtf8());
    }
    void cleanupTestCase() { module::libExit(); }

    void runs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Binds>("binds");
        QTest::addColumn<QStringList>("columns");

        QTest::newRow("production lines")
            << QStringList{"select /*PRG#8422*/ *", " from(", "select l.id_linha_producao,",
                           "       l.codigo_empresa,", "       l.descricao descricao,",
                           "       decode(l.codigo_empresa, ORVEK.PKG_ORVEK.Get_Empresa, 1, 2) campo_ordem",
                           "from orvek_pcp.linha_producao l,", "     orvek_fis.empresa e",
                           "where l.codigo_empresa = e.codigo_empresa", "  AND l.Ativa=1",
                           "  AND ORVEK.PERMISSAO_EMPRESA( e.codigo_empresa) = 1",
                           "  AND l.tipo_processo = 'M'", ")order by campo_ordem, descricao"}
            << Binds{} << QStringList{"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "CAMPO_ORDEM"};
        QTest::newRow("emission-date parameter")
            << QStringList{"select data_emissao_relatorio", "  from orvek_pec.parametros",
                           "  where codigo_empresa = :codigo_empresa"}
            << Binds{{"CODIGO_EMPRESA", 1.0}} << QStringList{"DATA_EMISSAO_RELATORIO"};
        QTest::newRow("keyed list insert")
            << QStringList{"INSERT INTO ORVEK.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO)",
                           "VALUES ( :CHAVE , :HABILITACAO, :QTDE )"}
            << Binds{{"CHAVE", 4}, {"HABILITACAO", QStringLiteral("UE")}, {"QTDE", 3.0}} << QStringList{};
        QTest::newRow("Habilitações legend")
            << QStringList{"SELECT DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO, SUM(CL.NUMERO) QTDE",
                           "  FROM ORVEK_PEC.DESTINO_ABATE DA, ORVEK.CLAUSULA_IN CL",
                           " WHERE CL.CARACTER = DA.SIGLA", "   AND CL.CHAVE = 4",
                           " GROUP BY DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO", " ORDER BY DA.PRIORIDADE"}
            << Binds{} << QStringList{"PRIORIDADE", "SIGLA", "DESCRICAO", "QTDE"};
        QTest::newRow("keyed list delete")
            << QStringList{"DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :Chave"} << Binds{{"Chave", 4}}
            << QStringList{};
        QTest::newRow("server clock") << QStringList{"SELECT SYSDATE \"Data\" FROM DUAL"} << Binds{}
                                      << QStringList{"Data"};
        QTest::newRow("logo") << QStringList{"SELECT LOGOTIPO FROM ORVEK_FIS.EMPRESA",
                                             " WHERE CODIGO_EMPRESA = ORVEK.PKG_ORVEK.GET_EMPRESA"}
                              << Binds{} << QStringList{"LOGOTIPO"};
        QTest::newRow("company switch")
            << QStringList{"BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:empresa); END;"} << Binds{{"empresa", 1.0}}
            << QStringList{};
        QTest::newRow("national-language parameters") << QStringList{"BEGIN ORVEK.SET_NLS_PARAMETERS; END;"}
                                                      << Binds{} << QStringList{};
        QTest::newRow("single-selection lookup, searched and ordered")
            << QStringList{"SELECT * FROM (",
                           "SELECT ROWID, SIGLA, DESCRICAO FROM ORVEK_PEC.DESTINO_ABATE", ")",
                           "/* Clausula WHERE */", "WHERE UPPER(\"DESCRICAO\") LIKE :p",
                           "/* Clausula ORDER BY */", "ORDER BY \"SIGLA\""}
            << Binds{{"p", QStringLiteral("%A%")}} << QStringList{"ROWID", "SIGLA", "DESCRICAO"};
        QTest::newRow("multi-selection lookup")
            << QStringList{"SELECT T.*  FROM (",
                           "SELECT 0 SEL, SIGLA, DESCRICAO FROM ORVEK_PEC.DESTINO_ABATE", ") T ",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */"}
            << Binds{} << QStringList{"SEL", "SIGLA", "DESCRICAO"};
    }
    void runs()
    {
        QFETCH(QStringList, lines);
        QFETCH(Binds, binds);
        QFETCH(QStringList, columns);
        data::Query query(Global_Library->DBXConnection);
        query.setSql(lines);
        for (const auto& [name, value] : binds)
            query.params().byName(name).setValue(value);
        if (columns.isEmpty()) {
            query.execSql();
            return;
        }
        query.open();
        QStringList names;
        for (int i = 0; i < query.fieldCount(); ++i)
            names << query.field(i).name();
        QCOMPARE(names, columns);
        QVERIFY(!query.isEmpty());
    }
};

QTEST_MAIN(tst_ModuleStatements)
#include "tst_ModuleStatements.moc"
