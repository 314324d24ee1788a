// Opening, saving and switching nodes in a large document (20,000 nodes, about 30 MB of RTF;
// VARNEL_BENCH_NODES for another size), each beside the program doing the same work underneath in
// the same run: opening beside `unzip -q` of the archive, saving beside `zip -q -6 -r` of the
// unpacked document. Every line prints ours_ms, reference_ms, ratio and its goal (the largest
// ratio allowed):
// - opening: no slower than 1.34x `unzip -q` (where it stood before saving copied members);
// - saving the whole document unchanged under a new name: at most 1x `zip`;
// - saving after editing one page: at most 0.3x `zip` (unchanged members are copied as they are
//   stored, only the page changed is compressed again);
// - a node switch: under half a frame (8 ms), printed as switch_ms.
//
// Figures of 3 January 2027 on the shared 15-core machine, old and new one after the other at
// load average 26: opening 1.00 -> 1.15 (the same code; unzip's own time drifted, 1,453 -> 1,296
// ms, ours 1,451 -> 1,493 ms); saving after editing one page 1.19 -> 0.67 (every page file is read
// and every stored member inflated, on several threads, to make sure of both before a member is
// copied; then libzip copies 20,000 members); a node switch 0.123 -> 0.126 ms. Saving whole under
// a new name was 1.13 -> 1.14 while the benchmark removed the document it had just saved (nothing
// to copy from); saving under two names in turn it is 0.72 (load 34).
//
// Figures of 4 January 2027, old (38d7917) and new run one after the other, twice, at load
// average 19-34 on the shared machine: saving after editing one page 0.78/0.64 -> 0.39/0.36
// (0.24 at load 19): the save writes the new file in one pass of its own, copies the stored
// data of every member whose file keeps the stamp (size, times, inode) it had when unpacked or
// last saved, without reading it, and lists the workspace once. What is left: writing the 15 MB
// (109-181 ms, of it reading the 20,000 directory entries and a stat per page), making it
// durable (fsync, 19-166 ms, the disk shared with the other builds), the workspace listings
// (55 ms) and the tree file (17-41 ms). Saving whole under a new name 0.90/0.64 -> 0.44/0.25.
// Opening 0.99/0.98 -> 1.02/1.07 (each unpacked file now gets its member's time, one more call
// per member); a node switch 0.125/0.147 -> 0.124/0.125 ms.
#include "support/DocumentGenerator.h"
#include "support/OpenSession.h"
#include "support/SideBySide.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/NodeTreeModel.h"
#include "document/Workspace.h"
#include "platform/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBytesPerPage = 1500; // 20,000 pages of about 1.5 KB: about 30 MB of RTF
constexpr double kOpenGoal = 1.34;
constexpr double kSaveWholeGoal = 1.0;
constexpr double kSaveOnePageGoal = 0.3;

const int kNodes = DocumentGenerator::nodeCount(20000);

// The generated document, made once per run and removed at exit.
struct BigDocument {
    QString dir;
    DocumentGenerator::Generated generated;

    // The directory has to exist before the document is generated into it.
    BigDocument() {
        dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
        generated = DocumentGenerator::generate(dir, kNodes, kBytesPerPage);
    }
    ~BigDocument() { QDir(dir).removeRecursively(); }
};

// The first caller pays for generating the document. Each benchmark calls this ahead of its loop,
// so that cost is not timed.
BigDocument& bigDocument() {
    static BigDocument document;
    return document;
}

// `zip -q -6 -r` of the unpacked document into a fresh archive.
double zipSeconds(bool& ok) {
    BigDocument& big = bigDocument();
    const QString target = big.dir + QStringLiteral("/zipped.zip");
    QFile::remove(target);
    const SideBySide::Measured zip = SideBySide::runShell(
        QStringLiteral("cd '%1' && zip -q -6 -r '%2' .").arg(big.generated.workDir, target));
    ok &= zip.ok;
    return zip.seconds;
}

