// Which libr01 the program loads, seen through `r01 --version`: the one beside the program
// (the build tree lays them out as the install does), else the one on the loader's path,
// or the one --module names; never a path of the build compiled into the program, which
// a copy of the program standing alone would otherwise still find.
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

support::ProgramResult run(const QString& program, const QStringList& args, const QString& libraryPath)
{
    return support::runProgram(program, args, {{}, {QStringLiteral("LD_LIBRARY_PATH=") + libraryPath}, {}});
}

// The build's module under its SONAME, as the program finds it beside itself.
QString besideProgram()
{
    return QFileInfo(QStringLiteral(R01_MODULE_PATH)).path() + QStringLiteral("/" R01_MODULE_SONAME);
}

} // namespace

class tst_ModuleDiscovery : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_alone; // a copy of the program with no module beside it
    QString m_loaderPath; // a directory holding the module under its SONAME only

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_alone = m_dir.filePath(QStringLiteral("alone/bin/r01"));
        QVERIFY(QDir().mkpath(QFileInfo(m_alone).path()));
        QVERIFY(QFile::copy(support::r01Program(), m_alone));
        m_loaderPath = m_dir.filePath(QStringLiteral("loader"));
        QVERIFY(QDir().mkpath(m_loaderPath));
        QVERIFY(QFile::link(QStringLiteral(R01_MODULE_PATH), m_loaderPath + QStringLiteral("/" R01_MODULE_SONAME)));
    }

    void findsTheModule_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("onLoaderPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the program, as installed") << false << QStringList{} << false << besideProgram();
        QTest::newRow("beside wins over the loader's path") << false << QStringList{} << true << besideProgram();
        QTest::newRow("alone: the loader's path by SONAME")
            << true << QStringList{} << true << m_loaderPath + QStringLiteral("/" R01_MODULE_SONAME);
        QTest::newRow("alone: --module names a build")
            << true << QStringList{QStringLiteral("--module"), QStringLiteral(R01_MODULE_PATH)} << false
            << QStringLiteral(R01_MODULE_PATH);
    }
    void findsTheModule()
    {
        QFETCH(bool, copy);
        QFETCH(QStringList, args);
        QFETCH(bool, onLoaderPath);
        QFETCH(QString, expected);
        const support::ProgramResult r = run(copy ? m_alone : support::r01Program(), QStringList{"--version"} + args,
                             onLoaderPath ? m_loaderPath : QString());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("r01 " R01_VERSION));
        QCOMPARE(lines[1], QStringLiteral("libr01 " R01_VERSION " (%1)").arg(expected));
    }

    void aModuleThatCannotBeLoadedIsNamed()
    {
        const QString missing = m_dir.filePath(QStringLiteral("nowhere/libr01.so.0"));
        const support::ProgramResult r = run(m_alone, {QStringLiteral("--version"), QStringLiteral("--module"), missing}, {});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(missing), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(tst_ModuleDiscovery)
#include "tst_ModuleDiscovery.moc"
