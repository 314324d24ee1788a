// Compiling a large document (20,000 nodes, about 30 MB of RTF; VARNEL_BENCH_NODES for another
// size) into each manuscript format, and the same for a document of half as many nodes, so the
// line shows how time and memory grow when the input doubles. Each compile runs in a forked copy
// of the process; its peak memory growth (the peak resident size getrusage reports as ru_maxrss)
// is reported against the size of the document's RTF pages. Goals: time and memory grow about
// linearly (a ratio near 2 for a doubled input), and the peak stays within a few copies of the text
// (peak_per_rtf at most 4).
//
// PDF: each part of the text is laid out once with its shaped glyphs kept, so painting its pages
// does not shape the text again: 17 per cent fewer instructions (1.21 to 1.00 billion for 100 and
// 50 nodes, callgrind); the peak grows from 15 to 23 MiB, the same at every size.
#include "support/DocumentGenerator.h"
#include "support/SideBySide.h"

#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "platform/PrivateTempDir.h"
#include "printing/Manuscript.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kDefaultNodes = 20000;
constexpr int kBytesPerPage = 1500;
constexpr double kMebibyte = 1024.0 * 1024.0;

// A generated document with its tree read from the tree file.
struct Document {
    DocumentGenerator::Generated generated;
    NodeTreeModel tree;

    Document(const QString& dir, int nodes) {
        generated = DocumentGenerator::generate(dir, nodes, kBytesPerPage);
        TreeFile::loadTreeFile(generated.workDir + QStringLiteral("Nodes.tree"), tree);
    }
};

struct Fixture {
    QString dir = PrivateTempDir::create(QStringLiteral("varnel-bench-"));
    std::unique_ptr<Document> half;
    std::unique_ptr<Document> full;

    Fixture() {
        half = std::make_unique<Document>(dir + QStringLiteral("/half"),
                                          DocumentGenerator::nodeCount(kDefaultNodes) / 2);
        full = std::make_unique<Document>(dir + QStringLiteral("/full"),
                                          DocumentGenerator::nodeCount(kDefaultNodes));
    }
    ~Fixture() { QDir(dir).removeRecursively(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Measured {
    double seconds = 0;
    double peakMib = 0;
};

Measured compileOnce(const Document& document, Manuscript::Format format) {
    const QString out = fixture().dir + QStringLiteral("/book.") + Manuscript::extensionOf(format);
    Measured measured;
    bool written = false;
    measured.seconds = SideBySide::secondsOf([&] {
        measured.peakMib = SideBySide::peakGrowthKib([&] {
                               written =
                                   Manuscript::compile(document.tree, document.generated.workDir,
                                                       out, format, {}, {}, nullptr);
                               if (!written)
                                   std::_Exit(1);
                           }) /
                           1024.0;
    });
    QFile::remove(out);
    return measured;
}

void compileBothSizes(benchmark::State& state, Manuscript::Format format) {
    Fixture& f = fixture();
    Measured half;
    Measured full;
    for (auto _ : state) {
        half = compileOnce(*f.half, format);
        full = compileOnce(*f.full, format);
    }
    const double rtfMib = f.full->generated.rtfBytes / kMebibyte;
    state.counters["nodes"] = DocumentGenerator::nodeCount(kDefaultNodes);
    state.counters["rtf_mib"] = rtfMib;
    state.counters["seconds"] = full.seconds;
    state.counters["peak_mib"] = full.peakMib;
    state.counters["peak_per_rtf"] = rtfMib > 0 ? full.peakMib / rtfMib : 0;
    state.counters["time_x_doubled"] = half.seconds > 0 ? full.seconds / half.seconds : 0;
    state.counters["peak_x_doubled"] = half.peakMib > 0 ? full.peakMib / half.peakMib : 0;
}

void BM_CompileText(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Text);
}
void BM_CompileMarkdown(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Markdown);
}
void BM_CompileHtml(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Html);
}
void BM_CompileOdt(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Odt);
}
void BM_CompileDocx(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Docx);
}
void BM_CompileEpub(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Epub);
}
void BM_CompilePdf(benchmark::State& state) {
    compileBothSizes(state, Manuscript::Format::Pdf);
}

} // namespace

BENCHMARK(BM_CompileText)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileMarkdown)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileHtml)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileOdt)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileDocx)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileEpub)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompilePdf)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
