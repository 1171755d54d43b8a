#include "datamodule/RotinasGlobais.h"
#include "datamodule/U_Global_Library.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/core/Clock.h"
#include "platform/core/DayDate.h"
#include "platform/core/Error.h"
#include "platform/data/Query.h"
#include "platform/ui/FormatSettings.h"

#include <QBuffer>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace r01;

// The module loaded in-process against a small stand-in database, connected the way
// the host connects it.
class tst_Global_Library : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    hostdb::DemoAccess m_access;

    QByteArray connectionText(const QString& company, const QString& rolePassword) const
    {
        QString text = QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nROLE NAME=%4\nROLE PASSWORD=%5\n")
                           .arg(m_access.serverName, m_access.userName, m_access.password,
                                m_access.roleName, rolePassword);
        if (!company.isNull())
            text += QStringLiteral("DEFAULT COMPANY=") + company + u'\n';
        return text.toUtf8();
    }
    void connect(const QString& company = QStringLiteral("1"))
    {
        module::dbSync(connectionText(company, m_access.rolePassword));
    }
    static QVariant scalar(const QString& statement)
    {
        data::Query q(Global_Library->DBXConnection);
        q.setSql({statement});
        q.open();
        return q.field(0).value();
    }
    static double sessionCompany()
    {
        return scalar(QStringLiteral("SELECT ORVEK.PKG_ORVEK.GET_EMPRESA FROM DUAL")).toDouble();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        hostdb::DemoDayOptions options;
        options.date = QDate(2026, 3, 10);
        options.lots = 2;
        m_access = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
    }
    void init() { module::load(); }
    void cleanup()
    {
        module::libExit();
        ui::FormatSettings::instance().resetFromSystem();
        Clock::setServer({});
    }

    void loadLeavesEverythingClosed()
    {
        QVERIFY(Global_Library);
        QVERIFY(!Global_Library->DBXConnection.isConnected());
        QVERIFY(!Global_Library->SQLconectionThreads.isConnected());
        QCOMPARE(ui::FormatSettings::instance().shortDatePattern(), QStringLiteral("dd/mm/yyyy"));
    }

    void defaultCompanyBecomesTheSessionCompany_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("company");
        QTest::addColumn<double>("expected");
        QTest::newRow("given") << "." << "2" << 2.0;
        QTest::newRow("absent gives 0") << "." << QString() << 0.0;
        QTest::newRow("empty gives 0") << "." << "" << 0.0;
        QTest::newRow("not a number gives 0") << "." << "dois" << 0.0;
        QTest::newRow("other decimal separator is not a number") << "." << "2,0" << 0.0;
        QTest::newRow("module's decimal separator read") << "," << "2,0" << 2.0;
    }
    void defaultCompanyBecomesTheSessionCompany()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, company);
        QFETCH(double, expected);
        ui::FormatSettings::instance().setDecimalSeparator(decimal.at(0));
        connect(company);
        QCOMPARE(sessionCompany(), expected);
    }

    void setUpSetsTheNationalLanguageParameters()
    {
        connect();
        QCOMPARE(scalar(QStringLiteral("SELECT TO_CHAR(1.5) FROM DUAL")).toString(), QStringLiteral("1,5"));
    }

    void setEmpresaSwitchesUntilTheNextConnect()
    {
        connect();
        module::setCompany(2);
        QCOMPARE(sessionCompany(), 2.0);
        Global_Library->DBXConnection.close();
        Global_Library->DBXConnection.open();
        QCOMPARE(sessionCompany(), 1.0);
    }

    void setEmpresaRefusesWhatIsNoCompany_data()
    {
        QTest::addColumn<double>("company");
        QTest::newRow("NaN was cast by the server") << qQNaN();
        QTest::newRow("infinity") << qInf();
        QTest::newRow("a fraction") << 2.5;
    }
    void setEmpresaRefusesWhatIsNoCompany()
    {
        QFETCH(double, company);
        connect();
        try {
            module::setCompany(company);
            QFAIL("the company was taken");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QStringLiteral("not a whole number")), qPrintable(e.text()));
        }
        QCOMPARE(sessionCompany(), 1.0);
    }

    void refusedSetUpNeverShowsSecrets()
    {
        try {
            module::dbSync(connectionText(QStringLiteral("1"), QStringLiteral("wrong-role-secret")));
            QFAIL("a wrong role password was accepted");
        } catch (const DatabaseError& e) {
            QVERIFY(!e.text().contains(QLatin1String("wrong-role-secret")));
            QVERIFY(!e.statement().contains(QLatin1String("wrong-role-secret")));
        }
        QVERIFY(!Global_Library->DBXConnection.isConnected());

        try {
            module::dbSync(connectionText(QStringLiteral("1"), QString()));
            QFAIL("a missing role password was accepted");
        } catch (const Error& e) {
            QVERIFY(e.text().contains(QLatin1String("ROLE PASSWORD")));
        }
    }

    void workerParametersInBothModes()
    {
        connect();
        data::Connection& worker = Global_Library->SQLconectionThreads;
        Global_Library->SQLconectionThreadsBeforeConnect(worker);
        QCOMPARE(worker.params().value("DATABASE"), m_access.serverName);
        QCOMPARE(worker.params().value("DEFAULT COMPANY"), QStringLiteral("1"));
        QCOMPARE(worker.params().value("EnableBCD"), QStringLiteral("False"));
        QVERIFY(!worker.params().contains("RowsetSize"));

        Global_Library->setEPDVOFFLine(true);
        RuntimeSettings settings = Global_Library->runtimeSettings();
        settings.pdvPassword = QStringLiteral("pdv-secret");
        Global_Library->setRuntimeSettings(settings);
        Global_Library->SQLconectionThreadsBeforeConnect(worker);
        QCOMPARE(worker.params().value("DriverName"), QStringLiteral("Oracle (Core Lab)"));
        QCOMPARE(worker.params().value("USER_NAME"), QStringLiteral("ORVEK$PDV"));
        QCOMPARE(worker.params().value("PASSWORD"), QStringLiteral("pdv-secret"));
        QCOMPARE(worker.params().value("DATABASE"), m_access.serverName);
        QVERIFY(!worker.isConnected());
    }

    void logoOfTheCurrentCompany_data()
    {
        QTest::addColumn<double>("company");
        QTest::addColumn<bool>("hasLogo");
        QTest::newRow("bare bitmap") << 1.0 << true;
        QTest::newRow("bitmap behind the legacy header") << 2.0 << true;
        QTest::newRow("no company chosen, so no row") << 0.0 << false;
    }
    void logoOfTheCurrentCompany()
    {
        QFETCH(double, company);
        QFETCH(bool, hasLogo);
        connect();
        module::setCompany(company);
        const std::optional<QImage> logo = LogotipoEmpresa();
        QCOMPARE(logo.has_value(), hasLogo);
        if (hasLogo)
            QVERIFY(!logo->isNull());
    }

    void logoFormats()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bmp, png;
        QBuffer b1(&bmp), b2(&png);
        QVERIFY(image.save(&b1, "BMP") && image.save(&b2, "PNG"));
        QByteArray legacy(8, '\0');
        legacy[0] = 1;
        legacy[3] = 1;
        const quint32 size = quint32(bmp.size());
        for (int i = 0; i < 4; ++i)
            legacy[4 + i] = char((size >> (8 * i)) & 0xFF);

        QCOMPARE(bitmapFromLogo(bmp)->pixel(0, 0), image.pixel(0, 0));
        QCOMPARE(bitmapFromLogo(legacy + bmp)->size(), image.size());
        QVERIFY(!bitmapFromLogo(png));
        QVERIFY(!bitmapFromLogo(QByteArray("garbage")));
    }

    void serverClockAndKeyedListDelete()
    {
        const QDateTime serverNow(QDate(2026, 3, 10), QTime(23, 59, 58));
        Clock::setServer([serverNow] { return serverNow; });
        connect();
        QCOMPARE(DataHoraServidor(), daydate::fromDateTime(serverNow));

        const int otherKeyRows = scalar("SELECT COUNT(*) FROM ORVEK.CLAUSULA_IN WHERE CHAVE = 5").toInt();
        data::Query insert(Global_Library->DBXConnection);
        insert.setSql({QStringLiteral("INSERT INTO ORVEK.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (:C, 'X', 1)")});
        for (int key : {4, 4, 5}) {
            insert.params().byName("C").setAsInteger(key);
            insert.execSql();
        }
        LimpaClausulaIn(4);
        QCOMPARE(scalar("SELECT COUNT(*) FROM ORVEK.CLAUSULA_IN WHERE CHAVE = 4").toInt(), 0);
        QCOMPARE(scalar("SELECT COUNT(*) FROM ORVEK.CLAUSULA_IN WHERE CHAVE = 5").toInt(), otherKeyRows + 1);
    }

    void logoMissingOrUnreadable()
    {
        connect();
        const QVariant stored = scalar(QStringLiteral("SELECT LOGOTIPO FROM ORVEK_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
        data::Query update(Global_Library->DBXConnection);
        update.setSql({QStringLiteral("UPDATE ORVEK_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1")});
        // The logo goes back for the other tests whatever happens here.
        const auto restore = qScopeGuard([&update, stored] {
            update.params().byName("L").setValue(stored, data::Param::Type::Text);
            update.execSql();
        });
        update.params().byName("L").setValue(QByteArray("\x89PNG not a bitmap"), data::Param::Type::Text);
        update.execSql();
        QVERIFY(!LogotipoEmpresa());
        update.params().byName("L").setValue(QVariant(), data::Param::Type::Text);
        update.execSql();
        QVERIFY(!LogotipoEmpresa());
    }
};

QTEST_MAIN(tst_Global_Library)
#include "tst_Global_Library.moc"
