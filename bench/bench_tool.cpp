// varnel-tool on large documents (10,000 to 100,000 nodes of about 1.5 KB of RTF each; past
// 65,535 members the archive is ZIP64), each command beside the program a writer would run for
// the same work underneath, in the same run. The tool's own start-up (its --version) is taken off
// its time. Every line prints ours_ms, reference_ms, ratio and the goal (the largest ratio it
// allows); the search lines also the peak memory of both (peak_mib, reference_peak_mib).
//
// - tree / text of one node beside `unzip -p DOC MEMBER`: at most 3x, flat from 10k to 100k.
// - search beside `unzip -p DOC '*.rtf' | grep -c WORD`: at most 1.5x, and at most 100 MB of
//   memory at 80,000 nodes.
// - import-dir of one page into the document beside `zip -q -6 -r` of the unpacked document:
//   at most 0.75x; import-dir of the whole unpacked folder into a new document: at most 1.5x.
//
// VARNEL_BENCH_NODES, when set, replaces every node count by that one.
//
// Figures of 3 January 2027 on the shared 15-core machine, before -> after, old and new run one
// after the other at load average 20-27 (earlier runs at load 8-48 drifted more):
//   tree, 20k/100k nodes: 1.03/4.40 -> 1.19/1.74 (the ZIP64 directory past 65,535 members is now
//     read directly, not through libzip); text of one node: 1.64/7.29 -> 1.11/1.15;
//   search, 20k/80k: 10.6x/35.9x, 123/431 MiB -> 1.46x/1.35x, 41/81 MiB (pages read from the
//     document file a thousand at a time on several threads; none written to disk or kept);
//   import-dir of one page: 1.88x -> 2.08x against a zip that ran faster (3,251 -> 2,579 ms):
//     unchanged members are copied as stored, but the open still unpacks every member into the
//     workspace and removes them at the end, and kernel file creation and removal lead the
//     profile; import-dir of a whole folder (at load 40-48): 4.23x -> 3.07x, 9 stat and 4 open
//     calls per imported file.
//
// Figures of 4 January 2027 at 20,000 nodes, old (38d7917) and new one after the other, twice,
// at load average 17-26: search 1.47/2.76 -> 0.80/1.01 (page texts taken without building a
// document, the line of each match found once); import-dir of one page 2.08 -> 0.30 (the
// document's pages stay packed and are copied as stored); import-dir of a whole folder
// 3.11/4.98 -> 0.53 (its RTF files are packed straight from the folder at the save, on several
// threads, instead of being copied into the workspace first); text of one node 0.80 -> 0.87/0.27
// (a few milliseconds either way).
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "platform/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kBytesPerPage = 1500;
constexpr double kReadGoal = 3.0;
constexpr double kSearchGoal = 1.5;
constexpr double kSearchMemoryGoalMib = 100;
constexpr double kImportPageGoal = 0.75;
constexpr double kImportFolderGoal = 1.5;

struct GeneratedDocument {
    QString dir;
    DocumentGenerator::Generated generated;
    ~GeneratedDocument() { QDir(dir).removeRecursively(); }
};

// One document per node count, made on first use and removed at exit.
const GeneratedDocument& documentOf(int nodes) {
    static std::map<int, std::unique_ptr<GeneratedDocument>> documents;
    auto& slot = documents[nodes];
    if (!slot) {
        slot = std::make_unique<GeneratedDocument>();
        slot->dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
        slot->generated = DocumentGenerator::generate(slot->dir, nodes, kBytesPerPage);
    }
    return *slot;
}

int nodesOf(const benchmark::State& state) {
    return DocumentGenerator::nodeCount(int(state.range(0)));
}

QString tool() {
    return SideBySide::programDir() + QStringLiteral("varnel-tool");
}

// The tool's time less its start-up; `ok` falls when either run fails.
SideBySide::Measured runTool(const QStringList& args, bool& ok) {
    const SideBySide::Measured startUp =
        SideBySide::runMeasured(tool(), {QStringLiteral("--version")});
    SideBySide::Measured whole = SideBySide::runMeasured(tool(), args);
    ok &= startUp.ok && whole.ok;
    whole.seconds = std::max(0.0, whole.seconds - startUp.seconds);
    return whole;
}

void finish(benchmark::State& state, const SideBySide::Totals& totals, double goal, int nodes) {
    SideBySide::reportRatio(state, totals, goal);
    state.counters["nodes"] = nodes;
}

// Times `varnel-tool ARGS` against `unzip -p DOC MEMBER`.
void compareWithUnzip(benchmark::State& state,
                      const std::function<QStringList(const QString& document)>& toolArgs,
                      const QString& member) {
    const int nodes = nodesOf(state);
    const QString document = documentOf(nodes).generated.document;
    SideBySide::Totals totals;
    for (auto _ : state) {
        bool ok = true;
        const SideBySide::Measured ours = runTool(toolArgs(document), ok);
        const SideBySide::Measured unzip = SideBySide::runMeasured(
            QStringLiteral("unzip"), {QStringLiteral("-p"), document, member});
        if (!ok || !unzip.ok)
            state.SkipWithError("a program failed");
        totals.add(state, ours.seconds, unzip.seconds);
    }
    finish(state, totals, kReadGoal, nodes);
}

