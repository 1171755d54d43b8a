#include "datamodule/RuntimeSettings.h"
#include "module/ModuleStatements.h"
#include "support/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using r01::module::ModuleStatement;

// `r01 statements` as a DBA runs it: the module's own list of statements, printed as sent.
class tst_R01Statements : public QObject {
    Q_OBJECT

    struct Result {
        int code;
        QByteArray out;
    };
    static Result run(const QStringList& args)
    {
        const support::ProgramResult r = support::runR01(
            QStringList{QStringLiteral("statements")} + args,
            {{}, {QStringLiteral("R01_ROLE_NAME=orvek_user"), QStringLiteral("R01_ROLE_PASSWORD=Segredo-Do-Papel")}, {}});
        return {r.code, r.out.toUtf8()};
    }

    // The list the module's statement test runs, with the role of the environment above
    // and its password shown as the placeholder.
    static QList<ModuleStatement> expected()
    {
        r01::RuntimeSettings settings;
        settings.roleName = QStringLiteral("orvek_user");
        settings.rolePassword = QString::fromLatin1(r01::module::kRolePasswordPlaceholder);
        return r01::module::moduleStatements(settings);
    }

private slots:
    void jsonListsWhatTheModuleSends()
    {
        const Result r = run({QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        QJsonParseError error{};
        const QJsonArray listed = QJsonDocument::fromJson(r.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QList<ModuleStatement> statements = expected();
        QCOMPARE(listed.size(), statements.size());
        for (qsizetype i = 0; i < statements.size(); ++i) {
            const QJsonObject o = listed.at(i).toObject();
            QCOMPARE(o.keys(), (QStringList{"binds", "name", "sql"}));
            QCOMPARE(o.value("name").toString(), statements[i].name);
            QCOMPARE(o.value("sql").toString(), statements[i].text());
            QStringList binds;
            for (const QJsonValue& bind : o.value("binds").toArray())
                binds << bind.toString();
            QCOMPARE(binds, statements[i].binds);
        }
        // The role as Oracle reads it; its password never printed.
        QCOMPARE(listed.first().toObject().value("sql").toString(),
                 QStringLiteral("SET ROLE ORVEK_USER IDENTIFIED BY \"********\""));
        QVERIFY(!r.out.contains("Segredo-Do-Papel"));
    }

    void textNamesEachStatementAboveIt()
    {
        const Result r = run({});
        QCOMPARE(r.code, 0);
        const QString text = QString::fromUtf8(r.out);
        for (const ModuleStatement& s : expected()) {
            QString header = QStringLiteral("-- ") + s.name;
            if (!s.binds.isEmpty())
                header += QStringLiteral("; binds: :") + s.binds.join(QStringLiteral(", :"));
            QVERIFY2(text.contains(header + u'\n' + s.text() + QStringLiteral("\n\n")), qPrintable(s.name));
        }
        QVERIFY(!r.out.contains("Segredo-Do-Papel"));
    }
};

QTEST_GUILESS_MAIN(tst_R01Statements)
#include "tst_R01Statements.moc"
