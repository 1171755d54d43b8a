// The man page (docs/r01.1) against the program's own help: every command the usage lists
// has a section of the page, and that section names exactly the options of the command's
// --help; the program-wide options are in the page's OPTIONS. A command or option added
// to the program but not to the page fails here, and so does one the page keeps after the
// program dropped it, or a title naming another version than the program's.
#include "support/ProgramRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString run(const QStringList& args)
{
    return support::runR01(args).out;
}

// The page as a reader sees its words: font changes gone, roff's escaped minus a hyphen.
QString pageText()
{
    QFile file(QStringLiteral(R01_MAN_PAGE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    text.replace(QLatin1String("\\-"), QLatin1String("-"));
    return text;
}

// The lines of the page from the heading ".SH NAME" or ".SS NAME ..." (the first word
// counts) up to the next heading.
QString pageSection(const QString& page, const QString& macro, const QString& name)
{
    QString body;
    bool inside = false;
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(QLatin1String(".SH ")) || line.startsWith(QLatin1String(".SS "))) {
            QString heading = line.mid(4).remove(u'"');
            inside = line.startsWith(macro + u' ') && heading.section(u' ', 0, 0) == name;
            continue;
        }
        if (inside)
            body += line + u'\n';
    }
    return body;
}

QSet<QString> longOptions(const QString& text)
{
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])--[a-z][a-z-]*)"));
    for (auto it = option.globalMatch(text); it.hasNext();)
        options.insert(it.next().captured());
    return options;
}

// The options a command's --help lists: the first column of its option lines.
QSet<QString> helpOptions(const QString& help)
{
    QSet<QString> options;
    static const QRegularExpression line(QStringLiteral(R"(^  (?:-\w, )?(--[a-z][a-z-]*))"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(help); it.hasNext();)
        options.insert(it.next().captured(1));
    return options;
}

QStringList commands()
{
    QStringList names;
    static const QRegularExpression line(QStringLiteral(R"(^  ([a-z][a-z-]*) )"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(run({QStringLiteral("--help")})); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

class tst_ManPage : public QObject {
    Q_OBJECT

private slots:
    void programWideOptionsAreInOptions()
    {
        const QString page = pageText();
        QVERIFY2(!page.isEmpty(), R01_MAN_PAGE);
        const QSet<QString> usage = longOptions(run({QStringLiteral("--help")}));
        const QSet<QString> version = helpOptions(run({QStringLiteral("--version"), QStringLiteral("--help")}));
        QVERIFY(usage.contains(QStringLiteral("--version")));
        QVERIFY(version.contains(QStringLiteral("--module")));
        const QSet<QString> missing = (usage | version) - longOptions(pageSection(page, QStringLiteral(".SH"),
                                                                                   QStringLiteral("OPTIONS")));
        QVERIFY2(missing.isEmpty(), qPrintable(sorted(missing).join(u' ')));
    }

    void titleNamesTheProgramsVersion()
    {
        const QString version = run({QStringLiteral("--version")}).section(u'\n', 0, 0);
        QVERIFY2(version.startsWith(QLatin1String("r01 ")), qPrintable(version));
        QVERIFY2(pageText().section(u'\n', 0, 0).contains(u'"' + version + u'"'), qPrintable(version));
    }

    void eachCommandHasItsOptions_data()
    {
        QTest::addColumn<QString>("command");
        const QStringList names = commands();
        QVERIFY(names.contains(QStringLiteral("gui")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void eachCommandHasItsOptions()
    {
        QFETCH(QString, command);
        const QString section = pageSection(pageText(), QStringLiteral(".SS"), command);
        QVERIFY2(!section.isEmpty(), qPrintable(QStringLiteral("no section .SS %1 in the page").arg(command)));
        const QSet<QString> help = helpOptions(run({command, QStringLiteral("--help")}));
        QVERIFY(help.contains(QStringLiteral("--help")));
        QSet<QString> page = longOptions(section);
        page.insert(QStringLiteral("--help"));
        QVERIFY2(help - page == QSet<QString>(),
                 qPrintable(QStringLiteral("in --help, not the page: ") + sorted(help - page).join(u' ')));
        QVERIFY2(page - help == QSet<QString>(),
                 qPrintable(QStringLiteral("in the page, not --help: ") + sorted(page - help).join(u' ')));
    }
};

QTEST_GUILESS_MAIN(tst_ManPage)
#include "tst_ManPage.moc"