void BM_OpenDocumentVersusUnzip(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    SideBySide::Totals totals;
    bool ok = true;
    for (auto _ : state) {
        Workspace::ResetWorkspace(s.session); // the previous run's files are not part of opening
        const double ours =
            SideBySide::secondsOf([&] { ok &= s.file.OpenDocument(big.generated.document); });
        const QString target = PrivateTempDir::create(QStringLiteral("unzip-"), big.dir);
        const SideBySide::Measured unzip = SideBySide::runMeasured(
            QStringLiteral("unzip"),
            {QStringLiteral("-q"), big.generated.document, QStringLiteral("-d"), target});
        ok &= unzip.ok;
        QDir(target).removeRecursively();
        totals.add(state, ours, unzip.seconds);
    }
    if (!ok)
        state.SkipWithError("opening or unzip failed");
    else if (s.session.tree().nodeCount() != kNodes)
        state.SkipWithError("the document did not open whole");
    // The window shows the first node once a document is open.
    else if (s.session.currentNodeId() != NodeTreeModel::nodeId(s.session.tree().item(0)) ||
             s.session.textPage().isEmpty())
        state.SkipWithError("the first node's page was not shown");
    SideBySide::reportRatio(state, totals, kOpenGoal);
}

void BM_SaveWholeDocumentVersusZip(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    s.file.OpenDocument(big.generated.document);
    SideBySide::Totals totals;
    bool ok = true;
    int run = 0;
    for (auto _ : state) {
        // Two names in turn: the document saved last, whose members are copied, stays in place.
        const QString target = big.dir + QStringLiteral("/saved%1.bnl").arg(++run % 2);
        QFile::remove(target);
        const double ours = SideBySide::secondsOf([&] { ok &= s.file.SaveDocument(target); });
        totals.add(state, ours, zipSeconds(ok));
    }
    if (!ok)
        state.SkipWithError("saving or zip failed");
    SideBySide::reportRatio(state, totals, kSaveWholeGoal);
}

// As the window saves after a page was written in: the page is stored and the document file
// replaced by the new one.
void BM_SaveAfterEditingOnePageVersusZip(benchmark::State& state) {
    BigDocument& big = bigDocument();
    const QString document = big.dir + QStringLiteral("/edited.bnl");
    QFile::remove(document);
    QFile::copy(big.generated.document, document);
    OpenSession s;
    s.file.OpenDocument(document);
    s.pages.SelectNodeById(kNodes / 2);
    SideBySide::Totals totals;
    bool ok = true;
    int edit = 0;
    for (auto _ : state) {
        s.session.textPage().setPlainText(QStringLiteral("Edit %1 of the page.").arg(++edit));
        s.session.setModified(true);
        const double ours = SideBySide::secondsOf([&] { ok &= s.file.SaveDocument(document); });
        totals.add(state, ours, zipSeconds(ok));
    }
    if (!ok)
        state.SkipWithError("saving or zip failed");
    SideBySide::reportRatio(state, totals, kSaveOnePageGoal);
}

void BM_NodeSwitch(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    s.file.OpenDocument(big.generated.document);
    QStandardItem* first = s.session.tree().findById(kNodes / 2);
    QStandardItem* second = s.session.tree().findById(kNodes / 2 + 7);
    bool toFirst = true;
    double seconds = 0;
    for (auto _ : state) {
        seconds += SideBySide::secondsOf([&] { s.pages.SwitchNode(toFirst ? first : second); });
        toFirst = !toFirst;
    }
    if (s.session.textPage().isEmpty())
        state.SkipWithError("no page was loaded");
    state.counters["switch_ms"] = seconds * 1000 / double(state.iterations());
    state.counters["goal_ms"] = 8;
}

} // namespace

BENCHMARK(BM_OpenDocumentVersusUnzip)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_SaveWholeDocumentVersusZip)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_SaveAfterEditingOnePageVersusZip)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_NodeSwitch)->Unit(benchmark::kMillisecond)->Iterations(200);
