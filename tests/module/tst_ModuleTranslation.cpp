#include "hostdb/DemoDatabase.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "module/Module.h"
#include "support/ModalDialog.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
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

// Qt's own texts speak the module's language from its first screen to LibExit, unless the
// host chose one; loading alone, without a screen, leaves them as they were.
class tst_ModuleTranslation : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_connection;

private slots:
    void initTestCase()
    {
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 2;
        const hostdb::DemoAccess access = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
        QFile file(QDir(access.serverName).filePath("connection.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_connection = file.readAll();
    }

    void qtTextsFollowTheModulesScreens_data()
    {
        QTest::addColumn<bool>("hostChoseALanguage");
        QTest::addColumn<QString>("onScreen");
        QTest::newRow("a host without a language gets Portuguese") << false << "Cancelar";
        QTest::newRow("a host that chose a language keeps it") << true << "Abbrechen";
    }
    void qtTextsFollowTheModulesScreens()
    {
        QFETCH(bool, hostChoseALanguage);
        HostLanguage host;
        if (hostChoseALanguage)
            QCoreApplication::installTranslator(&host);
        const QString before = cancelButton();
        module::load();
        module::dbSync(m_connection);
        QCOMPARE(cancelButton(), before);

        QString onScreen;
        support::whileOpen(lookup::F_PesquisaGlobal7, [&onScreen] {
            onScreen = cancelButton();
            lookup::F_PesquisaGlobal7->reject();
        });
        lookup::F_PesquisaGlobal7->Open(QStringLiteral("SELECT ID_LINHA_PRODUCAO FROM ORVEK_PCP.LINHA_PRODUCAO"), 1, 1,
                                        1, lookup::pgSingle, {});
        QTEST(onScreen, "onScreen");
        module::libExit();
        QCOMPARE(cancelButton(), before);
        QCoreApplication::removeTranslator(&host);
    }
};

QTEST_MAIN(tst_ModuleTranslation)
#include "tst_ModuleTranslation.moc"
