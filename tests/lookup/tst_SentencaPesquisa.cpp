#include "lookup/SentencaPesquisa.h"
#include "platform/core/Error.h"

#include <QTest>

using r01::lookup::Caixa;
using r01::lookup::SentencaPesquisa;

class tst_SentencaPesquisa : public QObject {
    Q_OBJECT

private slots:
    void predicado_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("comparacao");
        QTest::addColumn<QString>("vinculado");
        QTest::newRow("contendo wraps the value in both wildcards")
            << "Contendo" << "boi" << "LIKE :VALOR_PESQUISA" << "%boi%";
        QTest::newRow("iniciado wildcard only after") << "Iniciado" << "boi" << "LIKE :VALOR_PESQUISA" << "boi%";
        QTest::newRow("finalizado wildcard only before") << "Finalizado" << "boi" << "LIKE :VALOR_PESQUISA" << "%boi";
        QTest::newRow("comparison operator written as chosen") << "<=" << "10" << "<= :VALOR_PESQUISA" << "10";
        QTest::newRow("no operator chosen") << "" << "10" << " :VALOR_PESQUISA" << "10";
        QTest::newRow("blanks and control characters stripped at the ends only")
            << "=" << " \t\r\n a b\x01" << "= :VALOR_PESQUISA" << "a b";
        QTest::newRow("typed wildcards keep their meaning") << "Contendo" << "5%_x" << "LIKE :VALOR_PESQUISA"
                                                            << "%5%_x%";
        QTest::newRow("statement text stays in the value")
            << "=" << "x' OR 1=1 --" << "= :VALOR_PESQUISA" << "x' OR 1=1 --";
    }

    void predicado()
    {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        const auto p = SentencaPesquisa::predicado(operador, valor);
        QTEST(p.comparacao, "comparacao");
        QTEST(p.valor, "vinculado");
    }

    void predicadoRefusesAnOperatorOutsideTheBox()
    {
        QVERIFY_THROWS_EXCEPTION(r01::Error, SentencaPesquisa::predicado(QStringLiteral("= 1 OR 1 ="), {}));
    }

    void dobraCaixa_data()
    {
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dobrado");
        QTest::newRow("accented letters folded up") << int(Caixa::Maiusculas) << "ação é" << "AÇÃO É";
        QTest::newRow("accented letters folded down") << int(Caixa::Minusculas) << "AÇÃO É" << "ação é";
        QTest::newRow("one character stays one character") << int(Caixa::Maiusculas) << "ß" << "ß";
        QTest::newRow("identical keeps the text") << int(Caixa::Identico) << "AçÃo" << "AçÃo";
    }

    void dobraCaixa()
    {
        QFETCH(int, caixa);
        QFETCH(QString, texto);
        QTEST(SentencaPesquisa::dobraCaixa(texto, Caixa(caixa)), "dobrado");
    }

    void editsFindTheMarkersWhateverTheOtherLeft_data()
    {
        const QString base = QStringLiteral("SELECT A FROM T /* Clausula WHERE */");
        QTest::addColumn<QStringList>("inicio");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("condition then order keeps the condition")
            << SentencaPesquisa::envolve(QStringLiteral("SELECT A FROM T"), {})
            << QStringList{"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */", "WHERE \"A\" = :V",
                           "/* Clausula ORDER BY */", "ORDER BY \"A\"\"B\""};
        QTest::newRow("a marker inside the caller's statement is not the last one")
            << SentencaPesquisa::envolve(base, QStringLiteral("  B "))
            << QStringList{"SELECT * FROM (", base, ")", "/* Clausula WHERE */", "WHERE \"A\" = :V",
                           "/* Clausula ORDER BY */", "ORDER BY \"A\"\"B\""};
    }

    void editsFindTheMarkersWhateverTheOtherLeft()
    {
        QFETCH(QStringList, inicio);
        QStringList linhas = inicio;
        SentencaPesquisa::colocaCondicao(linhas, QStringLiteral("WHERE \"A\" = :OLD"));
        SentencaPesquisa::colocaOrdem(linhas, QStringLiteral("X"));
        SentencaPesquisa::colocaCondicao(linhas, QStringLiteral("WHERE \"A\" = :V"));
        SentencaPesquisa::colocaOrdem(linhas, QStringLiteral("A\"B"));
        QTEST(linhas, "esperado");
    }

    void orderFieldTrimmedAndQuoted()
    {
        QCOMPARE(SentencaPesquisa::envolve(QStringLiteral("SELECT 1 X FROM DUAL"), QStringLiteral("  X ")).last(),
                 QStringLiteral("ORDER BY \"X\""));
        QCOMPARE(SentencaPesquisa::envolve(QStringLiteral("SELECT 1 X FROM DUAL"), {}).size(), 5);
    }
};

QTEST_APPLESS_MAIN(tst_SentencaPesquisa)
#include "tst_SentencaPesquisa.moc"
