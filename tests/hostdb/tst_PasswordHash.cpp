#include "hostdb/PasswordHash.h"

#include <QTest>

using r01::hostdb::PasswordHash;

class TestPasswordHash : public QObject {
    Q_OBJECT
private slots:
    void derivesKnownKeys_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("keyHex");
        // RFC 7914 vector: two blocks, so a wrong block index shows in the second half.
        QTest::newRow("two blocks, one iteration") << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("iterations xor-ed, not just chained") << QByteArray("password") << QByteArray("salt") << 2
            << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("key cut inside the second block") << QByteArray("senha") << QByteArray("sal") << 1000
            << QByteArray("a0c40ca97663b9f2696261f28b3d7cc97838ddb15860d22b039e24d69dcca7aba572818903d2d5a0");
    }
    void derivesKnownKeys()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, keyHex);
        QCOMPARE(PasswordHash::pbkdf2(password, salt, iterations, int(keyHex.size() / 2)).toHex(), keyHex);
    }

    void storesNoPasswordAndSaltsEachHash()
    {
        const QString a = PasswordHash::make(QStringLiteral("Segredo#1"));
        const QString b = PasswordHash::make(QStringLiteral("Segredo#1"));
        QVERIFY(a != b);
        QVERIFY(!a.contains(QStringLiteral("Segredo")));
        QVERIFY(PasswordHash::verify(QStringLiteral("Segredo#1"), a));
        QVERIFY(PasswordHash::verify(QStringLiteral("Segredo#1"), b));
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        const QString good = PasswordHash::make(QStringLiteral("certa"));
        QTest::newRow("wrong password") << QStringLiteral("errada") << good;
        QTest::newRow("case matters") << QStringLiteral("CERTA") << good;
        QTest::newRow("empty password") << QString() << good;
        QTest::newRow("plain text stored") << QStringLiteral("certa") << QStringLiteral("certa");
        QTest::newRow("other scheme") << QStringLiteral("certa") << QString(good).replace(QStringLiteral("pbkdf2"), QStringLiteral("md5"));
        QTest::newRow("zero iterations") << QStringLiteral("certa") << QStringLiteral("pbkdf2-sha256$0$c2FsdA==$AAAA");
        QTest::newRow("empty key") << QStringLiteral("certa") << QStringLiteral("pbkdf2-sha256$10$c2FsdA==$");
    }
    void refuses()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(!PasswordHash::verify(password, stored));
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_PasswordHash.moc"
