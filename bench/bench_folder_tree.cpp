// A document of 5,000 nodes with about 7.5 MB of RTF pages (VARNEL_BENCH_NODES=20000 for the
// full 30 MB document) exported as a folder tree of RTF files and that folder tree imported
// again, each beside `cp -r` of the same folder tree in the same run. RTF pages are copied as they
// are in both directions, so no conversion time is added to the reference. Goal: each direction at
// most twice `cp -r`.
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "conversion/FolderTree.h"
#include "document/DocumentSession.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kDefaultNodes = 5000;
constexpr int kBytesPerPage = 1500;
constexpr double kGoal = 2.0;

const int kNodes = DocumentGenerator::nodeCount(kDefaultNodes);

struct Fixture {
    QString dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    DocumentGenerator::Generated generated =
        DocumentGenerator::generate(dir, kNodes, kBytesPerPage);
    ~Fixture() { QDir(dir).removeRecursively(); }
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

// A session over the generated workspace, its tree read from the tree file.
struct OpenWorkspace {
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};

    explicit OpenWorkspace(const QString& workDir) {
        session.setWorkDir(workDir);
        TreeFile::loadTreeFile(workDir + QStringLiteral("Nodes.tree"), session.tree());
    }
};

QList<QStandardItem*> topLevel(NodeTreeModel& tree) {
    QList<QStandardItem*> nodes;
    for (int row = 0; row < tree.rowCount(); ++row)
        nodes << tree.item(row);
    return nodes;
}

double copyTree(const QString& from, const QString& to) {
    return SideBySide::secondsOf([&] {
        SideBySide::runProcess(QStringLiteral("cp"), {QStringLiteral("-r"), from, to});
    });
}

void BM_ExportRtfTreeVersusCp(benchmark::State& state) {
    OpenWorkspace open(fixture().generated.workDir);
    SideBySide::Totals totals;
    int run = 0;
    for (auto _ : state) {
        const QString out = fixture().dir + QStringLiteral("export-%1/").arg(run++);
        FolderTree::ExportSummary summary;
        const double ours = SideBySide::secondsOf([&] {
            summary = FolderTree::exportNodes(open.session, QStringLiteral("rtf"), out,
                                              topLevel(open.session.tree()));
        });
        const double cp = copyTree(out, fixture().dir + QStringLiteral("cp-%1").arg(run));
        if (summary.nodes != kNodes || summary.failures != 0)
            state.SkipWithError("the export did not write every node");
        state.SetIterationTime(ours);
        totals.ours += ours;
        totals.reference += cp;
        QDir(out).removeRecursively();
        QDir(fixture().dir + QStringLiteral("cp-%1").arg(run)).removeRecursively();
    }
    SideBySide::reportRatio(state, totals, kGoal);
}

void BM_ImportRtfTreeVersusCp(benchmark::State& state) {
    const QString tree = fixture().dir + QStringLiteral("tree/");
    {
        OpenWorkspace open(fixture().generated.workDir);
        FolderTree::exportNodes(open.session, QStringLiteral("rtf"), tree,
                                topLevel(open.session.tree()));
    }
    SideBySide::Totals totals;
    for (auto _ : state) {
        TerminalPrompter prompter;
        NullHost host;
        DocumentSession session(prompter, host);
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        FolderTree::ImportSummary summary;
        FolderTree::ImportOptions options;
        options.folder = tree;
        options.recursive = true;
        const double ours = SideBySide::secondsOf(
            [&] { FolderTree::ImportDirTree(session, options, session.tree().item(0), &summary); });
        const double cp = copyTree(tree, fixture().dir + QStringLiteral("cp-import"));
        if (summary.files != kNodes || summary.failures != 0)
            state.SkipWithError("the import did not read every file");
        state.SetIterationTime(ours);
        totals.ours += ours;
        totals.reference += cp;
        Workspace::RemoveWorkspaceRoot(session);
        QDir(fixture().dir + QStringLiteral("cp-import")).removeRecursively();
    }
    SideBySide::reportRatio(state, totals, kGoal);
}

} // namespace

BENCHMARK(BM_ExportRtfTreeVersusCp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRtfTreeVersusCp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
