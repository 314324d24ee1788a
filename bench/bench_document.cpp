// Opening, saving and switching nodes in a large document (20,000 nodes, about 30 MB of RTF),
// measured beside `unzip -q` and `zip -q -6` of the same archive in the same run.
#include "support/DocumentGenerator.h"
#include "support/OpenSession.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNodes = 20000;
constexpr int kBytesPerPage = 1500; // 20,000 pages of about 1.5 KB: about 30 MB of RTF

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

// Runs a program to its end, however long it takes, feeding it input if there is some. A crash or
// a non-zero exit code gives false.
bool runProcess(const QString& program, const QStringList& args, const QString& workDir = {},
                const QByteArray& input = {}) {
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, args);
    if (!input.isEmpty()) {
        process.write(input);
        // Marks the end of the input. A program that reads to the end, as zip does with -@, would
        // otherwise keep waiting, and so would the unlimited wait below.
        process.closeWriteChannel();
    }
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_OpenDocument(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    for (auto _ : state) {
        state.PauseTiming();
        Workspace::ResetWorkspace(s.session); // the previous run's files are not part of opening
        state.ResumeTiming();
        s.file.OpenDocument(big.generated.document);
    }
    // These checks look at the state after the last run: a tree short of nodes would make the time
    // look too good, and a loaded page would add work that belongs to switching nodes.
    if (s.session.tree().nodeCount() != kNodes)
        state.SkipWithError("the document did not open whole");
    if (!s.session.textPage().isEmpty())
        state.SkipWithError("opening loaded a page");
}

void BM_UnzipCommand(benchmark::State& state) {
    BigDocument& big = bigDocument();
    for (auto _ : state) {
        state.PauseTiming();
        // A new directory for each run leaves unzip no existing files to ask about overwriting.
        const QString target = PrivateTempDir::create(QStringLiteral("unzip-"), big.dir);
        state.ResumeTiming();
        if (!runProcess(QStringLiteral("unzip"), {QStringLiteral("-q"), big.generated.document,
                                                  QStringLiteral("-d"), target}))
            state.SkipWithError("unzip failed");
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
}

void BM_SaveDocument(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    // Opened once, outside the loop, so only saving is timed.
    s.file.OpenDocument(big.generated.document);
    const QString target = big.dir + QStringLiteral("saved.bnl");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        if (!s.file.SaveDocument(target))
            state.SkipWithError("save failed");
    }
}

void BM_ZipCommand(benchmark::State& state) {
    BigDocument& big = bigDocument();
    // One path per line, relative to the work directory in which zip is started. They go through
    // standard input because 20,000 names could exceed the limit on command-line arguments.
    QByteArray names;
    for (const QString& file : big.generated.files)
        names += QFile::encodeName(QDir(big.generated.workDir).relativeFilePath(file)) + '\n';
    const QString target = big.dir + QStringLiteral("zipped.zip");
    for (auto _ : state) {
        state.PauseTiming();
        // zip updates an archive that already exists, so without this the later runs would measure
        // an update instead of a full write.
        QFile::remove(target);
        state.ResumeTiming();
        if (!runProcess(QStringLiteral("zip"),
                        {QStringLiteral("-q"), QStringLiteral("-6"), target, QStringLiteral("-@")},
                        big.generated.workDir, names))
            state.SkipWithError("zip failed");
    }
}

void BM_NodeSwitch(benchmark::State& state) {
    BigDocument& big = bigDocument();
    OpenSession s;
    s.file.OpenDocument(big.generated.document);
    // Two different nodes, 10000 and 10007, taken in turn so that no iteration selects the node
    // that is already current. One iteration is one switch, not a round trip.
    QStandardItem* first = s.session.tree().findById(kNodes / 2);
    QStandardItem* second = s.session.tree().findById(kNodes / 2 + 7);
    bool toFirst = true;
    for (auto _ : state) {
        s.pages.SwitchNode(toFirst ? first : second);
        toFirst = !toFirst;
    }
    // An empty page after the last switch means that the loop did not measure any loading.
    if (s.session.textPage().isEmpty())
        state.SkipWithError("no page was loaded");
}

} // namespace

// Each command runs just before the operation it is compared with. Three fixed runs keep these
// long benchmarks short, while the node switch leaves the number of iterations to the library.
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZipCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NodeSwitch)->Unit(benchmark::kMillisecond);
