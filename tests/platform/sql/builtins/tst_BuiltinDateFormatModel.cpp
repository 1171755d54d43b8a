/*
 * Data-driven tests of DateFormatModel, which formats a date and time through an Oracle-style
 * format model and parses text back with the same model. The format rows check padding, the case
 * of names, twelve-hour clocks, fill mode and quoted text. The parse rows check loose separators,
 * missing fields and case-insensitive names. The errors rows check that each bad model or text
 * raises a DatabaseError with the expected ORA code and message. Parsing goes through a helper
 * with a fixed today, so fields taken from the current date are deterministic.
 */
#include "platform/core/Error.h"
#include "platform/sql/builtins/DateFormatModel.h"

#include <QTest>

using r01::sql::builtins::DateFormatModel;

class TestBuiltinDateFormatModel : public QObject {
    Q_OBJECT

private:
    // Fixed reference date for parse: a model that lacks the year or month takes them from here,
    // so DD with 15 gives 2026-03-15.
    const QDate m_today{2026, 3, 9};

    static QString parsed(const QString& model, const QString& text, QDate today)
    {
        const DateFormatModel::DateTime dt = DateFormatModel(model).parse(text, today);
        // Joins the parsed date and time into one comparable string; time fields absent from the
        // text read back as zero.
        return QDateTime(dt.date, dt.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("expected");
        const QDateTime afternoon(QDate(2026, 3, 9), QTime(17, 5, 4));
        const QDateTime midnight(QDate(2026, 3, 8), QTime(0, 30, 0));
        QTest::newRow("numeric elements are zero-padded")
            << "DD/MM/YYYY HH24:MI:SS" << afternoon << "09/03/2026 17:05:04";
        QTest::newRow("element names ignore case")
            << "dd/mm/yyyy hh24:mi:ss" << afternoon << "09/03/2026 17:05:04";
        // 17:05 on a twelve-hour clock is 05 with PM.
        QTest::newRow("twelve-hour clock after noon") << "HH:MI AM" << afternoon << "05:05 PM";
        // 00:30 becomes 12:30, and the indicator follows the model's lowercase am.
        QTest::newRow("twelve-hour clock just after midnight") << "HH12:MI am" << midnight << "12:30 am";
        QTest::newRow("two-digit year") << "YY" << afternoon << "26";
        // Year 5 is zero-padded to four digits.
        QTest::newRow("short year padded to four digits")
            << "YYYY" << QDateTime(QDate(5, 1, 1), QTime(0, 0)) << "0005";
        // Names follow the element's case, so MON gives MAR and Mon gives Mar; the expected names
        // are Portuguese.
        QTest::newRow("names take the element's case")
            << "MON Mon mon DY Dy" << afternoon << QString::fromUtf8("MAR Mar mar SEG Seg");
        // MARÇO is padded with blanks to nine characters, the length of FEVEREIRO, the longest
        // month name; SEGUNDA-FEIRA already has the longest weekday length, so it gets no padding.
        QTest::newRow("full names are padded") << "MONTH/DAY/" << afternoon
            << QString::fromUtf8("MARÇO    /SEGUNDA-FEIRA/");
        // FM removes both the padding of Month and the leading zero of DD, so day 08 prints as 8.
        QTest::newRow("fill mode drops padding and leading zeros")
            << "FMDay, DD \"de\" Month \"de\" YYYY" << midnight
            << QString::fromUtf8("Domingo, 8 de Março de 2026");
        // The second FM switches fill mode off again, so MM keeps its zero: 8/03.
        QTest::newRow("fill mode toggles back") << "FMDD/FMMM" << midnight << "8/03";
        QTest::newRow("quoted text is copied, element names in it too")
            << "\"DD=\"DD" << afternoon << "DD=09";
    }

    void format()
    {
        QFETCH(QString, model);
        QFETCH(QDateTime, value);
        QFETCH(QString, expected);
        QCOMPARE(DateFormatModel(model).format(value.date(), value.time()), expected);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all fields") << "DD/MM/YYYY HH24:MI:SS" << "09/03/2026 17:05:59"
                                    << "2026-03-09 17:05:59";
        QTest::newRow("other punctuation than the model's") << "DD/MM/YYYY" << "09-03.2026"
                                                            << "2026-03-09 00:00:00";
        // A separator ends a numeric field early, so 9 and 5 are read as single digits.
        QTest::newRow("single digits before a separator") << "DD/MM/YYYY HH24:MI" << "9/3/2026 7:5"
                                                          << "2026-03-09 07:05:00";
        // Without separators, each field takes its full width: 2026, 03, 09, 17, 05, 59.
        QTest::newRow("digits without separators") << "YYYYMMDDHH24MISS" << "20260309170559"
                                                   << "2026-03-09 17:05:59";
        // Fields after the end of the text stay at zero.
        QTest::newRow("text ends before the model") << "DD/MM/YYYY HH24:MI:SS" << "09/03/2026"
                                                    << "2026-03-09 00:00:00";
        QTest::newRow("missing year and month come from today") << "DD" << "15"
                                                                << "2026-03-15 00:00:00";
        // A two-digit year joins today's century, 20, so 99 gives 2099 and not 1999.
        QTest::newRow("two-digit year in today's century") << "DD/MM/YY" << "01/02/99"
                                                           << "2099-02-01 00:00:00";
        QTest::newRow("month abbreviation in any case") << "DD-MON-YYYY" << "09-mar-2026"
                                                        << "2026-03-09 00:00:00";
        QTest::newRow("accented month name in any case")
            << "DD \"de\" MONTH \"de\" YYYY" << QString::fromUtf8("9 DE março de 2026")
            << "2026-03-09 00:00:00";
        // With only a time given, the year and month come from today but the day is 1: 2026-03-01.
        QTest::newRow("afternoon hour") << "HH:MI PM" << "05:30 PM" << "2026-03-01 17:30:00";
        QTest::newRow("twelve in the morning is midnight") << "HH12:MI AM" << "12:15 AM"
                                                           << "2026-03-01 00:15:00";
        // SEX differs from SEG, the weekday the format rows give for 2026-03-09, and is still
        // accepted.
        QTest::newRow("weekday is read and not checked") << "DY DD/MM/YYYY" << "SEX 09/03/2026"
                                                         << "2026-03-09 00:00:00";
        // Leading and trailing blanks are skipped.
        QTest::newRow("blanks around the text") << "DD/MM/YYYY" << " 09/03/2026  "
                                                << "2026-03-09 00:00:00";
    }

    void parse()
    {
        QFETCH(QString, model);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(parsed(model, text, m_today), expected);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Model errors carry empty text, so the model alone is rejected with 1821.
        QTest::newRow("unknown element") << "DD/MM/YYYY Q" << "" << 1821
                                         << "ORA-01821: date format not recognized";
        // DDD is not an element here and is rejected like any unknown one.
        QTest::newRow("element glued to a letter") << "DDD" << "" << 1821
                                                   << "ORA-01821: date format not recognized";
        QTest::newRow("unterminated quote") << "DD \"de" << "" << 1821
                                            << "ORA-01821: date format not recognized";
        QTest::newRow("quoted text differs") << "DD \"de\" MM" << "09 of 03" << 1861
                                             << "ORA-01861: literal does not match format string";
        QTest::newRow("letters for digits") << "DD/MM" << "09/ab" << 1858
            << "ORA-01858: a non-numeric character was found where a numeric was expected";
        // Input left over after the model's last element raises 1830.
        QTest::newRow("text longer than the model") << "DD/MM" << "09/03/2026" << 1830
            << "ORA-01830: date format picture ends before converting entire input string";
        QTest::newRow("month 13") << "DD/MM/YYYY" << "01/13/2026" << 1843 << "ORA-01843: not a valid month";
        QTest::newRow("unknown month name") << "DD-MON" << "01-XYZ" << 1843 << "ORA-01843: not a valid month";
        QTest::newRow("unknown weekday") << "DY" << "XYZ" << 1846 << "ORA-01846: not a valid day of the week";
        QTest::newRow("day 32") << "DD/MM/YYYY" << "32/01/2026" << 1847
            << "ORA-01847: day of month must be between 1 and last day of month";
        // 2026 is not a leap year, so the 29th is out of range for February; this gives 1839
        // rather than the 1847 raised for day 32.
        QTest::newRow("29 February of a common year") << "DD/MM/YYYY" << "29/02/2026" << 1839
            << "ORA-01839: date not valid for month specified";
        QTest::newRow("year zero") << "YYYY" << "0000" << 1841
            << "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
        QTest::newRow("hour 24") << "HH24" << "24" << 1850 << "ORA-01850: hour must be between 0 and 23";
        QTest::newRow("hour 13 on a twelve-hour clock") << "HH" << "13" << 1849
            << "ORA-01849: hour must be between 1 and 12";
        QTest::newRow("minute 60") << "HH24:MI" << "10:60" << 1851 << "ORA-01851: minutes must be between 0 and 59";
        QTest::newRow("second 60") << "HH24:MI:SS" << "10:00:60" << 1852
            << "ORA-01852: seconds must be between 0 and 59";
        // Repeating DD raises 1810 even though each value on its own would be valid.
        QTest::newRow("field given twice") << "DD MM DD" << "01 02 03" << 1810
                                           << "ORA-01810: format code appears twice";
        // AM together with HH24 is rejected as a clash within the model.
        QTest::newRow("meridian with a 24-hour clock") << "HH24 AM" << "10 AM" << 1818
            << "ORA-01818: 'HH24' precludes use of meridian indicator";
        QTest::newRow("meridian missing") << "HH AM" << "10 XX" << 1855
                                          << "ORA-01855: AM/A.M. or PM/P.M. required";
    }

    void errors()
    {
        QFETCH(QString, model);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(QString, message);
        // Only DatabaseError is caught: a parse that returns normally fails through QFAIL, and any
        // other exception escapes and fails the row.
        try {
            parsed(model, text, m_today);
            QFAIL("no error");
        } catch (const r01::DatabaseError& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.code(), code);
        }
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBuiltinDateFormatModel)
#include "tst_BuiltinDateFormatModel.moc"
