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
//
// Presets (20,000 nodes, 28.7 MiB of RTF, one run on a shared machine): draft DOCX 5.4 s and
// 134 MiB peak, manuscript DOCX 5.8 s and 70 MiB (the pages lose their fonts, so the runs are
// shorter), draft EPUB 3.5 s, reading EPUB 5.4 s and 37 MiB, manuscript PDF 22.8 s and 70 MiB
// (it counts the words in a first pass, for the title page it paints first). Each preset reads
// every node's property file for its Include mark. Time grows about linearly (time_x_doubled
// 1.8 to 2.5 under the load of other builds).
//
// The pages read a batch at a time on several threads (the next batch while the writer takes
// this one), and the PDF's parts laid out and painted on a thread of their own while the next is
// put together (4 January 2027, 20,000 nodes, load of other builds; before, after): DOCX 6.1 s,
// 4.2 s; manuscript DOCX 7.3 s, 5.1 s; PDF 19.5 s, 15.8 s (peak 119 to 126 MiB); manuscript
// PDF 22.8 s, 17.1 s (peak 95 to 109 MiB; parts of 100,000 characters, one waiting at most).
// The PDF is bound by its paint thread: Qt's PDF engine writes every glyph on its own and
// compresses each page, about 15 s of the 17; the way on would be painting parts on several
// threads into files of their own and joining them.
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

Measured compileOnce(const Document& document, Manuscript::Format format,
                     Manuscript::Preset preset = Manuscript::Preset::Draft) {
    Manuscript::Options options;
    options.preset = preset;
    const QString out = fixture().dir + QStringLiteral("/book.") + Manuscript::extensionOf(format);
    Measured measured;
    bool written = false;
    measured.seconds = SideBySide::secondsOf([&] {
        measured.peakMib = SideBySide::peakGrowthKib([&] {
                               written =
                                   Manuscript::compile(document.tree, document.generated.workDir,
                                                       out, format, options, {}, nullptr);
                               if (!written)
                                   std::_Exit(1);
                           }) /
                           1024.0;
    });
    QFile::remove(out);
    return measured;
}

void compileBothSizes(benchmark::State& state, Manuscript::Format format,
                      Manuscript::Preset preset = Manuscript::Preset::Draft) {
    Fixture& f = fixture();
    Measured half;
    Measured full;
    for (auto _ : state) {
        half = compileOnce(*f.half, format, preset);
        full = compileOnce(*f.full, format, preset);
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

} // namespace

// One benchmark per format: compileBothSizes/Text, compileBothSizes/Pdf ...
#define VARNEL_COMPILE_BENCHMARK(format)                                                           \
    BENCHMARK_CAPTURE(compileBothSizes, format, Manuscript::Format::format)                        \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kSecond)                                                                 \
        ->UseRealTime()
VARNEL_COMPILE_BENCHMARK(Text);
VARNEL_COMPILE_BENCHMARK(Markdown);
VARNEL_COMPILE_BENCHMARK(Html);
VARNEL_COMPILE_BENCHMARK(Odt);
VARNEL_COMPILE_BENCHMARK(Docx);
VARNEL_COMPILE_BENCHMARK(Epub);
VARNEL_COMPILE_BENCHMARK(Pdf);

// The presets: each node's manuscript fields are read, the manuscript preset counts the words and
// sets every page in the body font, the reading copies keep the pages' own.
#define VARNEL_PRESET_BENCHMARK(name, format, preset)                                              \
    BENCHMARK_CAPTURE(compileBothSizes, name, Manuscript::Format::format,                          \
                      Manuscript::Preset::preset)                                                  \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kSecond)                                                                 \
        ->UseRealTime()
VARNEL_PRESET_BENCHMARK(ManuscriptDocx, Docx, Manuscript);
VARNEL_PRESET_BENCHMARK(ManuscriptOdt, Odt, Manuscript);
VARNEL_PRESET_BENCHMARK(ManuscriptPdf, Pdf, Manuscript);
VARNEL_PRESET_BENCHMARK(ReadingEpub, Epub, Reading);
VARNEL_PRESET_BENCHMARK(ReadingPdf, Pdf, Reading);
