#include "module/Module.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace r01;

namespace {

QString cancelButton()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// The language a host chose for Qt's texts.
class HostLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "QPlatformTheme" && QByteArray(source) == "Cancel" ? QStringLiteral("Abbrechen")
                                                                                         : QString();
    }
};

} // namespace

// Qt's own texts speak the module's language from load to LibExit, unless the host chose one.
class tst_ModuleTranslation : public QObject {
    Q_OBJECT

private slots:
    void qtTextsFollowTheModule_data()
    {
        QTest::addColumn<bool>("hostChoseALanguage");
        QTest::addColumn<QString>("whileLoaded");
        QTest::newRow("a host without a language gets Portuguese") << false << "Cancelar";
        QTest::newRow("a host that chose a language keeps it") << true << "Abbrechen";
    }
    void qtTextsFollowTheModule()
    {
        QFETCH(bool, hostChoseALanguage);
        HostLanguage host;
        if (hostChoseALanguage)
            QCoreApplication::installTranslator(&host);
        const QString before = cancelButton();
        module::load();
        QTEST(cancelButton(), "whileLoaded");
        module::libExit();
        QCOMPARE(cancelButton(), before);
        QCoreApplication::removeTranslator(&host);
    }
};

QTEST_MAIN(tst_ModuleTranslation)
#include "tst_ModuleTranslation.moc"
