#include "Command.h"

#include "BadInput.h"
#include "ExitCode.h"
#include "HostSession.h"
#include "OutputFailure.h"
#include "StandardOutput.h"

#include "platform/core/Error.h"
#include "platform/ui/ApplicationHost.h"

#include <QTextStream>

namespace r01::cli {

namespace {

// On standard output when asked for (exit 0, or 3 when it cannot be written), else on
// standard error (exit 2).
int usage(bool asked)
{
    QString text = QStringLiteral("usage: r01 <command> [options]; r01 <command> --help describes one\n");
    for (const Subcommand& s : subcommands())
        text += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(s.name).leftJustified(9), QLatin1String(s.summary));
    text += QStringLiteral("r01 --version [--module PATH] prints the program's version and the loaded module's\n");
    if (!asked) {
        QTextStream(stderr) << text;
        return InputRefused;
    }
    try {
        printOut(text.toUtf8());
    } catch (const OutputFailure& e) {
        QTextStream(stderr) << "r01: " << e.what() << Qt::endl;
        return OutputFailed;
    }
    return Success;
}

// A message echoes what the user gave (a statement, a file name); its control characters
// are shown escaped so that they cannot drive the terminal that shows them.
QString printable(const QString& message)
{
    QString shown;
    shown.reserve(message.size());
    for (const QChar c : message) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// The application object lives exactly as long as the subcommand: made before it
// (the host plays the ERP, whose module finds it) and gone before Qt shuts down.
struct ApplicationScope {
    explicit ApplicationScope(ui::ApplicationHost::Screen screen) { ui::ApplicationHost::ensure(screen); }
    ~ApplicationScope() { ui::ApplicationHost::release(); }
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;
};

} // namespace

const QList<Subcommand>& subcommands()
{
    using Screen = ui::ApplicationHost::Screen;
    static const QList<Subcommand> all = {
        {"sql", runSql, "runs one Oracle-dialect statement and prints its rows as CSV or JSON", Screen::None},
        {"demo-db", runDemoDb, "writes a stand-in database holding one plant day", Screen::None},
        {"report", runReport, "prepares the R01 report of one line and day: rows, legends, PDF, archive",
         Screen::None},
        {"lookup", runLookup, "opens a lookup dialog over a statement's rows and prints the chosen value(s)",
         Screen::Wanted},
        {"gui", runGui, "plays the ERP: loads libr01 and shows the report form", Screen::Wanted},
        {"statements", runStatements, "prints every statement the module sends to Oracle, with its bind names",
         Screen::None},
    };
    return all;
}

int runHost(QStringList args)
{
    if (args.isEmpty())
        return usage(false);
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h"))
        return usage(true);
    if (name == QLatin1String("--version")) {
        const ApplicationScope application(ui::ApplicationHost::Screen::None);
        return runVersion(args);
    }
    for (const Subcommand& s : subcommands()) {
        if (name == QLatin1String(s.name)) {
            const ApplicationScope application(s.screen);
            return s.run(args);
        }
    }
    return usage(false);
}

void requireScreen()
{
    if (!ui::ApplicationHost::canAnswerModalWindows())
        throw SettingsError(QStringLiteral("no screen to show the window on: the display is missing or cannot be "
                                           "reached (set DISPLAY, or run under xvfb-run)"));
}

int runCommand(const char* name, const std::function<int()>& body)
{
    int code = Success;
    QString message;
    try {
        code = body();
    } catch (const BadInput& e) {
        message = QString::fromUtf8(e.what());
        code = InputRefused;
    } catch (const OutputFailure& e) {
        message = QString::fromUtf8(e.what());
        code = OutputFailed;
    } catch (const SettingsError& e) {
        message = e.text();
        code = InputRefused;
    } catch (const Error& e) {
        message = e.text();
        code = DatabaseFailed;
    }
    releaseHost();
    if (!message.isEmpty())
        QTextStream(stderr) << "r01 " << name << ": " << printable(message) << Qt::endl;
    return code;
}

} // namespace r01::cli
