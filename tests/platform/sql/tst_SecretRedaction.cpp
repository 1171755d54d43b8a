#include "platform/sql/SecretRedaction.h"
#include "platform/sql/TranslationError.h"
#include "platform/sql/Translator.h"

#include <QTest>

using namespace r01;
using namespace r01::sql;

namespace {

const QString kSecret = QStringLiteral("S3cret");

// Everything the lexer takes between two words.
const QList<std::pair<const char*, QString>> kSeparators = {
    {"space", QStringLiteral(" ")},
    {"tab", QStringLiteral("\t")},
    {"line feed", QStringLiteral("\n")},
    {"carriage return and line feed", QStringLiteral("\r\n")},
    {"empty block comment", QStringLiteral("/**/")},
    {"block comment", QStringLiteral(" /* note */ ")},
    {"line comment", QStringLiteral(" -- note\n")},
    {"no-break space", QStringLiteral("\u00A0")},
    {"em space", QStringLiteral("\u2003")},
    {"ideographic space", QStringLiteral("\u3000")},
    {"line separator", QStringLiteral("\u2028")},
    {"form feed", QStringLiteral("\f")},
    {"a character the lexer does not know", QStringLiteral("\u200B")},
};

} // namespace

class tst_SecretRedaction : public QObject {
    Q_OBJECT
private slots:
    // The password never reaches the error, whatever separates the words and however
    // the statement goes wrong after it.
    void roleErrorsHideThePassword_data()
    {
        QTest::addColumn<QString>("oracle");
        for (const auto& [name, sep] : kSeparators) {
            const auto words = [&sep](QStringList w) { return w.join(sep); };
            QTest::addRow("%s: extra bracket after the password", name)
                << words({"set", "role", "R", "identified", "by", kSecret, "("});
            QTest::addRow("%s: misspelt IDENTIFIED", name) << words({"SET", "ROLE", "R", "IDENTIFED", "BY", kSecret});
            QTest::addRow("%s: quoted password with a blank, then garbage", name)
                << words({"Set", "Role", "\"R\"", "Identified", "By", "\"" + kSecret + " x\"", "x"});
            QTest::addRow("%s: unterminated quoted password", name)
                << words({"set", "role", "R", "identified", "by", "\"" + kSecret});
            QTest::addRow("%s: unterminated comment after the password", name)
                << words({"set", "role", "R", "identified", "by", kSecret, "/* " + kSecret});
            QTest::addRow("%s: unknown character inside the password", name)
                << words({"set", "role", "R", "identified", "by", "x@" + kSecret});
            QTest::addRow("%s: missing role name", name) << words({"set", "role", "identified", "by", kSecret, ","});
        }
        QTest::newRow("unterminated quoted role name") << "set role \"R identified by " + kSecret;
    }
    void roleErrorsHideThePassword()
    {
        QFETCH(QString, oracle);
        try {
            Translator::translate(oracle);
            QFAIL("no error raised");
        } catch (const TranslationError& e) {
            QVERIFY2(!e.text().contains(kSecret), qPrintable(e.text()));
            QVERIFY(!e.statement().contains(kSecret));
            QVERIFY(e.statement().endsWith(QLatin1String("***")));
        }
    }

    void whatIsKept_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("shown");
        QTest::newRow("role name and the words IDENTIFIED BY are kept")
            << "/* c */ SET ROLE r IDENTIFIED BY " + kSecret << "/* c */ SET ROLE r IDENTIFIED BY ***";
        QTest::newRow("nothing after the role name, nothing hidden") << "set role r" << "set role r";
        QTest::newRow("comments between IDENTIFIED and BY dropped")
            << "set role r identified/* " + kSecret + " */by " + kSecret << "set role r IDENTIFIED BY ***";
        QTest::newRow("IDENTIFIED BY in another statement")
            << "alter user u identified by " + kSecret << "alter user u IDENTIFIED BY ***";
        QTest::newRow("string that only looks like the statement is no statement")
            << "select 'set role r identified by' from dual" << "select 'set role r identified by' from dual";
        QTest::newRow("statements without secrets come back unchanged")
            << "select a from t where b = :b" << "select a from t where b = :b";
    }
    void whatIsKept()
    {
        QFETCH(QString, statement);
        QFETCH(QString, shown);
        QCOMPARE(SecretRedaction::redacted(statement), shown);
    }
};

QTEST_GUILESS_MAIN(tst_SecretRedaction)
#include "tst_SecretRedaction.moc"
