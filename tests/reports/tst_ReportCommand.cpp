#include "Command.h"

#include "hostdb/DemoDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// `r01 report` on a demo database, as a user runs it: options, exit codes and files.
class tst_ReportCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_connection;

    QStringList base() const
    {
        return {"--connection", m_connection, "--date", "2026-03-10"};
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray ler(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        r01::hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 20;
        const auto access = r01::hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        m_connection = QDir(access.serverName).filePath("connection.txt");
    }

    void entradaRecusadaSaiCom2_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("linha que não existe") << QStringList{"--line", "999"};
        QTest::newRow("linha de empresa não permitida") << QStringList{"--line", "301"};
        QTest::newRow("linha inativa") << QStringList{"--line", "104"};
        QTest::newRow("linha que não é número") << QStringList{"--line", "abc"};
        QTest::newRow("linha nan passava por permitida") << QStringList{"--line", "nan"};
        QTest::newRow("linha infinita") << QStringList{"--line", "inf"};
        QTest::newRow("linha fracionária") << QStringList{"--line", "101.5"};
        QTest::newRow("data antes de 1900") << QStringList{"--date", "1899-12-31"};
        QTest::newRow("ano de cinco dígitos") << QStringList{"--date", "10000-01-01"};
        QTest::newRow("data malformada") << QStringList{"--date", "10/03/2026"};
        QTest::newRow("data impossível") << QStringList{"--date", "2026-02-30"};
        QTest::newRow("modo de GTA desconhecido") << QStringList{"--gta", "todas"};
        QTest::newRow("extensão desconhecida") << QStringList{"--rows", "linhas.txt"};
        QTest::newRow("argumento solto") << QStringList{"extra"};
    }
    void entradaRecusadaSaiCom2()
    {
        QFETCH(QStringList, args);
        QCOMPARE(r01::cli::runReport(base() + args), 2);
    }

    void falhaDoBancoSaiCom1()
    {
        QFile original(m_connection);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray text = original.readAll();
        text.replace("PASSWORD=", "PASSWORD=x");
        QFile errada(file("errada.txt"));
        QVERIFY(errada.open(QIODevice::WriteOnly));
        errada.write(text);
        errada.close();
        QCOMPARE(r01::cli::runReport({"--connection", errada.fileName()}), 1);
    }

    void escreveLinhasELegendas()
    {
        QCOMPARE(r01::cli::runReport(base() + QStringList{"--line", "101", "--gta", "serie", "--rows", file("l.csv"),
                                                          "--legends", file("g.json")}),
                 0);
        const QList<QByteArray> linhas = ler(file("l.csv")).split('\n');
        QCOMPARE(linhas.first(), QByteArray("EMPRESA,CODIGO_EMPRESA,LINHA_PRODUCAO,P_DATA_ABATE,SEQUENCIA_QUEBRA,"
                                            "SEQUENCIA,CURRAL,DATA_CHEGADA,PECUARISTA,PROPRIEDADE,CIDADE,"
                                            "QUANTIDADE_BOI,QUANTIDADE_VACA,QUANTIDADE_TOTAL,SIGLA,GTA,"
                                            "QTDE_MOTIVO_NC,USUARIO,INDICE_SEQUENCIA,SIF,PRIORIDADE"));
        QVERIFY(linhas.size() > 2);
        QVERIFY(linhas[1].startsWith("1 - "));
        const QJsonObject legendas = QJsonDocument::fromJson(ler(file("g.json"))).object();
        QVERIFY(!legendas.value("habilitacoes").toArray().isEmpty());
        QVERIFY(!legendas.value("motivos").toArray().isEmpty());
        QVERIFY(legendas.value("habilitacoes").toArray().first().toObject().contains("SIGLA"));

        QCOMPARE(r01::cli::runReport(base() + QStringList{"--legends", file("g.csv")}), 0);
        const QList<QByteArray> csv = ler(file("g.csv")).split('\n');
        QCOMPARE(csv.first(), QByteArray("LEGENDA,CODIGO,DESCRICAO,QTDE"));
        QVERIFY(csv[1].startsWith("Habilitações,"));
        QVERIFY(ler(file("g.csv")).contains("\nMotivos de Desclassificação,"));
    }
};

QTEST_MAIN(tst_ReportCommand)
#include "tst_ReportCommand.moc"
