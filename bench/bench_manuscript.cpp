// Searching a whole large document (20,000 nodes, about 30 MB of RTF; VARNEL_BENCH_NODES for
// another size) once its page texts are in the index, beside `grep -c` over the plain texts of
// the same pages written to files. The first search, which reads every page, is reported as
// first_search_ms. Goal: a search answers within twice the time of grep (and well under a
// second). Also: the document's word total after a node switch stored one page, and opening
// with the word count (below).
//
// Figures of 15 December 2026, on 2 cores shared with three builds (load average 9 to 12, so
// the wall times are inflated; the CPU column is the search alone):
//   20,000 nodes, 30 MB:  any-case word: 422 ms (284 ms CPU), grep -i 512 ms, ratio 0.83
//                          regular expression: 460 ms (168 ms CPU), grep -iE 907 ms, ratio 0.51
//                          first search 3.9 to 13.5 s (reads and parses every page)
//                          word total after one page stored: 0.1 to 0.5 ms
//   40,000 nodes, 60 MB:  any-case word: 1,746 ms (710 ms CPU), grep -i 1,242 ms, ratio 1.41
//                          regular expression: 898 ms (330 ms CPU), grep -iE 1,269 ms, ratio 0.71
//                          first search 20.7 s; word total after one page stored 0.13 ms CPU
// Doubling the input about doubles the regular-expression search and multiplies the any-case
// search (twice as many matches, 340,000) by about 2.5 in CPU.
//
// The window's first search of a document just opened (BM_FirstSearchAfterOpen), which reads
// every page, beside `unzip -p DOC '*.rtf' | grep -c WORD` on the same document file. Goal: at
// most 1.5x. Figures of 3 January 2027, 15 cores at load average 26, old and new one after the
// other: 1,884 ms, 4.87x -> 815 ms, 2.09x once the pages are read a thousand at a time on several
// threads (reading each page into a text document for its plain text is what is left); the
// searches after it 1.09x -> 1.07x grep -r -c.
//
// Opening the document and counting its words for the status bar and the writing history: the
// time from the start of the open until the window's thread is free again (busy_ms), until the
// total is known (known_ms), the window thread's CPU, and the longest event-loop turn while the
// count runs beside it. Figures of 15 December 2026, 20,000 nodes, 2 cores shared with other
// builds (uptime load average 2.1 falling to 1.5 during the run):
//   counted on the window's thread (as at first):  busy 3,238 ms = known, window CPU 3,236 ms
//   counted on a second thread:                    busy 1,094 ms (the open alone), known
//                                                  3,107 ms, window CPU 1,143 ms, counting
//                                                  thread CPU 2,001 ms, longest turn 9.7 ms
//   stopping a count midway (close, another open): 2.3 ms
//   today's total after a save (a stat per page, one page read): 75 ms
// Counting in short slices on the window's thread instead would keep the whole 2 s of counting
// CPU there (spread over event-loop turns) and could not know the total sooner than 3.2 s; the
// second thread frees the window at the end of the open and uses the second processor.
// Figures of 4 January 2027, old (38d7917) and new one after the other, twice, at load average
// 22-25: the first search 1.52/1.93 -> 1.23/1.25 (pages whose files are as the document file
// holds them are read from it, page texts are taken without building a document, and the
// matches of each thousand pages are found on several processors).
#include "support/DocumentGenerator.h"
#include "support/OpenSession.h"
#include "support/SideBySide.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"
#include "manuscript/DocumentSearch.h"
#include "manuscript/PageTextIndex.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

namespace {

constexpr int kDefaultNodes = 20000;
constexpr int kBytesPerPage = 1500;
constexpr double kGoal = 2.0;

const int kNodes = DocumentGenerator::nodeCount(kDefaultNodes);

// The generated document open in a session, its index filled by one first search, and the
// plain texts of its pages written as files for grep.
struct SearchedDocument {
    QString dir;
    DocumentGenerator::Generated generated;
    TerminalPrompter prompter;
    NullHost host;
    DocumentSession session{prompter, host};
    PageTextIndex index{session};
    QString textDir;
    double firstSearchSeconds = 0;

    SearchedDocument() {
        dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
        generated = DocumentGenerator::generate(dir, kNodes, kBytesPerPage);
        session.tree().clear();
        TreeFile::loadTreeFile(generated.workDir + QStringLiteral("Nodes.tree"), session.tree());
        session.setWorkDir(generated.workDir);
        session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
        firstSearchSeconds = SideBySide::secondsOf([&] { searchFor(QStringLiteral("lantern")); });
        writePlainTexts();
    }
    ~SearchedDocument() { QDir(dir).removeRecursively(); }

