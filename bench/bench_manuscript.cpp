// Searching a whole large document (20,000 nodes, about 30 MB of RTF; VARNEL_BENCH_NODES for
// another size) once its page texts are in the index, beside `grep -c` over the plain texts of
// the same pages written to files. The first search, which reads every page, is reported as
// first_search_ms. Goal: a search answers within twice the time of grep (and well under a
// second). Also: the document's word total after a node switch stored one page.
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
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "document/DocumentSession.h"
#include "document/TreeFile.h"
#include "editing/RtfFile.h"
#include "manuscript/DocumentSearch.h"
#include "manuscript/PageTextIndex.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TerminalPrompter.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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

} // namespace

BENCHMARK(BM_WordTotalAfterOnePageStored)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SearchWordAnyCase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchRegularExpression)->Unit(benchmark::kMillisecond)->Iterations(5);
