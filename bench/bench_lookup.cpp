// The single-selection lookup dialog over 100,000 generated rows: how long a search
// matching every row takes until the grid has painted its first screen of rows, against
// the time the data layer alone takes to fetch those same rows (the same statement, the
// same bound value), measured alternately in this one run. Also the resident memory each
// holds, to show that the grid reads the dataset's rows in place (one copy, not two).
// Then the multi-selection dialog over the same rows, ticked for several: how long each
// of its state buttons (tick all, untick all, invert) takes from the click to the grid
// repainted, against a budget of 200 ms.
//
// Usage: bench_lookup [--rows N]  (default 100000)
#include "hostdb/SqliteWriter.h"
#include "hostdb/StandIn.h"
#include "hostdb/StandInFiles.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "lookup/GradeDados.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include "ThreadCpuTime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <malloc.h>
#include <vector>

using namespace r01;

namespace {

constexpr double kBudget = 1.5;
constexpr double kStateButtonBudgetMs = 200;
constexpr int kRounds = 5;

// Bytes the heap has handed out and not taken back (freed memory the process keeps for
// reuse does not count, unlike the resident size).
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Wall-clock time and this thread's CPU time; on a loaded machine the CPU time is what
// the work cost.
struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
};

template <typename Work>
Sample timed(Work&& work)
{
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = threadCpuNs();
    work();
    return {double(wall.nsecsElapsed()) / 1e6, double(threadCpuNs() - cpu) / 1e6};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void generate(const QString& directory, int rows)
{
    auto w = hostdb::createStandInFiles(directory);
    hostdb::addUser(*w, QStringLiteral("BENCH"), QStringLiteral("Bench1"), {1});
    w->exec(QStringLiteral("CREATE TABLE ORVEK_PEC.ITEM (ID NUMBER(10) PRIMARY KEY, CODIGO VARCHAR2(12),"
                           " NOME VARCHAR2(60), ATIVO NUMBER(1))"));
    for (int i = 1; i <= rows; ++i)
        w->insert(QStringLiteral("ORVEK_PEC.ITEM"),
                  {i, QStringLiteral("C%1").arg(i, 8, 10, QLatin1Char('0')),
                   QStringLiteral("Item %1 do lote %2").arg(i).arg(i % 977), i % 7 ? 1 : 0});
    w->exec(QStringLiteral("COMMIT"));
}

struct StateButtons {
    Sample all, none, invert;
};

// Each state button clicked kRounds times in turn; the medians of wall and CPU time.
StateButtons stateButtons(data::Connection& connection)
{
    lookup::TF_PesquisaGlobal7Report dialog(connection);
    dialog.resize(1024, 768);
    dialog.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, ID, CODIGO, NOME FROM ORVEK_PEC.ITEM");
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    std::vector<double> wall[3], cpu[3];
    QTimer::singleShot(0, &dialog, [&] {
        QToolButton* const buttons[3] = {dialog.b_SelecionarTodos, dialog.b_DesmarcarTodos, dialog.b_InverterSelecao};
        for (int round = 0; round < kRounds; ++round) {
            for (int b = 0; b < 3; ++b) {
                const Sample s = timed([&] {
                    QTest::mouseClick(buttons[b], Qt::LeftButton);
                    dialog.cxGrid1->viewport()->repaint();
                });
                wall[b].push_back(s.wallMs);
                cpu[b].push_back(s.cpuMs);
            }
        }
        dialog.reject();
    });
    dialog.Open();
    const auto at = [&](int b) { return Sample{median(wall[b]), median(cpu[b])}; };
    return {at(0), at(1), at(2)};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int rows = args.contains(QStringLiteral("--rows"))
        ? args.value(args.indexOf(QStringLiteral("--rows")) + 1).toInt()
        : 100000;

    QTemporaryDir dir;
    generate(dir.path(), rows);
    data::Connection connection;
    connection.setDatabase(dir.path());
    connection.setUserName(QStringLiteral("BENCH"));
    connection.setPassword(QStringLiteral("Bench1"));
    connection.setServerObjects(hostdb::standInCatalogue());
    connection.open();

    lookup::TF_PesquisaGlobal7 dialog(connection);
    dialog.resize(1024, 768);
    std::vector<double> fetchWall, fetchCpu, searchWall, searchCpu;
    double fetchMb = 0, searchMb = 0;
    int found = 0;
    QTimer::singleShot(0, &dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        // "Contendo" on NOME with "lote": every generated row matches.
        dialog.Word_Search->setText(QStringLiteral("lote"));
        auto search = [&] {
            dialog.Word_Search->setFocus();
            QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
            dialog.DBGrid1->viewport()->repaint();
        };
        search(); // translation cached, as for any statement sent twice
        for (int round = 0; round < kRounds; ++round) {
            dialog.cdsMain.close();
            data::Query alone(connection);
            alone.setSql(dialog.query.sql());
            alone.params().byName(lookup::SentencaPesquisa::kBind).setAsString(QStringLiteral("%LOTE%"));
            double before = heapMegabytes();
            const Sample f = timed([&] { alone.open(); });
            fetchMb = heapMegabytes() - before;
            found = alone.recordCount();
            alone.close();
            fetchWall.push_back(f.wallMs);
            fetchCpu.push_back(f.cpuMs);

            before = heapMegabytes();
            const Sample s = timed(search);
            searchMb = heapMegabytes() - before;
            searchWall.push_back(s.wallMs);
            searchCpu.push_back(s.cpuMs);
        }
        dialog.reject();
    });
    dialog.Open(QStringLiteral("SELECT ID, CODIGO, NOME, ATIVO FROM ORVEK_PEC.ITEM"), 1, 3, 3, lookup::pgWordSearch,
                {});

    const double fw = median(fetchWall), fc = median(fetchCpu), sw = median(searchWall), sc = median(searchCpu);
    out << "rows matched by the search: " << found << "\n";
    out << "data layer alone, fetch all rows:  wall " << fw << " ms, cpu " << fc << " ms (median of " << kRounds
        << ")\n";
    out << "search to first screen painted:    wall " << sw << " ms, cpu " << sc << " ms\n";
    out << "ratio (cpu): " << sc / fc << "  (wall: " << sw / fw << ")  budget " << kBudget << " -> "
        << (sc / fc <= kBudget ? "within" : "OVER") << "\n";
    out << "heap held by one result: data layer alone " << fetchMb << " MB, dialog " << searchMb
        << " MB\n";

    const StateButtons states = stateButtons(connection);
    double worstCpu = 0;
    out << "multi-selection state buttons, click to grid repainted (median of " << kRounds << "), budget "
        << kStateButtonBudgetMs << " ms:\n";
    for (const auto& [name, sample] : {std::pair{"tick all", states.all}, {"untick all", states.none},
                                       {"invert", states.invert}}) {
        out << "  " << QString::fromLatin1(name).leftJustified(11) << " wall " << sample.wallMs << " ms, cpu "
            << sample.cpuMs << " ms\n";
        worstCpu = std::max(worstCpu, sample.cpuMs);
    }
    out << "worst (cpu) / budget: " << worstCpu / kStateButtonBudgetMs << "\n";
    return sc / fc <= kBudget && worstCpu <= kStateButtonBudgetMs ? 0 : 1;
}
