#include "platform/sql/Lexer.h"
#include "platform/sql/TranslationFault.h"

#include <QTest>

using namespace r01::sql;

using Kind = Token::Kind;
Q_DECLARE_METATYPE(Token::Kind)

class tst_Lexer : public QObject {
    Q_OBJECT
private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<Token::Kind>>("kinds");
        QTest::newRow("unquoted names fold to upper case, quoted kept")
            << "sel \"Mixed Name\" Ação" << QStringList{"SEL", "Mixed Name", "AÇÃO"}
            << QList<Kind>{Kind::Identifier, Kind::Identifier, Kind::Identifier};
        QTest::newRow("doubled quote inside a string is one quote")
            << "'it''s' ''" << QStringList{"it's", ""} << QList<Kind>{Kind::String, Kind::String};
        QTest::newRow("bind names upper-cased, not inside strings or comments")
            << ":Chave ':no' -- :no\n/* :no */ :x1" << QStringList{"CHAVE", ":no", "X1"}
            << QList<Kind>{Kind::Bind, Kind::String, Kind::Bind};
        QTest::newRow("numbers with fraction and exponent")
            << "12 .5 1.25e+3 7" << QStringList{"12", ".5", "1.25e+3", "7"}
            << QList<Kind>{Kind::Number, Kind::Number, Kind::Number, Kind::Number};
        QTest::newRow("(+) is one token, even with blanks inside")
            << "a(+) b( + )" << QStringList{"A", "(+)", "B", "(+)"}
            << QList<Kind>{Kind::Identifier, Kind::OuterJoin, Kind::Identifier, Kind::OuterJoin};
        QTest::newRow("two-character operators")
            << "|| <> != ^= <= >= < =" << QStringList{"||", "<>", "!=", "^=", "<=", ">=", "<", "="}
            << QList<Kind>(8, Kind::Symbol);
        QTest::newRow("minus minus is a comment, minus alone an operator")
            << "a - b -- c" << QStringList{"A", "-", "B"} << QList<Kind>{Kind::Identifier, Kind::Symbol, Kind::Identifier};
        QTest::newRow("dollar and hash inside names") << "ORVEK$PDV A#B" << QStringList{"ORVEK$PDV", "A#B"}
                                                      << QList<Kind>{Kind::Identifier, Kind::Identifier};
    }
    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QList<Token::Kind>, kinds);
        const QList<Token> tokens = Lexer::tokenize(text);
        QCOMPARE(tokens.size(), texts.size() + 1);
        QCOMPARE(tokens.last().kind, Kind::End);
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(tokens[i].text, texts[i]);
            QCOMPARE(tokens[i].kind, kinds[i]);
        }
    }

    void positionsAcrossLinesAndComments()
    {
        const QList<Token> tokens = Lexer::tokenize("SELECT *\n  FROM ( /* Clausula\n WHERE */ t )\n\tx");
        QCOMPARE(tokens.size(), 8);
        QCOMPARE(tokens[2].text, QStringLiteral("FROM"));
        QCOMPARE(tokens[2].line, 2);
        QCOMPARE(tokens[2].column, 3);
        QCOMPARE(tokens[4].text, QStringLiteral("T"));
        QCOMPARE(tokens[4].line, 3);
        QCOMPARE(tokens[4].column, 11);
        QCOMPARE(tokens[6].line, 4);
        QCOMPARE(tokens[6].column, 2);
        QCOMPARE(tokens[1].offset, 7);
        QCOMPARE(tokens[1].length, 1);
    }

    // Reading on past what cannot be read: an unknown character is one Invalid token,
    // an unterminated string, name or comment is the rest of the text.
    void tokenizeAllNeverRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<Token::Kind>>("kinds");
        QTest::newRow("unknown character, then more words")
            << "a @ b" << QStringList{"A", "@", "B"} << QList<Kind>{Kind::Identifier, Kind::Invalid, Kind::Identifier};
        QTest::newRow("empty quoted name") << "\"\" b" << QStringList{"\"\"", "B"} << QList<Kind>{Kind::Invalid, Kind::Identifier};
        QTest::newRow("unterminated string takes the rest") << "a 'b c" << QStringList{"A", "'b c"}
                                                             << QList<Kind>{Kind::Identifier, Kind::Invalid};
        QTest::newRow("unterminated comment takes the rest") << "a /* b" << QStringList{"A", "/* b"}
                                                              << QList<Kind>{Kind::Identifier, Kind::Invalid};
        const QString nul(QChar(0));
        QTest::newRow("string holding a NUL takes the rest, from its quote")
            << "a 'b" + nul + "c' d" << QStringList{"A", "'b" + nul + "c' d"} << QList<Kind>{Kind::Identifier, Kind::Invalid};
        QTest::newRow("unknown characters one by one, without end")
            << "a @#? b" << QStringList{"A", "@", "#", "?", "B"}
            << QList<Kind>{Kind::Identifier, Kind::Invalid, Kind::Invalid, Kind::Invalid, Kind::Identifier};
    }
    void tokenizeAllNeverRaises()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QList<Token::Kind>, kinds);
        const QList<Token> tokens = Lexer::tokenizeAll(text);
        QCOMPARE(tokens.last().kind, Kind::End);
        QStringList actualTexts;
        QList<Token::Kind> actualKinds;
        for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
            actualTexts << (tokens[i].kind == Kind::Invalid ? text.mid(tokens[i].offset, tokens[i].length) : tokens[i].text);
            actualKinds << tokens[i].kind;
        }
        QCOMPARE(actualTexts, texts);
        QCOMPARE(actualKinds, kinds);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("unterminated string, place of its opening quote") << "select\n  'abc from dual" << 1756 << 2 << 3;
        QTest::newRow("string ending in an escaped quote is unterminated") << "x = 'it''" << 1756 << 1 << 5;
        QTest::newRow("unterminated quoted name") << "select \"Data from dual" << 1740 << 1 << 8;
        QTest::newRow("empty quoted name") << "select \"\" from dual" << 1741 << 1 << 8;
        QTest::newRow("unterminated comment") << "select 1\n from /* x" << 1742 << 2 << 7;
        QTest::newRow("character outside the dialect") << "select a from t where x = @" << 911 << 1 << 27;
        QTest::newRow("colon without a name") << "x = : y" << 911 << 1 << 5;
        QTest::newRow("hash inside a bind name, which SQLite cannot take") << "x = :a#b" << 911 << 1 << 7;
        QTest::newRow("NUL inside a string, at the NUL") << "x = 'a" + QString(QChar(0)) + "'" << 911 << 1 << 7;
    }
    void errors()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, line);
        QFETCH(int, column);
        try {
            Lexer::tokenize(text);
            QFAIL("no error raised");
        } catch (const TranslationFault& fault) {
            QCOMPARE(fault.code, code);
            QCOMPARE(fault.line, line);
            QCOMPARE(fault.column, column);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Lexer)
#include "tst_Lexer.moc"
