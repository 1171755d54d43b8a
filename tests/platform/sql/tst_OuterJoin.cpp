#include "SqliteFixture.h"

#include "platform/sql/TranslationError.h"

#include <QTest>

using namespace r01::sql;

class tst_OuterJoin : public QObject {
    Q_OBJECT
private slots:
    void rewrites_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("optional table moves behind the preserved one")
            << "select a.x, b.y from u b, t a where a.id = b.id(+)"
            << "SELECT A.X AS \"X\", B.Y AS \"Y\" FROM T A LEFT JOIN U B ON A.ID = B.ID";
        QTest::newRow("constant (+) condition joins the ON, plain conditions stay in WHERE")
            << "select a.x from t a, u b where a.id = b.id(+) and b.ativo(+) = 'S' and a.k = 1 and b.z = 2"
            << "SELECT A.X AS \"X\" FROM T A LEFT JOIN U B ON A.ID = B.ID AND B.ATIVO = 'S' WHERE A.K = 1 AND B.Z = 2";
        QTest::newRow("chain joins in dependency order")
            << "select a.x from w c, u b, t a where a.id = b.id(+) and b.k = c.k(+)"
            << "SELECT A.X AS \"X\" FROM T A LEFT JOIN U B ON A.ID = B.ID LEFT JOIN W C ON B.K = C.K";
        QTest::newRow("star keeps the original table order when tables move")
            << "select * from w c, u b, t a where a.id = b.id(+) and b.k = c.k(+)"
            << "SELECT C.*, B.*, A.* FROM T A LEFT JOIN U B ON A.ID = B.ID LEFT JOIN W C ON B.K = C.K";
        QTest::newRow("star untouched when no table moves")
            << "select * from t a, u b where a.id = b.id(+)"
            << "SELECT * FROM T A LEFT JOIN U B ON A.ID = B.ID";
        QTest::newRow("optional table joined to two preserved tables waits for both")
            << "select 1 from w c, t a, u b where c.x(+) = a.x and c.y(+) = b.y"
            << "SELECT 1 AS \"1\" FROM T A, U B LEFT JOIN W C ON C.X = A.X AND C.Y = B.Y";
        QTest::newRow("unaliased schema tables are named by their table name")
            << "select t.x from orvek.t, orvek.u where t.id = u.id(+)"
            << "SELECT T.X AS \"X\" FROM ORVEK.T LEFT JOIN ORVEK.U ON T.ID = U.ID";
        QTest::newRow("derived table as the optional side")
            << "select r.a from (select a, id from t) r, u b where b.id = r.id(+)"
            << "SELECT R.A AS \"A\" FROM U B LEFT JOIN (SELECT A AS \"A\", ID AS \"ID\" FROM T) R ON B.ID = R.ID";
        QTest::newRow("subquery block joins its own tables only")
            << "select a.x from t a where exists (select 1 from u b, w c where b.id = c.id(+) and b.id = a.id)"
            << "SELECT A.X AS \"X\" FROM T A WHERE EXISTS (SELECT 1 AS \"1\" FROM U B LEFT JOIN W C ON B.ID = C.ID WHERE B.ID = A.ID)";
        QTest::newRow("(+) with nothing to join to only filters")
            << "select a.x from t a where a.k(+) = 1" << "SELECT A.X AS \"X\" FROM T A WHERE A.K = 1";
        QTest::newRow("(+) on a column compared with an expression of the other table")
            << "select 1 from t a, u b where b.id(+) = a.id + 1"
            << "SELECT 1 AS \"1\" FROM T A LEFT JOIN U B ON B.ID = A.ID + 1";
    }
    void rewrites()
    {
        QFETCH(QString, oracle);
        QFETCH(QString, sqlite);
        QCOMPARE(Translator::translate(oracle)->sql, sqlite);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("column");
        QTest::newRow("(+) on both sides") << "select 1 from t a, u b where a.id(+) = b.id(+)" << 1468 << 44;
        QTest::newRow("two tables outer-joined to each other")
            << "select 1 from t a, u b where a.id(+) = b.id and b.k(+) = a.k" << 1416 << 52;
        QTest::newRow("three tables in a cycle")
            << "select 1 from t a, u b, w c where a.id(+) = b.id and b.id(+) = c.id and c.id(+) = a.id" << 1416 << 39;
        QTest::newRow("(+) under OR") << "select 1 from t a, u b where a.id(+) = b.id or a.y = 1" << 1719 << 34;
        QTest::newRow("(+) under OR inside a window clause")
            << "select 1 from t a, u b where a.id(+) = b.id and (b.y = 1 or count(*) over (partition by a.z(+)) = 1)"
            << 1719 << 92;
        QTest::newRow("(+) inside IN") << "select 1 from t a, u b where a.id(+) in (b.id, 2)" << 1719 << 34;
        QTest::newRow("(+) compared with a subquery")
            << "select 1 from t a, u b where a.id(+) = (select max(id) from v)" << 1799 << 34;
        QTest::newRow("(+) mixed with ANSI joins")
            << "select 1 from t a join u b on a.id = b.id where a.k = b.k(+)" << 25156 << 58;
        QTest::newRow("(+) in the select list") << "select a.x(+) from t a, u b" << 30563 << 11;
        QTest::newRow("(+) in GROUP BY") << "select 1 from t a, u b where a.id = b.id group by b.y(+)" << 30563 << 54;
        QTest::newRow("(+) in ORDER BY") << "select a.x from t a, u b where a.id = b.id order by b.y(+)" << 30563 << 56;
        QTest::newRow("unqualified (+) column with two tables") << "select 1 from t a, u b where id(+) = b.id" << 918 << 30;
    }
    void errors()
    {
        QFETCH(QString, oracle);
        QFETCH(int, code);
        QFETCH(int, column);
        try {
            Translator::translate(oracle);
            QFAIL("no error raised");
        } catch (const TranslationError& e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.line(), 1);
            QCOMPARE(e.column(), column);
        }
    }

    // What Oracle returns, checked by running the translation.
    void resultsOnSqlite_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("unmatched rows of the preserved table survive")
            << "select a.id, b.ativo from t a, u b where a.id = b.id(+) order by a.id"
            << QStringList{"1|S", "2|N", "3|NULL"};
        QTest::newRow("constant condition with (+) filters the optional rows only")
            << "select a.id, b.ativo from t a, u b where a.id = b.id(+) and b.ativo(+) = 'S' order by a.id"
            << QStringList{"1|S", "2|NULL", "3|NULL"};
        QTest::newRow("constant condition without (+) makes the join inner")
            << "select a.id, b.ativo from t a, u b where a.id = b.id(+) and b.ativo = 'S' order by a.id"
            << QStringList{"1|S"};
        QTest::newRow("chain keeps rows whose middle table is missing")
            << "select a.id, c.nome from w c, u b, t a where a.id = b.id(+) and b.wid = c.id(+) order by a.id"
            << QStringList{"1|um", "2|NULL", "3|NULL"};
    }
    void resultsOnSqlite()
    {
        QFETCH(QString, oracle);
        QFETCH(QStringList, rows);
        SqliteFixture db("CREATE TABLE T(ID); INSERT INTO T VALUES (1), (2), (3);"
                         "CREATE TABLE U(ID, ATIVO, WID); INSERT INTO U VALUES (1, 'S', 10), (2, 'N', 20);"
                         "CREATE TABLE W(ID, NOME); INSERT INTO W VALUES (10, 'um');");
        QCOMPARE(db.run(oracle), rows);
    }
};

QTEST_GUILESS_MAIN(tst_OuterJoin)
#include "tst_OuterJoin.moc"
