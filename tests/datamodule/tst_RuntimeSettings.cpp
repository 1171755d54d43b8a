#include "datamodule/ConnectionText.h"
#include "datamodule/RuntimeSettings.h"
#include "platform/core/Error.h"

#include <QTest>

using namespace r01;

class tst_RuntimeSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        for (const char* name : {"R01_ROLE_NAME", "R01_ROLE_PASSWORD", "R01_PDV_USER_NAME", "R01_PDV_PASSWORD"})
            qunsetenv(name);
    }

    void connectionTextWinsOverEnvironment()
    {
        qputenv("R01_ROLE_PASSWORD", "from-env");
        qputenv("R01_ROLE_NAME", "ENV_ROLE");
        const auto s = RuntimeSettings::from(ConnectionText(QStringLiteral("ROLE PASSWORD=from-text")));
        QCOMPARE(s.rolePassword, QStringLiteral("from-text"));
        QCOMPARE(s.roleName, QStringLiteral("ENV_ROLE"));
    }

    void usualValuesWhenUnset()
    {
        const auto s = RuntimeSettings::from(ConnectionText(QString()));
        QCOMPARE(s.roleName, QStringLiteral("ORVEK_USER"));
        QCOMPARE(s.pdvUserName, QStringLiteral("ORVEK$PDV"));
        QVERIFY(s.rolePassword.isEmpty());
    }

    void roleStatementUpperCasesTheRoleAndQuotesThePassword_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sent");
        QTest::newRow("usual name") << "ORVEK_USER" << "ORVEK_USER";
        QTest::newRow("lower case sent as Oracle folds it") << "orvek_user" << "ORVEK_USER";
        QTest::newRow("dollar and hash kept") << "Orvek$Pdv#2" << "ORVEK$PDV#2";
        QTest::newRow("30 characters") << QString(30, u'R') << QString(30, u'R');
    }
    void roleStatementUpperCasesTheRoleAndQuotesThePassword()
    {
        QFETCH(QString, role);
        QFETCH(QString, sent);
        RuntimeSettings s;
        s.roleName = role;
        s.rolePassword = QStringLiteral("p@ss word; DROP");
        QCOMPARE(s.roleStatement(), QStringLiteral("SET ROLE %1 IDENTIFIED BY \"p@ss word; DROP\"").arg(sent));
    }

    void unusableValuesRefusedWithoutShowingThem_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("settingNamed");
        QTest::newRow("missing password") << "ORVEK_USER" << "" << "ROLE PASSWORD";
        QTest::newRow("quote in password") << "ORVEK_USER" << "se\"cret" << "ROLE PASSWORD";
        QTest::newRow("newline in password") << "ORVEK_USER" << "se\ncret" << "ROLE PASSWORD";
        QTest::newRow("quote in role") << "R\"X" << "secret" << "ROLE NAME";
        QTest::newRow("missing role") << "" << "secret" << "ROLE NAME";
        QTest::newRow("role starting with a digit") << "1ORVEK" << "secret" << "ROLE NAME";
        QTest::newRow("blank in role") << "ORVEK USER" << "secret" << "ROLE NAME";
        QTest::newRow("role of 31 characters") << QString(31, u'R') << "secret" << "ROLE NAME";
        QTest::newRow("accented role") << "PAPÉL" << "secret" << "ROLE NAME";
    }
    void unusableValuesRefusedWithoutShowingThem()
    {
        QFETCH(QString, role);
        QFETCH(QString, password);
        QFETCH(QString, settingNamed);
        RuntimeSettings s;
        s.roleName = role;
        s.rolePassword = password;
        try {
            s.roleStatement();
            QFAIL("accepted");
        } catch (const Error& e) {
            QVERIFY(e.text().contains(settingNamed));
            if (!password.isEmpty())
                QVERIFY(!e.text().contains(password));
        }
    }
};

QTEST_GUILESS_MAIN(tst_RuntimeSettings)
#include "tst_RuntimeSettings.moc"
