#include "datamodule/ConnectionText.h"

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
    void hostBytes()
    {
        const ConnectionText accented = ConnectionText::fromLocal8Bit("USER NAME=jo\xc3\xa3o\nPASSWORD=a\xc3\xa7\xc3\xa3o=");
        QCOMPARE(accented.value(QStringLiteral("USER NAME")), QStringLiteral("jo\u00e3o"));
        QCOMPARE(accented.value(QStringLiteral("PASSWORD")), QStringLiteral("a\u00e7\u00e3o="));

        const QByteArray huge = "SERVER NAME=" + QByteArray(4 << 20, 'x') + "\nUSER NAME=u";
        const ConnectionText large = ConnectionText::fromLocal8Bit(huge);
        QCOMPARE(large.value(QStringLiteral("SERVER NAME")).size(), qsizetype(4 << 20));
        QCOMPARE(large.value(QStringLiteral("USER NAME")), QStringLiteral("u"));
        QVERIFY(!ConnectionText::fromLocal8Bit(QByteArray()).contains(QStringLiteral("USER NAME")));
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
