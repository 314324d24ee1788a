// RTF to HTML and HTML back to RTF on a generated page of about 5 MB, each next to `wc -w`
// scanning the same file in the same run (the floor for a streaming converter). Smaller sizes
// show how the time grows.
#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// An RTF page as a word processor writes it: header tables, styled headings, paragraphs with
// character formatting, bullets, indented blocks and small tables.
QByteArray makeRtf(qint64 targetBytes) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                     "{\\f1\\fswiss Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;"
                     "\\red0\\green0\\blue255;}\r\n{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 "
                     "heading 1;}{\\s20 toc 1;}}\r\n";
    // The trailing space keeps repeated copies apart and separates the last word from a control
    // word or group that follows.
    const QByteArray words = "the quick brown fox jumps over the lazy dog while writers sketch "
                             "their characters and plot lines ";
    int n = 0;
    // Size is tested only before a whole block is added, so the page ends slightly over
    // targetBytes and no group or table row is cut short. n is already incremented inside the
    // cases, so headings read Chapter 1, 7, 13.
    while (rtf.size() < targetBytes) {
        switch (n++ % 6) {
        case 0:
            rtf += "\\pard\\s1 Chapter " + QByteArray::number(n) + "\\par\r\n";
            break;
        case 1:
            rtf += "\\pard\\plain\\f0\\fs24 " + words + "{\\b bold " + words + "}{\\i\\cf1 " +
                   words + "} caf\\'e9 \\ldblquote quoted\\rdblquote\\par\r\n";
            break;
        case 2:
            // The closing \pard drops the bullet and the 720-twip indent, so neither carries into
            // the next block.
            rtf += "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\li720 " + words + "\\par " + words +
                   "\\par\r\n\\pard ";
            break;
        case 3:
            rtf += "\\pard\\qc\\fs28 " + words + "\\tab " + words + "\\par\r\n";
            break;
        case 4:
            // \cellx gives each cell's right edge in twips, so both columns are 2000 wide; the
            // last \pard leaves the table.
            rtf += "\\trowd\\cellx2000\\cellx4000\\pard\\intbl " + words + "\\cell " + words +
                   "\\cell\\row\\pard\r\n";
            break;
        default:
            rtf += "\\pard " + words + words + words + "\\line " + words + "\\par\r\n";
        }
    }
    return rtf + "}\r\n";
}

// One page in both forms, in a directory deleted with the object. The HTML is the converter's own
// output for that RTF, so the way back is timed on what the way out produces.
struct Files {
    QTemporaryDir dir;
    QString rtf, html, htmlIn;
    explicit Files(qint64 bytes) {
        rtf = dir.filePath(QStringLiteral("page.rtf"));
        html = dir.filePath(QStringLiteral("page.html"));
        QFile f(rtf);
        f.open(QIODevice::WriteOnly);
        f.write(makeRtf(bytes));
        // Closing flushes the buffered bytes; the converter opens the file by path and could
        // otherwise read a truncated page.
        f.close();
        RtfToHtml::ConvertRtfToHtml(rtf, html, {}, QStringLiteral("Bench"));
    }
};

// Google Benchmark may call a benchmark function several times while settling its iteration count;
// the cache makes each size once, outside the timed loops, and keeps it until exit.
Files& filesFor(qint64 bytes) {
    static std::map<qint64, std::unique_ptr<Files>> cache;
    auto& slot = cache[bytes];
    if (!slot)
        slot = std::make_unique<Files>(bytes);
    return *slot;
}

void wordCount(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        QProcess wc;
        wc.start(QStringLiteral("wc"), {QStringLiteral("-w"), path});
        // -1 lifts QProcess's default limit of 30 seconds. Starting the process is part of the
        // measured time.
        wc.waitForFinished(-1);
        benchmark::DoNotOptimize(wc.readAllStandardOutput());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_WcWordsRtf(benchmark::State& state) {
    wordCount(state, filesFor(state.range(0)).rtf);
}

void BM_WcWordsHtml(benchmark::State& state) {
    wordCount(state, filesFor(state.range(0)).html);
}

void BM_RtfToHtml(benchmark::State& state) {
    Files& files = filesFor(state.range(0));
    // A name of its own, so page.html, which the HTML benchmarks read, is not overwritten.
    const QString out = files.dir.filePath(QStringLiteral("out.html"));
    for (auto _ : state)
        RtfToHtml::ConvertRtfToHtml(files.rtf, out, {}, QStringLiteral("Bench"));
    state.SetBytesProcessed(state.iterations() * QFileInfo(files.rtf).size());
    state.SetComplexityN(state.range(0));
}

void BM_HtmlToRtf(benchmark::State& state) {
    Files& files = filesFor(state.range(0));
    for (auto _ : state) {
        const QString written = HtmlToRtf::ConvertHtmlToRtf(files.html, files.dir.path(), false);
        // Deleting the result is kept out of the measured time.
        state.PauseTiming();
        QFile::remove(written);
        state.ResumeTiming();
    }
    // Throughput counts HTML bytes, while N below stays the size asked of the RTF page the HTML
    // came from.
    state.SetBytesProcessed(state.iterations() * QFileInfo(files.html).size());
    state.SetComplexityN(state.range(0));
}

constexpr qint64 kMB = 1 << 20;

} // namespace

BENCHMARK(BM_WcWordsRtf)->Arg(5 * kMB)->Unit(benchmark::kMillisecond);
// Three sizes let Complexity fit time to a multiple of N; a large RMS means growth is not linear.
BENCHMARK(BM_RtfToHtml)
    ->Arg(kMB)
    ->Arg(2 * kMB)
    ->Arg(5 * kMB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_WcWordsHtml)->Arg(5 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlToRtf)
    ->Arg(kMB)
    ->Arg(2 * kMB)
    ->Arg(5 * kMB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
