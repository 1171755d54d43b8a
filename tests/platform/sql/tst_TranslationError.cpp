#include "platform/sql/TranslationError.h"

#include <QTest>

using namespace r01;
using namespace r01::sql;

class tst_TranslationError : public QObject {
    Q_OBJECT
private slots:
    void messageShowsCodePlaceLineAndCaret()
    {
        const QString statement = QStringLiteral("SELECT a\n  FROM t\n WHERE foo(1) = 2");
        const TranslationError e(DatabaseError::Category::UnknownObject, 904, QStringLiteral("\"FOO\": invalid identifier"),
                                 statement, 3, 8);
        QCOMPARE(e.text(), QStringLiteral("ORA-00904: \"FOO\": invalid identifier at line 3, column 8\n"
                                          " WHERE foo(1) = 2\n"
                                          "       ^"));
        QCOMPARE(e.code(), 904);
        QCOMPARE(e.codeKind(), DatabaseError::CodeKind::Oracle);
        QCOMPARE(e.category(), DatabaseError::Category::UnknownObject);
        QCOMPARE(e.statement(), statement);
        QCOMPARE(e.line(), 3);
        QCOMPARE(e.column(), 8);
        QCOMPARE(e.snippet(), QStringLiteral(" WHERE foo(1) = 2\n       ^"));
    }

    void caretFollowsTabsAndIgnoresCarriageReturn()
    {
        const TranslationError e(DatabaseError::Category::Syntax, 936, QStringLiteral("missing expression"),
                                 QStringLiteral("SELECT\r\n\t\tx +\r\n"), 2, 5);
        QCOMPARE(e.snippet(), QStringLiteral("\t\tx +\n\t\t  ^"));
    }

    // A statement of one line of a megabyte: the message shows the part around the
    // place, cut where it is cut, with the caret still under the place.
    void longLineIsCutAroundThePlace_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("snippet");
        const QString dots = QStringLiteral("...");
        QTest::newRow("whole line echoed from the middle")
            << 500001 << dots + QString(60, u'a') + QString(60, u'b') + dots + u'\n' + QString(63, u' ') + u'^';
        QTest::newRow("near the start, cut on the right only") << 3 << QString(62, u'a') + dots + QStringLiteral("\n  ^");
        QTest::newRow("at the end, cut on the left only")
            << 1000001 << dots + QString(60, u'b') + u'\n' + QString(63, u' ') + u'^';
    }
    void longLineIsCutAroundThePlace()
    {
        QFETCH(int, column);
        QFETCH(QString, snippet);
        const QString statement = QString(500000, u'a') + QString(500000, u'b');
        const TranslationError e(DatabaseError::Category::Syntax, 911, QStringLiteral("invalid character"), statement, 1, column);
        QCOMPARE(e.snippet(), snippet);
        QVERIFY(e.text().size() < 300);
        QCOMPARE(e.statement(), statement);
    }

    void isADatabaseError()
    {
        try {
            throw TranslationError(DatabaseError::Category::Syntax, 911, QStringLiteral("invalid character"),
                                   QStringLiteral("select 1 from dual;"), 1, 19);
        } catch (const DatabaseError& e) {
            QVERIFY(e.message().startsWith(QStringLiteral("ORA-00911: invalid character at line 1, column 19\n")));
            return;
        }
        QFAIL("not caught as DatabaseError");
    }
};

QTEST_GUILESS_MAIN(tst_TranslationError)
#include "tst_TranslationError.moc"
