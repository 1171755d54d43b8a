#include "platform/data/SqliteError.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace r01;

// SQLite's failures that Oracle numbers reach the module as those ORA errors; the rest
// keep the engine's code.
class tst_SqliteError : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    sqlite3* m_db = nullptr;
    sqlite3* m_other = nullptr;

    // The error of preparing and running sql on db.
    DatabaseError failure(sqlite3* db, const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
            throw std::runtime_error("no failure");
        return data::sqlite::error(db, rc, sql);
    }

private slots:
    void init()
    {
        const QByteArray file = QFile::encodeName(m_dir.filePath(QStringLiteral("t.db")));
        QCOMPARE(sqlite3_open(file.constData(), &m_db), SQLITE_OK);
        QCOMPARE(sqlite3_open(file.constData(), &m_other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(m_db, "CREATE TABLE IF NOT EXISTS T(A)", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void cleanup()
    {
        sqlite3_close(m_other);
        sqlite3_close(m_db);
    }

    void oracleNumbers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("number");  // 0: the engine's own code
        QTest::addColumn<QString>("text");
        QTest::newRow("no such table had no ORA code") << "SELECT * FROM NOPE" << 942
                                                       << "ORA-00942: table or view does not exist (no such table: NOPE)";
        QTest::newRow("no such column had no ORA code") << "SELECT NOPE FROM T" << 904
                                                        << "ORA-00904: invalid identifier (no such column: NOPE)";
        QTest::newRow("no such function had no ORA code") << "SELECT \"PKG.NOPE\"(1)" << 904
                                                          << "ORA-00904: invalid identifier (no such function: PKG.NOPE)";
        QTest::newRow("a chain deeper than the engine's expression limit")
            << "SELECT 1" + QStringLiteral(" + 1").repeated(1000) << 36
            << "ORA-00036: maximum number of nested levels exceeded (Expression tree is too large (maximum depth 1000))";
        QTest::newRow("nesting past the engine's parser") << "SELECT " + QStringLiteral("(SELECT ").repeated(40) + "1"
                                                                 + QStringLiteral(")").repeated(40)
                                                          << 36 << "ORA-00036: maximum number of nested levels exceeded (parser stack overflow)";
        QTest::newRow("a set operation of more members than the engine takes")
            << QStringLiteral("SELECT 1 UNION ALL ").repeated(600) + "SELECT 1" << 3001
            << "ORA-03001: unimplemented feature (too many terms in compound SELECT)";
        QTest::newRow("a syntax error keeps the engine's code") << "SELECT FROM T" << 0 << "";
    }
    void oracleNumbers()
    {
        QFETCH(QString, sql);
        QFETCH(int, number);
        QFETCH(QString, text);
        const DatabaseError e = failure(m_db, sql);
        QCOMPARE(e.codeKind(), number ? DatabaseError::CodeKind::Oracle : DatabaseError::CodeKind::Engine);
        if (number) {
            QCOMPARE(e.code(), number);
            QCOMPARE(e.text(), text);
        }
        QCOMPARE(e.statement(), sql);
    }

    // "database is locked", once the busy timeout is over.
    void lockHeldByAnotherSessionIsResourceBusy()
    {
        QCOMPARE(sqlite3_exec(m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const DatabaseError e = failure(m_db, QStringLiteral("INSERT INTO T VALUES (1)"));
        QCOMPARE(e.code(), 54);
        QCOMPARE(e.text(), QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired "
                                          "(database is locked)"));
        QCOMPARE(e.category(), DatabaseError::Category::Connection);
        sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_SqliteError)
#include "tst_SqliteError.moc"
