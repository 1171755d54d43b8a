#include "hostdb/SqliteWriter.h"
#include "platform/core/Error.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace r01;
using namespace r01::hostdb;

// The generator writes values as the embedded driver binds them, so a demo database
// holds what the module itself would have stored.
class tst_SqliteWriter : public QObject {
    Q_OBJECT
private slots:
    void bindsAsTheDriverDoes()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("server.db"));
        {
            SqliteWriter writer(file);
            writer.exec(QStringLiteral("CREATE TABLE T(A, B, C, D)"));
            writer.insert(QStringLiteral("T"), {QString(), QStringLiteral("x"),
                                                QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4)), true});
        }
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(A), B, C, typeof(D) FROM T", -1, &row, nullptr);
        QCOMPARE(sqlite3_step(row), SQLITE_ROW);
        auto text = [row](int column) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column))); };
        QCOMPARE(text(0), QStringLiteral("null"));  // '' is NULL, as Oracle has it
        QCOMPARE(text(1), QStringLiteral("x"));
        QCOMPARE(text(2), QStringLiteral("2026-03-09 07:05:04"));
        QCOMPARE(text(3), QStringLiteral("integer"));
        sqlite3_finalize(row);
        sqlite3_close(db);
    }

    void failuresAreEngineErrors()
    {
        QTemporaryDir dir;
        SqliteWriter writer(dir.filePath(QStringLiteral("server.db")));
        writer.exec(QStringLiteral("CREATE TABLE T(A NOT NULL)"));
        try {
            writer.insert(QStringLiteral("T"), {QString()});
            QFAIL("no error raised");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.codeKind(), DatabaseError::CodeKind::Engine);
            QCOMPARE(e.code(), SQLITE_CONSTRAINT);
            QCOMPARE(e.category(), DatabaseError::Category::Data);
            QCOMPARE(e.statement(), QStringLiteral("T"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_SqliteWriter)
#include "tst_SqliteWriter.moc"
