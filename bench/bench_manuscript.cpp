// Searching a whole large document (20,000 nodes, about 30 MB of RTF) once its page texts are in
// the index, beside `grep -c` over the plain texts of the same pages written to files. The first
// search, which reads every page, is reported as first_search_ms. Goal: a search answers within
// twice the time of grep (and well under a second).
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

#include <memory>

namespace {

constexpr int kNodes = 20000;
constexpr int kBytesPerPage = 1500;
constexpr double kGoal = 2.0;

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
}

void BM_SearchWordAnyCase(benchmark::State& state) {
    compareWithGrep(state, QStringLiteral("lantern"), false, {QStringLiteral("-i")});
}
void BM_SearchRegularExpression(benchmark::State& state) {
    compareWithGrep(state, QStringLiteral("dragon (never|again)"), true,
                    {QStringLiteral("-i"), QStringLiteral("-E")});
}

} // namespace

BENCHMARK(BM_SearchWordAnyCase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchRegularExpression)->Unit(benchmark::kMillisecond)->Iterations(5);
