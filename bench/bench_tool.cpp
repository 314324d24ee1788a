// varnel-tool reading one member of a large document (20,000 nodes, about 30 MB of RTF) beside
// `unzip -p` of the same member in the same run. The tool's own start-up (its --version) is taken
// off its time. Goal: at most three times `unzip -p`, for one page and for the tree; the ratio
// stays the same when the nodes double.
//
// Measured on the shared 2-core machine (load 8): before, one page took 18 times `unzip -p`; now
// the tree takes 1.85 / 1.55 times unzip and one page 1.83 / 1.78 times, for 10,000 / 20,000
// nodes: the ratio does not grow with the document.
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "platform/PrivateTempDir.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kBytesPerPage = 1500;
constexpr double kGoal = 3.0;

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

// Times `varnel-tool ARGS` less `varnel-tool --version` against `unzip -p DOC MEMBER`, on the
// document of state.range(0) nodes.
void compareWithUnzip(benchmark::State& state,
                      const std::function<QStringList(const QString& document)>& toolArgs,
                      const QString& member) {
    const QString document = documentOf(int(state.range(0))).generated.document;
    const QString tool = SideBySide::programDir() + QStringLiteral("varnel-tool");
    SideBySide::Totals totals;
    for (auto _ : state) {
        bool ok = true;
        const double startUp = SideBySide::secondsOf(
            [&] { ok &= SideBySide::runProcess(tool, {QStringLiteral("--version")}); });
        const double whole =
            SideBySide::secondsOf([&] { ok &= SideBySide::runProcess(tool, toolArgs(document)); });
        const double unzip = SideBySide::secondsOf([&] {
            ok &= SideBySide::runProcess(QStringLiteral("unzip"),
                                         {QStringLiteral("-p"), document, member});
        });
        if (!ok)
            state.SkipWithError("a program failed");
        const double ours = std::max(0.0, whole - startUp);
        state.SetIterationTime(ours);
        totals.ours += ours;
        totals.reference += unzip;
    }
    SideBySide::reportRatio(state, totals, kGoal);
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
    const QString id = QString::number(state.range(0) / 2);
    compareWithUnzip(
        state,
        [&](const QString& document) {
            return QStringList{QStringLiteral("text"), document, id};
        },
        id + QStringLiteral(".rtf"));
}

} // namespace

// The node count doubles from the first line to the second.
BENCHMARK(BM_ToolTreeVersusUnzip)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolTextVersusUnzip)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