    int searchFor(const QString& pattern, bool regex = false) {
        DocumentSearch::Options options;
        options.pattern = pattern;
        options.regularExpression = regex;
        QList<DocumentSearch::Match> matches;
        DocumentSearch::search(session, index, options, &matches);
        return int(matches.size());
    }

    void writePlainTexts() {
        textDir = dir + QStringLiteral("/text/");
        QDir().mkpath(textDir);
        for (int id = 0; id < kNodes; ++id) {
            QFile file(textDir + QString::number(id) + QStringLiteral(".txt"));
            if (file.open(QIODevice::WriteOnly))
                file.write(index.pageText(id).toUtf8());
        }
    }
};

SearchedDocument& document() {
    static auto searched = std::make_unique<SearchedDocument>();
    return *searched;
}

void compareWithGrep(benchmark::State& state, const QString& pattern, bool regex,
                     const QStringList& grepOptions) {
    SearchedDocument& searched = document();
    SideBySide::Totals totals;
    int matches = 0;
    for (auto _ : state) {
        totals.ours += SideBySide::secondsOf([&] { matches = searched.searchFor(pattern, regex); });
        totals.reference += SideBySide::secondsOf([&] {
            SideBySide::runProcess(QStringLiteral("grep"),
                                   grepOptions + QStringList{QStringLiteral("-r"),
                                                             QStringLiteral("-c"), pattern,
                                                             searched.textDir});
        });
    }
    SideBySide::reportRatio(state, totals, kGoal);
    state.counters["first_search_ms"] = searched.firstSearchSeconds * 1000;
    state.counters["matches"] = matches;
    state.counters["mb_of_rtf"] = double(searched.generated.rtfBytes) / 1e6;
    state.counters["nodes"] = kNodes;
}

void BM_SearchWordAnyCase(benchmark::State& state) {
    compareWithGrep(state, QStringLiteral("lantern"), false, {QStringLiteral("-i")});
}
void BM_SearchRegularExpression(benchmark::State& state) {
    compareWithGrep(state, QStringLiteral("dragon (never|again)"), true,
                    {QStringLiteral("-i"), QStringLiteral("-E")});
}

// The document's word total for the status bar after a node switch stored one page: one page is
// read again, the rest is the kept sum.
void BM_WordTotalAfterOnePageStored(benchmark::State& state) {
    SearchedDocument& searched = document();
    searched.index.documentWords(); // counts every page once
    int node = 0;
    int words = 0;
    for (auto _ : state) {
        node = (node + 7919) % kNodes;
        searched.index.invalidate(node);
        words = searched.index.documentWords();
    }
    state.counters["words"] = words;
}

// The generated document as a ".bnl" file, for opening it again and again; removed at exit.
struct PackedDocument {
    QString dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    DocumentGenerator::Generated generated =
        DocumentGenerator::generate(dir, kNodes, kBytesPerPage);
    ~PackedDocument() { QDir(dir).removeRecursively(); }
};

DocumentGenerator::Generated& packedDocument() {
    static PackedDocument packed;
    return packed.generated;
}

// A document opened as the window opens it, with the index the status bar asks.
struct OpenedDocument : OpenSession {
    PageTextIndex index{session};
};

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
double threadCpuSeconds() {
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}
double processCpuSeconds() {
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void reportOpen(benchmark::State& state, double busySeconds, double knownSeconds,
                double windowCpuSeconds, double longestTurnSeconds, int words) {
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["busy_ms"] = benchmark::Counter(busySeconds * 1000, perIteration);
    state.counters["known_ms"] = benchmark::Counter(knownSeconds * 1000, perIteration);
    state.counters["window_cpu_ms"] = benchmark::Counter(windowCpuSeconds * 1000, perIteration);
    state.counters["longest_turn_ms"] = longestTurnSeconds * 1000;
    state.counters["words"] = words;
    state.counters["nodes"] = kNodes;
}

// The document opened as the window opens it, then searched at once: every page is read.
void BM_FirstSearchAfterOpen(benchmark::State& state) {
    const QString path = packedDocument().document;
    SideBySide::Totals totals;
    int matches = 0;
    bool ok = true;
    for (auto _ : state) {
        auto opened = std::make_unique<OpenedDocument>();
        ok &= opened->file.OpenDocument(path);
        DocumentSearch::Options options;
        options.pattern = QStringLiteral("lantern");
        options.caseSensitive = true;
        QList<DocumentSearch::Match> found;
        const double ours = SideBySide::secondsOf(
            [&] { DocumentSearch::search(opened->session, opened->index, options, &found); });
        matches = int(found.size());
        const SideBySide::Measured grep = SideBySide::runShell(
            QStringLiteral("unzip -p '%1' '*.rtf' | grep -c lantern").arg(path));
        ok &= grep.ok;
        totals.add(state, ours, grep.seconds);
    }
    if (!ok)
        state.SkipWithError("opening or the reference failed");
    SideBySide::reportRatio(state, totals, 1.5);
    state.counters["matches"] = matches;
    state.counters["nodes"] = kNodes;
}

// Opening, then counting every page on the window's thread before it is free again (as the
// status bar and the writing history did at first).
void BM_OpenThenCountOnTheWindowsThread(benchmark::State& state) {
    const QString path = packedDocument().document;
    double busy = 0;
    double cpu = 0;
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<OpenedDocument>();
        state.ResumeTiming();
        const double cpuBefore = threadCpuSeconds();
        busy += SideBySide::secondsOf([&] {
            opened->file.OpenDocument(path);
            words = opened->index.recountDocumentWords();
        });
        cpu += threadCpuSeconds() - cpuBefore;
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    reportOpen(state, busy, busy, cpu, busy / double(state.iterations()), words);
}

// Opening, the count handed to a second thread: the window's thread is free once the document
// is open, and takes the counted pages in passing (longest_turn_ms: the longest event-loop turn
// that took results, the last one summing the total).
void BM_OpenThenCountOnASecondThread(benchmark::State& state) {
    const QString path = packedDocument().document;
    double busy = 0;
    double known = 0;
    double cpu = 0;
    double longestTurn = 0;
    double countingCpu = 0;
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<OpenedDocument>();
        PageTextIndex& index = opened->index;
        QObject::connect(&index, &PageTextIndex::documentCounted,
                         [&] { words = index.documentWords(); });
        state.ResumeTiming();
        const double cpuBefore = threadCpuSeconds();
        const double processCpuBefore = processCpuSeconds();
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        opened->file.OpenDocument(path);
        index.startCounting();
        busy += double(sinceOpen.nsecsElapsed()) / 1e9;
        while (index.isCounting()) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longestTurn = std::max(longestTurn, double(turn.nsecsElapsed()) / 1e9);
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // an idle window
        }
        known += double(sinceOpen.nsecsElapsed()) / 1e9;
        const double windowCpu = threadCpuSeconds() - cpuBefore;
        cpu += windowCpu;
        countingCpu += processCpuSeconds() - processCpuBefore - windowCpu;
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    reportOpen(state, busy, known, cpu, longestTurn, words);
    state.counters["counting_cpu_ms"] =
        benchmark::Counter(countingCpu * 1000, benchmark::Counter::kAvgIterations);
}

// Closing the window (or opening another document) while the count runs: the counting thread
// stops after the page it is reading.
void BM_StopCountingMidway(benchmark::State& state) {
    const QString path = packedDocument().document;
    double stop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<OpenedDocument>();
        opened->file.OpenDocument(path);
        opened->index.startCounting();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        state.ResumeTiming();
        stop += SideBySide::secondsOf([&] { opened->index.clear(); });
        if (opened->index.isCounting())
            state.SkipWithError("the count went on");
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["stop_ms"] = benchmark::Counter(stop * 1000, benchmark::Counter::kAvgIterations);
}

// After a save, the writing history notes today's total with every page checked for a change:
// a stat call per page, the pages themselves stay in memory.
void BM_RecountAfterSave(benchmark::State& state) {
    OpenedDocument opened;
    opened.file.OpenDocument(packedDocument().document);
    opened.pages.SelectNodeById(kNodes / 2);
    opened.index.recountDocumentWords();
    const QString target = QFileInfo(packedDocument().document).path() + QStringLiteral("/s.bnl");
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        opened.session.textPage().setPlainText(QStringLiteral("A page changed before the save."));
        opened.session.setModified(true);
        if (!opened.file.SaveDocument(target))
            state.SkipWithError("save failed");
        const int readBefore = opened.index.filesRead();
        state.ResumeTiming();
        words = opened.index.recountDocumentWords();
        state.PauseTiming();
        state.counters["pages_read"] = opened.index.filesRead() - readBefore;
        state.ResumeTiming();
    }
    state.counters["words"] = words;
}

} // namespace

BENCHMARK(BM_FirstSearchAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_OpenThenCountOnTheWindowsThread)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenThenCountOnASecondThread)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StopCountingMidway)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecountAfterSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WordTotalAfterOnePageStored)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SearchWordAnyCase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchRegularExpression)->Unit(benchmark::kMillisecond)->Iterations(5);
