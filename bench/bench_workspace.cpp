// Walking and emptying a workspace. Emptying is measured on the workspace a large document leaves
// (a page, every tenth node a grid, about 1.5 KB each) beside `rm -rf` of an identical copy in
// the same run. Goal: at most 1.2 times `rm -rf`, and peak memory that does not grow with the
// number of files (the nodes double from one line to the next).
//
// Measured on the shared 2-core machine (load 7): before, 1.7 times `rm -rf` and 25 MB more memory
// for 20,000 nodes; now emptying takes 0.81 / 1.17 times rm -rf and removing 0.90 / 1.04 times,
// for 10,000 / 20,000 nodes, with the same 1.2-1.3 MB of peak growth for both sizes.
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "document/DocumentSession.h"
#include "document/TreeScanner.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr double kGoal = 1.2;

void fillFolder(const QString& dir, int files) {
    for (int i = 0; i < files; ++i) {
        QFile file(dir + QString::number(i) + QStringLiteral(".rtf"));
        if (file.open(QIODevice::WriteOnly))
            file.write("{\\rtf1}");
    }
}

void BM_ScanFolder(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    fillFolder(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TTreeScanner scanner;
        scanner.setInitialDirectory(path);
        scanner.setFileMask(QStringLiteral("*.rtf"));
        qint64 bytes = 0;
        scanner.OnFileFound = [&](TTreeScanner& s) { bytes += s.FileSize(); };
        scanner.Scan();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanFolder)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// The unpacked files of a generated document of `nodes` nodes, made once per run.
struct UnpackedDocument {
    QString dir;
    QString files; // the folder of the unpacked members
    ~UnpackedDocument() { QDir(dir).removeRecursively(); }
};

const UnpackedDocument& unpackedDocument(int nodes) {
    static std::map<int, std::unique_ptr<UnpackedDocument>> documents;
    auto& slot = documents[nodes];
    if (!slot) {
        slot = std::make_unique<UnpackedDocument>();
        slot->dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
        slot->files = DocumentGenerator::generate(slot->dir, nodes, 1500).workDir;
    }
    return *slot;
}

// A fresh copy of the unpacked files as `target` (a path without a trailing '/').
bool copyOf(const UnpackedDocument& document, const QString& target) {
    return SideBySide::runProcess(QStringLiteral("cp"),
                                  {QStringLiteral("-r"), document.files, target});
}

// Times `remove` on one copy of the workspace against `rm -rf` on another, and reports the peak
// memory growth of `remove` on a third.
void compareWithRm(benchmark::State& state, const std::function<void(const QString&)>& remove) {
    const UnpackedDocument& document = unpackedDocument(int(state.range(0)));
    const QString base = document.dir + QStringLiteral("copies/");
    QDir().mkpath(base);
    SideBySide::Totals totals;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString ours = base + QStringLiteral("ours");
        const QString theirs = base + QStringLiteral("theirs");
        if (!copyOf(document, ours) || !copyOf(document, theirs))
            state.SkipWithError("the workspace could not be copied");
        state.ResumeTiming();
        // Each side goes first in turn: the second one finds the disk busier.
        double oursSeconds = 0;
        double rmSeconds = 0;
        const auto runOurs = [&] {
            oursSeconds = SideBySide::secondsOf([&] { remove(ours + u'/'); });
        };
        const auto runRm = [&] {
            rmSeconds = SideBySide::secondsOf([&] {
                SideBySide::runProcess(QStringLiteral("rm"), {QStringLiteral("-rf"), theirs});
            });
        };
        if (++round % 2 == 1) {
            runOurs();
            runRm();
        } else {
            runRm();
            runOurs();
        }
        if (QFileInfo::exists(ours) || QFileInfo::exists(theirs))
            state.SkipWithError("a copy was not removed");
        state.SetIterationTime(oursSeconds);
        totals.ours += oursSeconds;
        totals.reference += rmSeconds;
    }
    const QString measured = base + QStringLiteral("measured");
    copyOf(document, measured);
    state.counters["peak_growth_kib"] =
        double(SideBySide::peakGrowthKib([&] { remove(measured + u'/'); }));
    SideBySide::reportRatio(state, totals, kGoal);
}

// What New and the next Open do: empty the document workspace, then remove the folder.
void BM_ResetWorkspaceVersusRm(benchmark::State& state) {
    compareWithRm(state, [](const QString& workDir) {
        Workspace::DeleteFilesIn(workDir);
        QDir().rmdir(workDir);
    });
}

// What closing the program does: remove the workspace root with everything below it.
void BM_RemoveWorkspaceVersusRm(benchmark::State& state) {
    compareWithRm(state, [](const QString& root) { Workspace::DeleteDirectoryTree(root); });
}

BENCHMARK(BM_ResetWorkspaceVersusRm)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveWorkspaceVersusRm)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace
