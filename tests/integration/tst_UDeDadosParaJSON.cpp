#include "integration/UDeDadosParaJSON.h"

#include <QTest>

class tst_UDeDadosParaJSON : public QObject {
    Q_OBJECT
private slots:
    void init() { UDeDadosParaJSON::Initialization(); }
    void cleanup() { UDeDadosParaJSON::Finalization(); }

    void tablesHaveTheirEntries_data()
    {
        QTest::addColumn<TMapaDeDados**>("mapa");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastColumn");
        QTest::addColumn<QString>("lastApi");
        QTest::newRow("EscalaAbate") << &MapaEscalaAbate << 36 << "NUMERO_MONITORAMENTO_TAC" << "id_monitoramento";
        QTest::newRow("NotaFiscalProdutor") << &MapaNotaFiscalProdutor << 3 << "SERIE" << "serie";
        QTest::newRow("RegistroAbate") << &MapaRegistroAbate << 23 << "cod_barra_ind" << "in_cod_barra_ind";
        QTest::newRow("PesoCarcacaLote") << &MapaPesoCarcacaLote << 5 << "ID_LOTE_ECOTRACE" << "in_nr_lote_abate";
        QTest::newRow("PesoCarcaca stops before the lot") << &MapaPesoCarcaca << 4 << "PESO" << "in_peso";
        QTest::newRow("CarcacaLote skips the weight") << &MapaCarcacaLote << 4 << "ID_LOTE_ECOTRACE" << "in_nr_lote_abate";
        QTest::newRow("FornecedorLote") << &MapaFornecedorLote << 8 << "id_escala_abate" << "v_nr_escala_abate";
        QTest::newRow("LadoCarcaca") << &MapaLadoCarcaca << 4 << "nr_lado" << "in_nr_lado";
    }
    void tablesHaveTheirEntries()
    {
        QFETCH(TMapaDeDados**, mapa);
        QFETCH(int, count);
        QFETCH(QString, lastColumn);
        QFETCH(QString, lastApi);
        QVERIFY(*mapa);
        QCOMPARE((*mapa)->Count(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE((*mapa)->Key(i), (*mapa)->Mapping(i)->NomeColunaDataSet());
        QCOMPARE((*mapa)->Mapping(count - 1)->NomeColunaDataSet(), lastColumn);
        QCOMPARE((*mapa)->Mapping(count - 1)->NomeColunaAPI(), lastApi);
    }

    void blankKeysKeepTheirOrderAndLookupFindsTheFirst()
    {
        QStringList blankFields;
        for (int i = 0; i < MapaEscalaAbate->Count(); ++i)
            if (MapaEscalaAbate->Key(i) == QLatin1String(" "))
                blankFields << MapaEscalaAbate->Mapping(i)->NomeColunaAPI();
        QCOMPARE(blankFields, QStringList({"faz_num_lar_lau", "faz_num_licenca_ambiental",
                                           "faz_num_licenca_operacao", "faz_num_sisbov",
                                           "dt_alteracao_escala"}));
        QCOMPARE(MapaEscalaAbate->Mapping(MapaEscalaAbate->IndexOf(" "))->NomeColunaAPI(),
                 QStringLiteral("faz_num_lar_lau"));
    }

    void keysCompareWithoutCase()
    {
        const int i = MapaPesoCarcacaLote->IndexOf(QStringLiteral("data_abate"));
        QCOMPARE(i, 0);
        QCOMPARE(MapaPesoCarcacaLote->Mapping(i)->TipoDoCampoJSON(), TJSONTipoCampo::tpDate);
        QCOMPARE(MapaPesoCarcacaLote->IndexOf(QStringLiteral("nao_existe")), -1);
    }

    void secondInitialisationBuildsNothingAndUnloadFreesAll()
    {
        const int alive = TDeDadosParaJSON::InstanciasVivas();
        TMapaDeDados* const first = MapaEscalaAbate;
        UDeDadosParaJSON::Initialization();
        QCOMPARE(MapaEscalaAbate, first);
        QCOMPARE(TDeDadosParaJSON::InstanciasVivas(), alive);
        QCOMPARE(alive, 36 + 3 + 23 + 5 + 4 + 4 + 8 + 4);

        UDeDadosParaJSON::Finalization();
        QCOMPARE(TDeDadosParaJSON::InstanciasVivas(), 0);
        QVERIFY(!MapaEscalaAbate && !MapaLadoCarcaca);
    }
};

QTEST_GUILESS_MAIN(tst_UDeDadosParaJSON)
#include "tst_UDeDadosParaJSON.moc"
