// Reading a page that holds one long table, against `unrtf --text` on the same file. The rows
// double from step to step, so the times show how reading grows with the table: twice the rows
// should take twice the time. The counter `vs_unrtf` is the reader's time divided by unrtf's
// (below 1 means faster); it is left out, with a message, when unrtf is not installed.
//
// Measured on the shared 2-core machine (load 7): before, a page of one 11,000-row table took
// 10 s against 0.07 s for unrtf, four times as long for twice the rows; now 1,000 / 2,000 /
// 4,000 / 8,000 rows take 29 / 50 / 102 / 253 ms, 0.97 / 0.69 / 0.81 / 1.00 times unrtf: twice
// the rows take about twice the time.
#include "support/SideBySide.h"

#include "formats/RtfReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A page as word processors write it: three columns, a formatted header row, then `rows` rows
// of short text (about 90 bytes of RTF a row).
QByteArray tablePage(int rows) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0"
                     "\\blue0;}\\f0\\fs20 Before the table.\\par\n";
    const QByteArray rowStart = "\\trowd\\cellx2000\\cellx4500\\cellx7000\n";
    rtf += rowStart + "\\intbl\\b Name\\b0\\cell\\intbl\\b Place\\b0\\cell\\intbl\\b Note\\b0"
                      "\\cell\\row\n";
    for (int r = 0; r < rows; ++r) {
        rtf += rowStart;
        rtf += "\\intbl Row " + QByteArray::number(r) + "\\cell\\intbl\\cf1 harbour\\cf0\\cell";
        rtf += "\\intbl \\i letter " + QByteArray::number(r % 97) + "\\i0\\cell\\row\n";
    }
    rtf += "\\pard After the table.\\par}";
    return rtf;
}

struct Page {
    QByteArray rtf;
    QString path;
    double unrtfSeconds = -1; // median of a few runs; negative when unrtf is missing
};

double medianUnrtfSeconds(const QString& unrtf, const QString& path) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(unrtf, {QStringLiteral("--text"), path});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return -1;
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Page& page(int rows) {
    static QTemporaryDir dir;
    static std::map<int, Page> pages;
    Page& p = pages[rows];
    if (p.rtf.isEmpty()) {
        p.rtf = tablePage(rows);
        p.path = dir.filePath(QStringLiteral("table%1.rtf").arg(rows));
        QFile file(p.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(p.rtf);
        file.close();
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        if (!unrtf.isEmpty())
            p.unrtfSeconds = medianUnrtfSeconds(unrtf, p.path);
    }
    return p;
}

void BM_RtfReadTable(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        timer.start();
        QTextDocument document;
        RtfReader::read(p.rtf, document);
        benchmark::DoNotOptimize(document.toPlainText());
        nanoseconds += timer.nsecsElapsed();
    }
    state.counters["rtf_kb"] = double(p.rtf.size()) / 1024;
    if (p.unrtfSeconds > 0) {
        const double seconds = nanoseconds / 1e9 / double(state.iterations());
        state.counters["unrtf_ms"] = p.unrtfSeconds * 1000;
        state.counters["vs_unrtf"] = seconds / p.unrtfSeconds;
    } else {
        state.SetLabel("unrtf not installed: no comparison (scripts/setup.sh installs it)");
    }
}

// `varnel-tool rtf2txt` of the page beside `unrtf --text` of it, both whole programs, with their
// peak memory (peak_mib, unrtf_peak_mib). Goal: at most 1x unrtf at every size, memory flat.
// Figures of 3 January 2027 (load average 55): 2,000/4,000/8,000 rows 2.11/1.64/1.57x, 25/30/42
// MiB against unrtf's 3/4/7; the profile is led by the text document's block insertion
// (QTextDocumentPrivate::split, insert_block, QTextBlock::position), not by the RTF parser.
// rtf2txt now builds no document (the reader's plain-text mode) and starts without QtGui's
// platform plugin. Medians of 21 alternating runs (load 80), before -> after: 2,000/4,000/8,000
// rows 2.15/1.79/1.46x -> 0.90/0.58/0.37x unrtf; peak 25/30/42 -> 19/20/24 MiB (an empty page
// 18 MiB: the libraries). Start-up is most of the small sizes: 17 ms for an empty page.
// The plain mode then kept every write into a table's cells until the table ended (a write with
// its format, 16 MiB for 32,000 rows); it keeps only the cells' texts now. 4 January 2027 (load
// 2): 2,000/4,000/8,000 rows 0.83/0.45/0.30x unrtf, peak 18.7/18.8/20.5 MiB against unrtf's
// 2.9/4.5/7.2: what grows is the text itself, less than unrtf grows.
void BM_Rtf2TxtVersusUnrtf(benchmark::State& state) {
    Page& p = page(int(state.range(0)));
    const QString tool = SideBySide::programDir() + QStringLiteral("varnel-tool");
    SideBySide::Totals totals;
    long peak = 0;
    long unrtfPeak = 0;
    for (auto _ : state) {
        const SideBySide::Measured ours =
            SideBySide::runMeasured(tool, {QStringLiteral("rtf2txt"), p.path});
        const SideBySide::Measured unrtf =
            SideBySide::runMeasured(QStringLiteral("unrtf"), {QStringLiteral("--text"), p.path});
        if (!ours.ok || !unrtf.ok)
            state.SkipWithError("a program failed (scripts/setup.sh installs unrtf)");
        totals.add(state, ours.seconds, unrtf.seconds);
        peak = std::max(peak, ours.peakKib);
        unrtfPeak = std::max(unrtfPeak, unrtf.peakKib);
    }
    SideBySide::reportRatio(state, totals, 1.0);
    state.counters["peak_mib"] = double(peak) / 1024;
    state.counters["unrtf_peak_mib"] = double(unrtfPeak) / 1024;
}

// 1000 to 8000 rows: about 90 KB to 720 KB of RTF.
BENCHMARK(BM_RtfReadTable)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_Rtf2TxtVersusUnrtf)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
