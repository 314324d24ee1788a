// Growing a document node by node: each new node takes the highest id + 1, so without care the
// cost of adding n nodes grows with n squared.
#include "document/DocumentSession.h"
#include "document/TreeCommands.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

struct TempWorkspace {
    TempWorkspace() : dir(PrivateTempDir::create(QStringLiteral("bench-tree"))) {}
    ~TempWorkspace() { QDir(dir).removeRecursively(); }
    QString dir;
};

// Adds `n` nodes one after another, alternating between the top level and the last node added,
// as a writer building chapters and scenes does.
void AddNodesOneAfterAnother(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TempWorkspace workspace;
    for (auto _ : state) {
        TerminalPrompter prompter;
        NullHost host;
        DocumentSession session(prompter, host);
        session.setWorkDir(workspace.dir);
        QStandardItem* chapter = nullptr;
        for (int i = 0; i < n; ++i) {
            QStandardItem* parent = (i % 10 == 0) ? nullptr : chapter;
            QStandardItem* added = Workspace::AddNewNode(session, parent, QStringLiteral("Node"));
            if (!parent)
                chapter = added;
        }
        benchmark::DoNotOptimize(session.tree().highestNodeId());
    }
    state.SetComplexityN(n);
}
BENCHMARK(AddNodesOneAfterAnother)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Finding a node near the end of a big tree walks it once.
void FindNodeInABigTree(benchmark::State& state) {
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session(prompter, host);
    QStandardItem* chapter = nullptr;
    for (int i = 0; i < 10000; ++i) {
        QStandardItem* parent = (i % 10 == 0) ? nullptr : chapter;
        QStandardItem* added = session.tree().addNode(parent, QStringLiteral("Scene %1").arg(i), i);
        if (!parent)
            chapter = added;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TreeOps::findNodeByCaption(
            session.tree(), QStringLiteral("scene 9999"), Qt::CaseInsensitive));
}
BENCHMARK(FindNodeInABigTree)->Unit(benchmark::kMillisecond);

} // namespace
