// The preview window on the heavy demo day (300 lots on the main line): how long after
// the report rows are loaded the first page is on screen, how long a page change and a
// zoom change take to repaint at page width, and the process's resident memory over 50
// open/close cycles of the preview. Prints each figure against its budget, measured in
// this one run.
//
// Usage: bench_preview [--width W --height H]  (the window's size, default 1920 x 1080)
#include "framework/U_Preview7.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/report/PageViewer.h"
#include "platform/ui/SpeedButton.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"

#include "ResidentMemory.h"
#include "ThreadCpuTime.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace r01;
using framework::CF_Preview7;
using framework::TCF_Preview7;

namespace {

constexpr double kFrameMs = 16;
constexpr double kFirstPageMs = 100;
constexpr int kCycles = 50;
constexpr int kWarmCycle = 5;

// Delivers the pending repaints, as the event loop would before the next frame.
void repaintNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Wall-clock time and this thread's CPU time. On a loaded machine the wall clock also
// counts the time other processes held the cores; the CPU time is what the work cost.
class Clock {
public:
    Clock() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = threadCpuNs();
    }
    double wallMs() const { return double(m_wall.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return double(threadCpuNs() - m_cpu) / 1e6; }

private:
    QElapsedTimer m_wall;
    qint64 m_cpu = 0;
};

struct Spread {
    double wallMeanMs = 0;
    double wallMaxMs = 0;
    double cpuMeanMs = 0;
    double cpuMaxMs = 0;
};

template <typename Change>
Spread timed(int count, Change&& change)
{
    Spread spread;
    Clock clock;
    for (int i = 0; i < count; ++i) {
        clock.restart();
        change(i);
        repaintNow();
        const double wall = clock.wallMs();
        const double cpu = clock.cpuMs();
        spread.wallMeanMs += wall / count;
        spread.wallMaxMs = std::max(spread.wallMaxMs, wall);
        spread.cpuMeanMs += cpu / count;
        spread.cpuMaxMs = std::max(spread.cpuMaxMs, cpu);
    }
    return spread;
}

// A preview of the given size, kept from being maximised so that the size is the same
// on every machine.
TCF_Preview7* newPreview(QSize size)
{
    auto* preview = new TCF_Preview7;
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(size);
    return preview;
}

int option(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QSize window(option(app.arguments(), QStringLiteral("--width"), 1920),
                       option(app.arguments(), QStringLiteral("--height"), 1080));
    QTextStream out(stdout);

    QTemporaryDir dir;
    hostdb::DemoDayOptions options;
    options.date = QDate(2026, 3, 10);
    options.lots = 300;
    const hostdb::DemoAccess access = hostdb::createDemoDatabase(dir.filePath(QStringLiteral("db")), options, false);
    module::load();
    QFile connection(QDir(access.serverName).filePath(QStringLiteral("connection.txt")));
    if (!connection.open(QIODevice::ReadOnly))
        return 1;
    module::dbSync(connection.readAll());

    const double linha = hostdb::demo::kMainLine;
    reports::TRelatorioMonitoramentoDados dados;
    reports::TRelatorioMonitoramento relatorio(dados);
    dados.preparaRelatorio(linha, options.date, reports::ListagemGta::PorFaixa);

    // From the rows loaded to the first page painted: the window made and shown, the
    // report generated on entering the page box, the page drawn.
    Clock sinceRows;
    double firstPageWallMs = 0;
    double firstPageCpuMs = 0;
    int pages = 0;
    Spread pageChange;
    Spread toPageWidth;
    Spread toWholePage;
    CF_Preview7 = newPreview(window);
    QObject::connect(
        CF_Preview7->ppViewer1, &report::PageViewer::pageChanged, CF_Preview7,
        [&] {
            QTimer::singleShot(0, CF_Preview7, [&] {
                CF_Preview7->ppViewer1->viewport()->repaint();
                firstPageWallMs = sinceRows.wallMs();
                firstPageCpuMs = sinceRows.cpuMs();
                repaintNow();
                TCF_Preview7& preview = *CF_Preview7;
                pages = preview.ppViewer1->pageCount();
                pageChange = timed(pages - 1, [&](int) { preview.SpeedButton5Click(preview.SpeedButton5); });
                auto choose = [&](int entry) {
                    preview.AdrockComboBox1->setCurrentIndex(entry);
                    preview.AdrockComboBox1Change(preview.AdrockComboBox1);
                };
                toPageWidth = timed(20, [&](int i) { choose(i % 2 == 0 ? 0 : 7); });
                toWholePage = timed(20, [&](int i) { choose(i % 2 == 0 ? 1 : 0); });
                preview.close();
            });
        },
        Qt::SingleShotConnection);
    CF_Preview7->Execute(relatorio.ppRelatorio());
    delete CF_Preview7;

    // Open/close cycles: each makes a window, generates and shows the first page, closes
    // and releases the window.
    std::vector<double> resident;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        CF_Preview7 = newPreview(window);
        QObject::connect(CF_Preview7->ppViewer1, &report::PageViewer::pageChanged, CF_Preview7,
                         [] { QTimer::singleShot(0, CF_Preview7, [] { CF_Preview7->close(); }); },
                         Qt::SingleShotConnection);
        CF_Preview7->Execute(relatorio.ppRelatorio());
        CF_Preview7->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resident.push_back(residentMegabytes());
    }

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    out << "rows " << dados.cds_Relatorio.recordCount() << ", pages " << pages << ", window " << window.width()
        << " x " << window.height() << "\n";
    out << "                                        wall                      CPU\n";
    out << "first page on screen after the rows     " << firstPageWallMs << " ms = " << firstPageWallMs / kFirstPageMs
        << " x budget     " << firstPageCpuMs << " ms = " << firstPageCpuMs / kFirstPageMs << " x budget (" << kFirstPageMs
        << " ms)\n";
    auto line = [&](const char* what, const Spread& spread) {
        out << what << spread.wallMeanMs << " ms = " << spread.wallMeanMs / kFrameMs << " x frame (max "
            << spread.wallMaxMs / kFrameMs << ")   " << spread.cpuMeanMs << " ms = " << spread.cpuMeanMs / kFrameMs
            << " x frame (max " << spread.cpuMaxMs / kFrameMs << ")\n";
    };
    line("page change at page width              ", pageChange);
    line("zoom change page width <-> 100%        ", toPageWidth);
    line("zoom change page width <-> whole page  ", toWholePage);
    out << "resident memory after cycle 1, " << kWarmCycle << ", " << kCycles << ": " << resident.front() << ", "
        << resident[kWarmCycle - 1] << ", " << resident.back() << " MB; cycle " << kCycles << " / cycle "
        << kWarmCycle << " = " << resident.back() / resident[kWarmCycle - 1] << "\n";
    module::libExit();
    return 0;
}
