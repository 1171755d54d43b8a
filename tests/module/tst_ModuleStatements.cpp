#include "datamodule/RuntimeSettings.h"
#include "datamodule/U_Global_Library.h"
#include "hostdb/DemoDatabase.h"
#include "hostdb/DemoDay.h"
#include "module/Module.h"
#include "module/ModuleStatements.h"
#include "platform/data/Query.h"

#include <QTemporaryDir>
#include <QTest>

using namespace r01;

using Binds = QList<QPair<QString, QVariant>>;

namespace {

// What the test gives each statement of the module's list: values for its binds and
// the columns the module reads from it (none: it returns no rows).
struct Caso {
    Binds binds;
    QStringList columns;
};

const QDate kDia(2026, 3, 10);

QHash<QString, Caso> casos()
{
    const double linha = hostdb::demo::kMainLine;
    return {
        {"session: role", {}},
        {"session: national-language parameters", {}},
        {"session: company", {{{"empresa", 1.0}}, {}}},
        {"routine: company logo", {{}, {"LOGOTIPO"}}},
        {"routine: server clock", {{}, {"Data"}}},
        {"routine: keyed IN-list delete", {{{"Chave", 4}}, {}}},
        {"report: production lines", {{}, {"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "CAMPO_ORDEM"}}},
        {"report: rows",
         {{{"ID_LINHA_PRODUCAO", linha}, {"DATA_ABATE", kDia.startOfDay()}, {"p_listar_gta_serie", 0.0}},
          {"EMPRESA", "CODIGO_EMPRESA", "LINHA_PRODUCAO", "P_DATA_ABATE", "SEQUENCIA_QUEBRA", "SEQUENCIA", "CURRAL",
           "DATA_CHEGADA", "PECUARISTA", "PROPRIEDADE", "CIDADE", "QUANTIDADE_BOI", "QUANTIDADE_VACA",
           "QUANTIDADE_TOTAL", "SIGLA", "GTA", "QTDE_MOTIVO_NC", "USUARIO", "INDICE_SEQUENCIA", "SIF",
           "PRIORIDADE"}}},
        {"report: keyed IN-list insert",
         {{{"CHAVE", 4}, {"HABILITACAO", QStringLiteral("UE")}, {"QTDE", 3.0}}, {}}},
        {"report: emission-date parameter", {{{"CODIGO_EMPRESA", 1.0}}, {"DATA_EMISSAO_RELATORIO"}}},
        {"report: Habilitações legend", {{}, {"PRIORIDADE", "SIGLA", "DESCRICAO", "QTDE"}}},
        {"report: Motivos de Desclassificação legend",
         {{{"DATA_ABATE", kDia.startOfDay()}, {"id_linha_producao", linha}}, {"MOTIVO", "DESCRICAO", "QTDE"}}},
        {"lookup: single selection, opened", {{}, {"SIGLA", "DESCRICAO"}}},
        {"lookup: single selection, searched", {{{"VALOR_PESQUISA", QStringLiteral("%A%")}}, {"SIGLA", "DESCRICAO"}}},
        {"lookup: multiple selection, opened", {{}, {"SIGLA", "DESCRICAO"}}},
    };
}

} // namespace

// Every statement the module sends, from the one list the statement listing prints, runs
// on the stand-in with the session set up as the host sets it up, and returns the
// columns the module reads.
class tst_ModuleStatements : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RuntimeSettings m_settings;

private slots:
    void initTestCase()
    {
        hostdb::DemoDayOptions options;
        options.date = kDia;
        options.lots = hostdb::demo::kSpecialLots;
        const hostdb::DemoAccess a = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        m_settings.roleName = a.roleName;
        m_settings.rolePassword = a.rolePassword;
        module::load();
        module::dbSync(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=1\n"
                                      "ROLE NAME=%4\nROLE PASSWORD=%5")
                           .arg(a.serverName, a.userName, a.password, a.roleName, a.rolePassword)
                           .toUtf8());
    }
    void cleanupTestCase() { module::libExit(); }

    void everyListedStatementHasItsCase()
    {
        QStringList listed;
        for (const module::ModuleStatement& s : module::moduleStatements(m_settings))
            listed << s.name;
        QStringList known = casos().keys();
        known.sort();
        QStringList sorted = listed;
        sorted.sort();
        QCOMPARE(sorted, known);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
    }

    void runs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("bindNames");
        QTest::addColumn<Binds>("binds");
        QTest::addColumn<QStringList>("columns");
        const QHash<QString, Caso> known = casos();
        for (const module::ModuleStatement& s : module::moduleStatements(m_settings)) {
            const Caso caso = known.value(s.name);
            QTest::newRow(qPrintable(s.name)) << s.lines << s.binds << caso.binds << caso.columns;
        }
    }
    void runs()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, bindNames);
        QFETCH(Binds, binds);
        QFETCH(QStringList, columns);
        data::Query query(Global_Library->DBXConnection);
        query.setSql(lines);
        QStringList given;
        for (const auto& [name, value] : binds) {
            query.params().byName(name).setValue(value);
            given << name.toUpper();
        }
        // Every bind the statement names gets a value, whatever their order.
        given.sort();
        bindNames.sort();
        QCOMPARE(given, bindNames);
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
