#include "platform/data/ServerName.h"

#include <QTest>

using r01::data::ServerName;

class tst_ServerName : public QObject {
    Q_OBJECT
private slots:
    void hidesWhatReadsLikeAPassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain name changed") << "PLANTA01" << "PLANTA01";
        QTest::newRow("swallowed PASSWORD line shown") << "PLANTA01 PASSWORD=s3cret" << "PLANTA01 PASSWORD=***";
        QTest::newRow("swallowed pwd with blanks shown") << "db;pwd =s3cret" << "db;pwd =***";
        QTest::newRow("user/password@db shown") << "orvek/s3cret@PLANTA01" << "orvek/***@PLANTA01";
        QTest::newRow("easy connect path changed") << "host:1521/SERVICO" << "host:1521/SERVICO";
    }
    void hidesWhatReadsLikeAPassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(ServerName::shown(name), shown);
    }
};

QTEST_APPLESS_MAIN(tst_ServerName)
#include "tst_ServerName.moc"
