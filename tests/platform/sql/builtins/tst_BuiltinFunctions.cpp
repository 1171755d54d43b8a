#include "platform/core/Clock.h"
#include "platform/sql/OracleBuiltins.h"
#include "platform/sql/SessionContext.h"
#include "platform/sql/Translator.h"

#include <QTest>
#include <sqlite3.h>

using r01::Clock;
using r01::sql::SessionContext;

namespace {

// One column of one row, typed as SQLite stored it: qint64, double, QString or null.
struct Outcome {
    QVariant value;
    QString error;
};

QVariant integer(qint64 v) { return QVariant::fromValue(v); }
QVariant real(double v) { return QVariant::fromValue(v); }
QVariant text(const char* utf8) { return QVariant::fromValue(QString::fromUtf8(utf8)); }
const QVariant null;

} // namespace

class TestBuiltinFunctions : public QObject {
    Q_OBJECT

private:
    sqlite3* m_db = nullptr;
    SessionContext m_session;

    Outcome run(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        Outcome outcome;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            outcome.error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return outcome;
        }
        m_session.beginStatement();
        if (sqlite3_step(stmt) != SQLITE_ROW) {
            outcome.error = QString::fromUtf8(sqlite3_errmsg(m_db));
        } else {
            switch (sqlite3_column_type(stmt, 0)) {
            case SQLITE_INTEGER:
                outcome.value = integer(sqlite3_column_int64(stmt, 0));
                break;
            case SQLITE_FLOAT:
                outcome.value = real(sqlite3_column_double(stmt, 0));
                break;
            case SQLITE_TEXT:
                outcome.value = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
                break;
            default:
                break;
            }
        }
        sqlite3_finalize(stmt);
        return outcome;
    }

    void row(const char* name, const QString& expression, const QVariant& expected)
    {
        QTest::newRow(name) << expression << expected;
    }

