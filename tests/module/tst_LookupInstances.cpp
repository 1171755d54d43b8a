#include "datamodule/U_Global_Library.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "module/Module.h"

#include <QTest>

using namespace r01;

// The lookup dialogs are the module's shared instances: made at load on the data
// module's connection, destroyed by LibExit before the data module.
class tst_LookupInstances : public QObject {
    Q_OBJECT

private slots:
    void madeAtLoadAndDestroyedBeforeTheDataModule()
    {
        for (int vez = 0; vez < 2; ++vez) {
            module::load();
            QVERIFY(lookup::F_PesquisaGlobal7 && lookup::F_PesquisaGlobal7Report);
            QCOMPARE(&lookup::F_PesquisaGlobal7->query.connection(), &Global_Library->DBXConnection);
            QCOMPARE(&lookup::F_PesquisaGlobal7Report->query.connection(), &Global_Library->DBXConnection);

            QStringList ordem;
            auto anota = [&ordem](QObject* objeto, const char* nome, auto variavel) {
                connect(objeto, &QObject::destroyed, [&ordem, nome, variavel] {
                    ordem << QStringLiteral("%1, variable %2").arg(QLatin1String(nome), *variavel ? "set" : "clear");
                });
            };
            anota(lookup::F_PesquisaGlobal7, "F_PesquisaGlobal7", &lookup::F_PesquisaGlobal7);
            anota(lookup::F_PesquisaGlobal7Report, "F_PesquisaGlobal7Report", &lookup::F_PesquisaGlobal7Report);
            anota(Global_Library, "Global_Library", &Global_Library);
            module::libExit();
            QCOMPARE(ordem, (QStringList{"F_PesquisaGlobal7, variable clear", "F_PesquisaGlobal7Report, variable clear",
                                         "Global_Library, variable clear"}));
        }
    }
};

QTEST_MAIN(tst_LookupInstances)
#include "tst_LookupInstances.moc"