void BM_ToolTreeVersusUnzip(benchmark::State& state) {
    compareWithUnzip(
        state,
        [](const QString& document) {
            return QStringList{QStringLiteral("tree"), document};
        },
        QStringLiteral("Nodes.tree"));
}

void BM_ToolTextVersusUnzip(benchmark::State& state) {
    const QString id = QString::number(nodesOf(state) / 2);
    compareWithUnzip(
        state,
        [&](const QString& document) {
            return QStringList{QStringLiteral("text"), document, id};
        },
        id + QStringLiteral(".rtf"));
}

void BM_ToolSearchVersusUnzipGrep(benchmark::State& state) {
    const int nodes = nodesOf(state);
    const QString document = documentOf(nodes).generated.document;
    const QString word = QStringLiteral("lantern");
    SideBySide::Totals totals;
    long peak = 0;
    long referencePeak = 0;
    for (auto _ : state) {
        bool ok = true;
        const SideBySide::Measured ours =
            runTool({QStringLiteral("search"), document, word, QStringLiteral("--case")}, ok);
        const SideBySide::Measured reference = SideBySide::runShell(
            QStringLiteral("unzip -p '%1' '*.rtf' | grep -c %2").arg(document, word));
        if (!ok || !reference.ok)
            state.SkipWithError("a program failed");
        totals.add(state, ours.seconds, reference.seconds);
        peak = std::max(peak, ours.peakKib);
        referencePeak = std::max(referencePeak, reference.peakKib);
    }
    finish(state, totals, kSearchGoal, nodes);
    state.counters["peak_mib"] = double(peak) / 1024;
    state.counters["reference_peak_mib"] = double(referencePeak) / 1024;
    state.counters["memory_goal_mib"] = kSearchMemoryGoalMib;
}

// `zip -q -6 -r` of the unpacked document into a fresh archive.
SideBySide::Measured zipWorkFolder(const QString& workDir, const QString& scratch) {
    const QString target = scratch + QStringLiteral("/zipped.zip");
    QFile::remove(target);
    return SideBySide::runShell(
        QStringLiteral("cd '%1' && zip -q -6 -r '%2' .").arg(workDir, target));
}

void BM_ToolImportOnePageVersusZip(benchmark::State& state) {
    const int nodes = nodesOf(state);
    const GeneratedDocument& generated = documentOf(nodes);
    const QString scratch = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    const QString folder = scratch + QStringLiteral("/page");
    QDir().mkpath(folder);
    QFile::copy(generated.generated.workDir + QStringLiteral("1.rtf"),
                folder + QStringLiteral("/New page.rtf"));
    const QString document = scratch + QStringLiteral("/doc.bnl");
    SideBySide::Totals totals;
    long peak = 0;
    for (auto _ : state) {
        QFile::remove(document);
        QFile::copy(generated.generated.document, document);
        bool ok = true;
        const SideBySide::Measured ours =
            runTool({QStringLiteral("import-dir"), folder, document}, ok);
        const SideBySide::Measured zip = zipWorkFolder(generated.generated.workDir, scratch);
        if (!ok || !zip.ok)
            state.SkipWithError("a program failed");
        totals.add(state, ours.seconds, zip.seconds);
        peak = std::max(peak, ours.peakKib);
    }
    QDir(scratch).removeRecursively();
    finish(state, totals, kImportPageGoal, nodes);
    state.counters["peak_mib"] = double(peak) / 1024;
}

void BM_ToolImportFolderVersusZip(benchmark::State& state) {
    const int nodes = nodesOf(state);
    const GeneratedDocument& generated = documentOf(nodes);
    const QString scratch = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    const QString document = scratch + QStringLiteral("/new.bnl");
    SideBySide::Totals totals;
    for (auto _ : state) {
        QFile::remove(document);
        bool ok = true;
        const SideBySide::Measured ours =
            runTool({QStringLiteral("import-dir"), generated.generated.workDir, document,
                     QStringLiteral("--types"), QStringLiteral("rtf")},
                    ok);
        const SideBySide::Measured zip = zipWorkFolder(generated.generated.workDir, scratch);
        if (!ok || !zip.ok)
            state.SkipWithError("a program failed");
        totals.add(state, ours.seconds, zip.seconds);
    }
    QDir(scratch).removeRecursively();
    finish(state, totals, kImportFolderGoal, nodes);
}

} // namespace

// Past 65,535 members (from about 60,000 nodes, with their matrix pages) the archive is ZIP64.
BENCHMARK(BM_ToolTreeVersusUnzip)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolTextVersusUnzip)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolSearchVersusUnzipGrep)
    ->Arg(20000)
    ->Arg(80000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolImportOnePageVersusZip)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolImportFolderVersusZip)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