private slots:
    void init()
    {
        QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        m_session = SessionContext();
        m_session.user = QStringLiteral("OPERADOR");
        Clock::setServer([] { return QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4, 900)); });
        QCOMPARE(r01::sql::registerOracleBuiltins(m_db, &m_session), SQLITE_OK);
    }

    void cleanup()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
        Clock::setServer({});
    }

    void values_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");

        // Character functions
        row("substr start 0 is the first character", "ORA_SUBSTR('ABCDEF',0,3)", text("ABC"));
        row("substr negative start counts from the end", "ORA_SUBSTR('ABCDEF',-2)", text("EF"));
        row("substr start before the beginning", "ORA_SUBSTR('ABC',-4,2)", null);
        row("substr start past the end", "ORA_SUBSTR('ABC',4)", null);
        row("substr length below one", "ORA_SUBSTR('ABC',1,0)", null);
        row("substr huge length keeps the rest", "ORA_SUBSTR('ABC',2,9223372036854775807)", text("BC"));
        row("substr fractional arguments truncate", "ORA_SUBSTR('ABCDEF',2.9,2.9)", text("BC"));
        row("substr counts characters, not bytes", "ORA_SUBSTR('ação',2,2)", text("çã"));
        row("substr counts a four-byte character once", "ORA_SUBSTR('😀xy',2,1)", text("x"));
        row("substr of a number uses its text", "ORA_SUBSTR(0.25,1,2)", text(".2"));
        row("substr 0..200 keeps a 199 string", "length(ORA_SUBSTR(printf('%.199c','x'),0,200))", integer(199));
        row("substr 0..200 keeps a 200 string", "length(ORA_SUBSTR(printf('%.200c','x'),0,200))", integer(200));
        row("substr 0..200 cuts a 201 string", "length(ORA_SUBSTR(printf('%.201c','x'),0,200))", integer(200));
        row("concat skips null", "ORA_CONCAT('a',NULL,'b')", text("ab"));
        row("concat all null is null", "ORA_CONCAT(NULL,'',NULL)", null);
        row("concat number as text", "ORA_CONCAT(1,' - ','x')", text("1 - x"));
        row("concat real without .0", "ORA_CONCAT(12.0,'|',0.5)", text("12|.5"));
        row("trim both ends", "ORA_TRIM('  a b  ')", text("a b"));
        row("trim of blanks is null", "ORA_TRIM('   ')", null);
        row("upper maps accented letters", "ORA_UPPER('ção')", text("ÇÃO"));
        row("lower maps accented letters", "ORA_LOWER('AÇÃO')", text("ação"));
        row("upper keeps one character per character", "ORA_UPPER('ß')", text("ß"));
        row("upper of null", "ORA_UPPER(NULL)", null);
        row("like is case-sensitive", "ORA_LIKE('ção','Ç%')", integer(0));
        row("like underscore is one character", "ORA_LIKE('ção','_ão')", integer(1));
        row("like percent backtracks", "ORA_LIKE('abcabd','%ab_')", integer(1));
        row("like percent matches nothing", "ORA_LIKE('ab','a%b%')", integer(1));
        row("like mismatch at end", "ORA_LIKE('abc','%b')", integer(0));
        row("like escaped percent is literal", "ORA_LIKE('10%','10\\%','\\')", integer(1));
        row("like escaped percent needs a percent", "ORA_LIKE('100','10\\%','\\')", integer(0));
        row("like null value", "ORA_LIKE(NULL,'%')", null);
        row("like null pattern", "ORA_LIKE('a',NULL)", null);

        // NULL-aware functions
        row("nvl replaces null", "ORA_NVL(NULL,7)", integer(7));
        row("nvl keeps the type", "ORA_NVL(2.5,'x')", real(2.5));
        row("nvl treats empty text as null", "ORA_NVL('','y')", text("y"));
        row("decode null equals null", "ORA_DECODE_EQ(NULL,NULL)", integer(1));
        row("decode null differs from a value", "ORA_DECODE_EQ(NULL,'A')", integer(0));
        row("decode number against numeric text", "ORA_DECODE_EQ(1,'1.0')", integer(1));
        row("decode number against other text", "ORA_DECODE_EQ(1,'A')", integer(0));
        row("decode integer against real", "ORA_DECODE_EQ(2,2.0)", integer(1));
        row("decode text against number as text", "ORA_DECODE_EQ('1',1)", integer(1));
        row("decode text is exact", "ORA_DECODE_EQ('a','A')", integer(0));

        // Numbers
        row("round half up", "ORA_ROUND(2.5)", integer(3));
        row("round half away from zero", "ORA_ROUND(-2.5)", integer(-3));
        row("round to hundreds", "ORA_ROUND(1234.5,-2)", integer(1200));
        row("round decimal, not binary", "ORA_ROUND(1.005,2)", real(1.01));
        row("round carries into a new digit", "ORA_ROUND(9.96,1)", real(10.0));
        row("round integer to tens", "ORA_ROUND(15,-1)", integer(20));
        row("round everything away", "ORA_ROUND(4.9,-1)", integer(0));
        row("round numeric text", "ORA_ROUND('2.45',1)", real(2.5));
        row("round null places", "ORA_ROUND(2.5,NULL)", null);
        row("div is not integer division", "ORA_DIV(10,4)", real(2.5));
        row("div exact integers stay integer", "ORA_DIV(10,5)", integer(2));
        row("div negative exact", "ORA_DIV(-9,3)", integer(-3));
        row("div null", "ORA_DIV(NULL,0)", null);

        // Conversions
        row("to_char drops the leading zero", "ORA_TO_CHAR(0.5)", text(".5"));
        row("to_char drops the leading zero of a negative", "ORA_TO_CHAR(-0.5)", text("-.5"));
        row("to_char of an integral real has no .0", "ORA_TO_CHAR(12.0)", text("12"));
        row("to_char of a large real in plain digits", "ORA_TO_CHAR(1e20)", text("100000000000000000000"));
        row("to_char of a small real in plain digits", "ORA_TO_CHAR(0.000123)", text(".000123"));
        row("to_char drops binary noise", "ORA_TO_CHAR(0.1+0.2)", text(".3"));
        row("to_char of the most negative integer", "ORA_TO_CHAR(-9223372036854775808)", text("-9223372036854775808"));
        row("to_char of a date without format", "ORA_TO_CHAR('2026-03-09 07:05:04')", text("2026-03-09 07:05:04"));
        row("to_char of a date with format", "ORA_TO_CHAR('2026-03-09 07:05:04','DD/MM/YYYY HH24:MI:SS')", text("09/03/2026 07:05:04"));
        row("to_char null format", "ORA_TO_CHAR(1,NULL)", null);
        row("to_date reads what to_char wrote, seconds included",
            "ORA_TO_DATE(ORA_TO_CHAR('2026-03-09 17:05:59','DD/MM/YYYY HH24:MI:SS'),'DD/MM/YYYY HH24:MI:SS')",
            text("2026-03-09 17:05:59"));
        row("to_date without format, date and time", "ORA_TO_DATE('2026-03-09 07:05:04')", text("2026-03-09 07:05:04"));
        row("to_date without format, date only", "ORA_TO_DATE('2026-03-09')", text("2026-03-09 00:00:00"));
        row("to_date takes year and month from the clock", "ORA_TO_DATE('15','DD')", text("2026-03-15 00:00:00"));
        row("to_date of a number", "ORA_TO_DATE(20260309,'YYYYMMDD')", text("2026-03-09 00:00:00"));
        row("to_date null", "ORA_TO_DATE(NULL,'DD')", null);

        // Session
        row("sysdate from the session clock to the second", "ORA_SYSDATE()", text("2026-03-09 07:05:04"));
        row("user", "ORA_USER()", text("OPERADOR"));
    }

    void values()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        const Outcome outcome = run(QStringLiteral("SELECT ") + expression);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.value, expected);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("error");
        QTest::newRow("divisor zero") << "ORA_DIV(1,0)" << "ORA-01476: divisor is equal to zero";
        QTest::newRow("divisor real zero") << "ORA_DIV(1.5,0.0)" << "ORA-01476: divisor is equal to zero";
        QTest::newRow("unknown format element") << "ORA_TO_CHAR('2026-03-09 07:05:04','DD/QQ')"
            << "ORA-01821: date format not recognized";
        QTest::newRow("day not in month") << "ORA_TO_DATE('31/02/2026','DD/MM/YYYY')"
            << "ORA-01839: date not valid for month specified";
        QTest::newRow("letters for a number") << "ORA_TO_DATE('ab/02/2026','DD/MM/YYYY')"
            << "ORA-01858: a non-numeric character was found where a numeric was expected";
        QTest::newRow("text longer than the model") << "ORA_TO_DATE('2026-03-09 07:05:04 x')"
            << "ORA-01830: date format picture ends before converting entire input string";
        QTest::newRow("number format model") << "ORA_TO_CHAR(1.5,'999D99')"
            << "ORA-01481: invalid number format model";
        QTest::newRow("date format on text that is no date") << "ORA_TO_CHAR('abc','DD')"
            << "ORA-01722: invalid number";
        QTest::newRow("arithmetic on text") << "ORA_ROUND('abc')" << "ORA-01722: invalid number";
        QTest::newRow("escape of two characters") << "ORA_LIKE('a','a','xy')"
            << "ORA-01425: escape character must be character string of length 1";
        QTest::newRow("escape before a plain character") << "ORA_LIKE('a','\\a','\\')"
            << "ORA-01424: missing or illegal character following the escape character";
    }

    void errors()
    {
        QFETCH(QString, expression);
        QFETCH(QString, error);
        QCOMPARE(run(QStringLiteral("SELECT ") + expression).error, error);
    }

    void commaDecimalSeparator_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        row("to_char writes the session's character", "ORA_TO_CHAR(-0.5)", text("-,5"));
        row("concat writes the session's character", "ORA_CONCAT(2.5,'x')", text("2,5x"));
        row("integers have no decimal character", "ORA_TO_CHAR(1e20)", text("100000000000000000000"));
        row("text is read with the session's character", "ORA_ROUND('2,45',1)", real(2.5));
        row("decode compares with the session's character", "ORA_DECODE_EQ(2.5,'2,5')", integer(1));
    }

    void commaDecimalSeparator()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        m_session.decimalSeparator = u',';
        const Outcome outcome = run(QStringLiteral("SELECT ") + expression);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.value, expected);
    }

    void sysdateIsReadOncePerStatement()
    {
        int calls = 0;
        Clock::setServer([&calls] {
            ++calls;
            return QDateTime(QDate(2026, 1, 1), QTime(0, 0, calls));
        });
        const Outcome outcome = run(QStringLiteral(
            "SELECT count(DISTINCT ORA_SYSDATE()) FROM (SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3)"));
        QCOMPARE(outcome.value, integer(1));
        QCOMPARE(run(QStringLiteral("SELECT ORA_SYSDATE()")).value, text("2026-01-01 00:00:02"));
    }

    // Date arithmetic as the translator writes it: a date out of the calendar is
    // ORA-01841, as on Oracle, where SQLite's own DATETIME gave NULL.
    void dateArithmetic_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("a day past 9999-12-31 was NULL")
            << "to_date('31/12/9999','dd/mm/yyyy') + 1" << null
            << "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
        QTest::newRow("a day before the year 1") << "to_date('01/01/0001','dd/mm/yyyy') - 1" << null
                                                 << "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
        QTest::newRow("the last day") << "to_date('30/12/9999','dd/mm/yyyy') + 1" << text("9999-12-31 00:00:00") << "";
        QTest::newRow("the last day's evening") << "to_date('31/12/9999','dd/mm/yyyy') + 0.75"
                                                << text("9999-12-31 18:00:00") << "";
        QTest::newRow("half a day, days in a chain") << "to_date('01/03/2026','dd/mm/yyyy') + 0.5 + 1 - 2"
                                                     << text("2026-02-28 12:00:00") << "";
        QTest::newRow("NULL days") << "to_date('01/03/2026','dd/mm/yyyy') + null" << null << "";
    }
    void dateArithmetic()
    {
        QFETCH(QString, oracle);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        QCOMPARE(sqlite3_exec(m_db, "CREATE TABLE DUAL(DUMMY); INSERT INTO DUAL VALUES ('X')", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const Outcome outcome = run(r01::sql::Translator::translate(QStringLiteral("select ") + oracle + " from dual")->sql);
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.value, value);
    }
};

QTEST_GUILESS_MAIN(TestBuiltinFunctions)
#include "tst_BuiltinFunctions.moc"
