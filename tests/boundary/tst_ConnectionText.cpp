#include "boundary/ConnectionText.h"

#include <QTest>

using r01::ConnectionText;

class tst_ConnectionText : public QObject {
    Q_OBJECT
private slots:
    void value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "SERVER NAME=db\nUSER NAME=ana" << "USER NAME" << "ana";
        QTest::newRow("name matched without case") << "user name=ana" << "USER NAME" << "ana";
        QTest::newRow("blank before = is part of the name")
            << "USER NAME =ana" << "USER NAME" << "";
        QTest::newRow("trailing blank of a value kept") << "PASSWORD=s3 " << "PASSWORD" << "s3 ";
        QTest::newRow("value keeps later =") << "PASSWORD=a=b=c" << "PASSWORD" << "a=b=c";
        QTest::newRow("first match wins") << "USER NAME=a\r\nUSER NAME=b" << "USER NAME" << "a";
        QTest::newRow("CR alone ends a line") << "X=1\rUSER NAME=cr" << "USER NAME" << "cr";
        QTest::newRow("CR LF ends a line") << "X=1\r\nUSER NAME=crlf" << "USER NAME" << "crlf";
        QTest::newRow("line without = never matches") << "USER NAME\nUSER NAME=z" << "USER NAME" << "z";
        QTest::newRow("absent key is empty") << "SERVER NAME=db" << "DEFAULT COMPANY" << "";
        QTest::newRow("empty value") << "DEFAULT COMPANY=" << "DEFAULT COMPANY" << "";
    }
    void value()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(ConnectionText(text).value(key), expected);
    }
    void containsTellsEmptyFromAbsent()
    {
        const ConnectionText text(QStringLiteral("DEFAULT COMPANY="));
        QVERIFY(text.contains(QStringLiteral("default company")));
        QVERIFY(!text.contains(QStringLiteral("PASSWORD")));
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionText)
#include "tst_ConnectionText.moc"
