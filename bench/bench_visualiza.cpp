// "&Visualiza" of the report form on the heavy demo day (300 lots on the main line): the
// time from the click to the first page on screen, against `r01 report --rows` for the
// same line and date run in this same process just before; then the process's resident
// memory over 50 runs of the command in one form. Prints each figure against its budget.
#include "Command.h"

#include "framework/U_Preview7.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/report/PageViewer.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/SpeedButton.h"
#include "reports/DateEdit.h"
#include "reports/U_RMonitoramentoDiarioRastreabilidadeV6.h"

#include "ResidentMemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace r01;
using reports::TF_RMonitoramentoDiarioRastreabilidadeV6;

namespace {

constexpr double kBudgetRatio = 1.3;
constexpr double kMemoryBudget = 1.05;
constexpr int kRuns = 50;
constexpr int kWarmRun = 5;
constexpr int kTimedRuns = 5;

// One click of "&Visualiza": milliseconds until the preview's first page is painted; the
// preview is then closed and released.
double visualiza(TF_RMonitoramentoDiarioRastreabilidadeV6& form)
{
    QElapsedTimer clock;
    double firstPageMs = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        framework::TCF_Preview7* preview = framework::CF_Preview7;
        if (!preview || preview->ppViewer1->pageCount() == 0)
            return;
        watch.stop();
        preview->ppViewer1->viewport()->repaint();
        firstPageMs = double(clock.nsecsElapsed()) / 1e6;
        preview->close();
    });
    watch.start();
    clock.start();
    form.B_Visualiza->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return firstPageMs;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);

    QTemporaryDir dir;
    hostdb::DemoDayOptions options;
    options.date = QDate(2026, 3, 10);
    options.lots = 300;
    const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath(QStringLiteral("db")), options, false);
    const QString connection = QDir(access.serverName).filePath(QStringLiteral("connection.txt"));
    const QString line = QString::number(hostdb::demo::kMainLine);
    const QString date = options.date.toString(Qt::ISODate);

    // The report command, in process: it loads the module, connects, prepares the run,
    // writes the rows and releases the module. The best of a few runs.
    std::vector<double> commandMs;
    for (int i = 0; i < kTimedRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (cli::runReport({"--connection", connection, "--line", line, "--date", date, "--rows",
                            dir.filePath(QStringLiteral("rows.csv"))})
            != 0)
            return 1;
        commandMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    module::load();
    QFile text(connection);
    if (!text.open(QIODevice::ReadOnly))
        return 1;
    module::dbSync(text.readAll());
    std::unique_ptr<TF_RMonitoramentoDiarioRastreabilidadeV6> form(
        ui::FormFactory::create<TF_RMonitoramentoDiarioRastreabilidadeV6>());
    form->show();
    QCoreApplication::processEvents();
    form->cxDateEditDataAbate->setDate(options.date);

    std::vector<double> clickMs;
    std::vector<double> resident;
    for (int run = 1; run <= kRuns; ++run) {
        const double ms = visualiza(*form);
        if (run <= kTimedRuns)
            clickMs.push_back(ms);
        resident.push_back(residentMegabytes());
    }
    form.reset();
    module::libExit();

    const double command = *std::min_element(commandMs.begin(), commandMs.end());
    const double click = *std::min_element(clickMs.begin(), clickMs.end());
    out << "rows of line " << line << " on " << date << " (" << options.lots << " lots), best of " << kTimedRuns
        << "\n";
    out << "r01 report --rows (load, connect, run, rows, release)   " << command << " ms\n";
    out << "click on &Visualiza -> first page on screen           " << click << " ms = " << click / command
        << " x the command (budget " << kBudgetRatio << ")\n";
    out << "resident memory after run 1, " << kWarmRun << ", " << kRuns << ": " << resident.front() << ", "
        << resident[kWarmRun - 1] << ", " << resident.back() << " MB; run " << kRuns << " / run " << kWarmRun
        << " = " << resident.back() / resident[kWarmRun - 1] << " (budget " << kMemoryBudget << ")\n";
    return 0;
}
