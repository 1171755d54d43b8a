#include "hostdb/SqliteWriter.h"
#include "hostdb/StandIn.h"
#include "hostdb/StandInFiles.h"
#include "platform/core/Error.h"
#include "support/StandInFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace support;
using r01::hostdb::standInCatalogue;
using r01::DatabaseError;

// Users ANA (company 1) and BRUNO (companies 1 and 2), role ORVEK_USER.
class TestSessionObjects : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString m_dir;

private slots:
    void initTestCase()
    {
        m_dir = m_tmp.path();
        auto writer = r01::hostdb::createStandInFiles(m_dir);
        r01::hostdb::addUser(*writer, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), {1});
        r01::hostdb::addUser(*writer, QStringLiteral("BRUNO"), QStringLiteral("Senha-Bruno2"), {1, 2});
        r01::hostdb::addRole(*writer, QStringLiteral("ORVEK_USER"), QStringLiteral("Papel-3"));
        writer->exec(QStringLiteral("COMMIT"));
    }

    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << QStringLiteral("ANA") << QStringLiteral("Senha-Ana1") << true;
        QTest::newRow("user name in lower case") << QStringLiteral("ana") << QStringLiteral("Senha-Ana1") << true;
        QTest::newRow("wrong password") << QStringLiteral("ANA") << QStringLiteral("Senha-Errada9") << false;
        QTest::newRow("password case differs") << QStringLiteral("ANA") << QStringLiteral("senha-ana1") << false;
        QTest::newRow("another user's password") << QStringLiteral("ANA") << QStringLiteral("Senha-Bruno2") << false;
        QTest::newRow("unknown user") << QStringLiteral("CARLA") << QStringLiteral("Senha-Ana1") << false;
        QTest::newRow("empty password") << QStringLiteral("ANA") << QString() << false;
    }
    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        try {
            auto connection = logIn(m_dir, user, password, standInCatalogue());
            QVERIFY(accepted);
            QCOMPARE(scalar(*connection, QStringLiteral("SELECT USER V FROM DUAL")).toString(), user.toUpper());
        } catch (const DatabaseError& e) {
            QVERIFY2(!accepted, qPrintable(e.text()));
            QCOMPARE(e.category(), DatabaseError::Category::Authentication);
            QVERIFY(e.text().startsWith(QStringLiteral("ORA-01017")));
            if (!password.isEmpty())
                QVERIFY(!e.text().contains(password) && !e.statement().contains(password));
        }
    }

    void refusesWhatIsNoStandIn_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing directory") << QStringLiteral("remove") << QString();
        QTest::newRow("no version marker") << QStringLiteral("DROP TABLE STAND_IN") << QStringLiteral("not a stand-in database");
        QTest::newRow("empty version marker") << QStringLiteral("DELETE FROM STAND_IN") << QStringLiteral("not a stand-in database");
        QTest::newRow("another version") << QStringLiteral("UPDATE STAND_IN SET VERSAO = 99") << QStringLiteral("not a stand-in database");
    }
    void refusesWhatIsNoStandIn()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir other;
        for (const QString& name : QDir(m_dir).entryList({QStringLiteral("*.db")}))
            QVERIFY(QFile::copy(QDir(m_dir).filePath(name), other.filePath(name)));
        if (damage == QLatin1String("remove"))
            QVERIFY(other.remove());
        else
            r01::hostdb::SqliteWriter(other.filePath(QStringLiteral("server.db"))).exec(damage);
        try {
            logIn(other.path(), QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
            QFAIL("connected to something that is no stand-in database");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.category(), DatabaseError::Category::Connection);
            QVERIFY2(e.text().contains(message), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QStringLiteral("Senha-Ana1")));
        }
    }

    void setRole_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<int>("code");
        QTest::newRow("right password") << QStringLiteral("SET ROLE ORVEK_USER IDENTIFIED BY \"Papel-3\"") << QString() << 0;
        QTest::newRow("role name in lower case") << QStringLiteral("SET ROLE orvek_user IDENTIFIED BY \"Papel-3\"") << QString() << 0;
        QTest::newRow("quoted role name in lower case is another role")
            << QStringLiteral("SET ROLE \"orvek_user\" IDENTIFIED BY \"Papel-3\"") << QStringLiteral("Papel-3") << 1919;
        QTest::newRow("wrong password") << QStringLiteral("SET ROLE ORVEK_USER IDENTIFIED BY Errada77") << QStringLiteral("Errada77") << 1979;
        QTest::newRow("unknown role") << QStringLiteral("SET ROLE ORVEK_ADMIN IDENTIFIED BY \"Papel-3\"") << QStringLiteral("Papel-3") << 1919;
    }
    void setRole()
    {
        QFETCH(QString, statement);
        QFETCH(QString, secret);
        QFETCH(int, code);
        auto connection = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        try {
            exec(*connection, statement);
            QCOMPARE(code, 0);
        } catch (const DatabaseError& e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.category(), DatabaseError::Category::Authentication);
            QVERIFY(!e.text().contains(secret) && !e.statement().contains(secret));
        }
    }

    void companyIsSessionState()
    {
        auto ana = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        auto bruno = logIn(m_dir, QStringLiteral("BRUNO"), QStringLiteral("Senha-Bruno2"), standInCatalogue());
        const QString get = QStringLiteral("SELECT ORVEK.PKG_ORVEK.GET_EMPRESA V FROM DUAL");
        const QString set = QStringLiteral("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:P0); END;");
        QVERIFY(scalar(*ana, get).isNull());

        exec(*ana, set, {1.0});
        exec(*bruno, set, {2.0});
        QCOMPARE(scalar(*ana, get).toInt(), 1);
        QCOMPARE(scalar(*bruno, get).toInt(), 2);

        // A company the user may not see is refused and the current one stays.
        try {
            exec(*ana, set, {2.0});
            QFAIL("ANA switched to company 2");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.code(), 20001);
            QVERIFY(e.text().startsWith(QStringLiteral("ORA-20001")));
        }
        QCOMPARE(scalar(*ana, get).toInt(), 1);

        // 0 is what a connection without a default company sends.
        exec(*ana, set, {0.0});
        QCOMPARE(scalar(*ana, get).toInt(), 0);

        // A new session starts without a company.
        auto again = logIn(m_dir, QStringLiteral("BRUNO"), QStringLiteral("Senha-Bruno2"), standInCatalogue());
        QVERIFY(scalar(*again, get).isNull());
    }

    // The server's users, password hashes and grants are its own: a session may not read or
    // write them, while the server objects that check logins and grants still do.
    void securityTablesAreTheServers_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("granting oneself a company")
            << QStringLiteral("INSERT INTO USUARIO_EMPRESA (NOME_USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 2)");
        QTest::newRow("granting through the schema's own name")
            << QStringLiteral("INSERT INTO main.USUARIO_EMPRESA (NOME_USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 2)");
        QTest::newRow("taking another user's password hash")
            << QStringLiteral("UPDATE USUARIO SET SENHA_HASH = (SELECT SENHA_HASH FROM USUARIO WHERE NOME = 'BRUNO') "
                              "WHERE NOME = 'ANA'");
        QTest::newRow("reading the password hashes") << QStringLiteral("SELECT SENHA_HASH FROM USUARIO");
        QTest::newRow("probing a role's hash in a subquery")
            << QStringLiteral("SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM PAPEL WHERE SENHA_HASH LIKE 'a%')");
        QTest::newRow("dropping a role") << QStringLiteral("DELETE FROM PAPEL");
        QTest::newRow("dropping the marker") << QStringLiteral("DELETE FROM STAND_IN");
        QTest::newRow("counting the users reads no column") << QStringLiteral("SELECT COUNT(*) FROM USUARIO");
        QTest::newRow("counting a user's grants in a subquery")
            << QStringLiteral("SELECT (SELECT COUNT(*) FROM usuario_empresa) N FROM DUAL");
        QTest::newRow("probing for a role by its row alone")
            << QStringLiteral("SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM PAPEL)");
    }
    void securityTablesAreTheServers()
    {
        QFETCH(QString, statement);
        auto ana = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, exec(*ana, statement));
        QCOMPARE(scalar(*ana, QStringLiteral("SELECT ORVEK.PERMISSAO_EMPRESA(2) V FROM DUAL")).toInt(), 0);
        logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        logIn(m_dir, QStringLiteral("BRUNO"), QStringLiteral("Senha-Bruno2"), standInCatalogue());
        exec(*ana, QStringLiteral("SET ROLE ORVEK_USER IDENTIFIED BY \"Papel-3\""));
    }

    void plantTablesStayWritable()
    {
        auto ana = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        exec(*ana, QStringLiteral("INSERT INTO ORVEK_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
                                  "ATIVA, TIPO_PROCESSO) VALUES (900, 1, 'Linha de teste', 1, 'B')"));
        QCOMPARE(scalar(*ana, QStringLiteral("SELECT DESCRICAO FROM ORVEK_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = 900"))
                     .toString(),
                 QStringLiteral("Linha de teste"));
        exec(*ana, QStringLiteral("DELETE FROM ORVEK_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = 900"));
    }

    void companyMustBeAWholeNumber_data()
    {
        QTest::addColumn<double>("company");
        QTest::newRow("NaN was cast into a company") << qQNaN();
        QTest::newRow("infinity") << qInf();
        QTest::newRow("minus infinity") << -qInf();
        QTest::newRow("a fraction of a granted company") << 1.5;
        QTest::newRow("beyond 64 bits") << 1e300;
    }
    void companyMustBeAWholeNumber()
    {
        QFETCH(double, company);
        auto ana = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        exec(*ana, QStringLiteral("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:P0); END;"), {1.0});
        try {
            exec(*ana, QStringLiteral("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:P0); END;"), {company});
            QFAIL("an invalid company code was taken");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.code(), 20001);
            QVERIFY2(e.text().contains(QStringLiteral("código de empresa inválido")), qPrintable(e.text()));
        }
        QCOMPARE(scalar(*ana, QStringLiteral("SELECT ORVEK.PKG_ORVEK.GET_EMPRESA V FROM DUAL")).toInt(), 1);
    }

    void permission_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QVariant>("company");
        QTest::addColumn<int>("allowed");
        QTest::newRow("granted company") << QStringLiteral("ANA") << QStringLiteral("Senha-Ana1") << QVariant(1.0) << 1;
        QTest::newRow("company of another user") << QStringLiteral("ANA") << QStringLiteral("Senha-Ana1") << QVariant(2.0) << 0;
        QTest::newRow("second grant") << QStringLiteral("BRUNO") << QStringLiteral("Senha-Bruno2") << QVariant(2.0) << 1;
        QTest::newRow("unknown company") << QStringLiteral("BRUNO") << QStringLiteral("Senha-Bruno2") << QVariant(9.0) << 0;
        QTest::newRow("null company") << QStringLiteral("BRUNO") << QStringLiteral("Senha-Bruno2") << QVariant() << 0;
    }
    void permission()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QVariant, company);
        QFETCH(int, allowed);
        auto connection = logIn(m_dir, user, password, standInCatalogue());
        const QString sql = company.isNull() ? QStringLiteral("SELECT ORVEK.PERMISSAO_EMPRESA(NULL) V FROM DUAL")
                                             : QStringLiteral("SELECT ORVEK.PERMISSAO_EMPRESA(:P0) V FROM DUAL");
        QCOMPARE(scalar(*connection, sql, company.isNull() ? QVariantList{} : QVariantList{company}).toInt(), allowed);
    }

    void nlsParametersUseTheDecimalComma()
    {
        auto connection = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        const QString text = QStringLiteral("SELECT 'x' || 2.5 V FROM DUAL");
        QCOMPARE(scalar(*connection, text).toString(), QStringLiteral("x2.5"));
        exec(*connection, QStringLiteral("BEGIN ORVEK.SET_NLS_PARAMETERS; END;"));
        QCOMPARE(scalar(*connection, text).toString(), QStringLiteral("x2,5"));
    }

    void inListRowsArePrivateToTheSession()
    {
        auto first = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        auto second = logIn(m_dir, QStringLiteral("ANA"), QStringLiteral("Senha-Ana1"), standInCatalogue());
        const QString insert = QStringLiteral("INSERT INTO ORVEK.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (:P0, :P1, :P2)");
        const QString count = QStringLiteral("SELECT COUNT(*) V FROM ORVEK.CLAUSULA_IN WHERE CHAVE = :P0");
        exec(*first, insert, {4, QStringLiteral("UE"), 12.0});
        exec(*first, insert, {4, QStringLiteral("UE"), 3.0});
        exec(*first, insert, {7, QStringLiteral("MI"), 1.0});
        exec(*second, insert, {4, QStringLiteral("CHI"), 5.0});

        // Rows stay between statements and are seen by their own session only.
        QCOMPARE(scalar(*first, count, {4}).toInt(), 2);
        QCOMPARE(scalar(*second, count, {4}).toInt(), 1);
        QCOMPARE(scalar(*first, QStringLiteral("SELECT SUM(NUMERO) V FROM ORVEK.CLAUSULA_IN WHERE CHAVE = 4")).toDouble(), 15.0);

        // Deleting one key leaves the other keys.
        exec(*first, QStringLiteral("DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :P0"), {4});
        QCOMPARE(scalar(*first, count, {4}).toInt(), 0);
        QCOMPARE(scalar(*first, count, {7}).toInt(), 1);
        QCOMPARE(scalar(*second, count, {4}).toInt(), 1);

        // They end with the session.
        first->close();
        first->open();
        QCOMPARE(scalar(*first, count, {7}).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionObjects)
#include "tst_SessionObjects.moc"
