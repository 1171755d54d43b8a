#include "platform/ui/FormatSettings.h"

#include <QTest>

using r01::ui::FormatSettings;

class tst_FormatSettings : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormatSettings::instance().resetFromSystem(); }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "." << "12" << true << 12.0;
        QTest::newRow("blanks around ignored") << "." << " 7 " << true << 7.0;
        QTest::newRow("point decimal") << "." << "1.5" << true << 1.5;
        QTest::newRow("comma when point is the separator") << "." << "1,5" << false << 0.0;
        QTest::newRow("comma decimal") << "," << "1,5" << true << 1.5;
        QTest::newRow("point when comma is the separator") << "," << "1.5" << false << 0.0;
        QTest::newRow("sign and exponent") << "." << "-2e3" << true << -2000.0;
        QTest::newRow("empty") << "." << "" << false << 0.0;
        QTest::newRow("words") << "." << "dez" << false << 0.0;
        QTest::newRow("thousands separators refused") << "," << "1.000,5" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        FormatSettings::instance().setDecimalSeparator(separator.at(0));
        const std::optional<double> parsed = FormatSettings::instance().parseNumber(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }
};

QTEST_GUILESS_MAIN(tst_FormatSettings)
#include "tst_FormatSettings.moc"
