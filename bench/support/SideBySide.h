#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <functional>

// Measuring Varnel beside a reference (an outside command such as `unzip -p` or `rm -rf`, or a
// plain read of the same files) in the same run, and reporting the ratio the goals are stated in.
namespace SideBySide {

// The folder of the programs built with the benchmarks (varnel, varnel-tool, dictcompile).
QString programDir();

// Runs `program` to its end with its output read and dropped; true when it exits with 0.
bool runProcess(const QString& program, const QStringList& args, const QString& workDir = {},
                const QByteArray& input = {});

// A program run to its end: whether it exited with 0, its wall-clock seconds and its peak
// resident memory in KiB (as /usr/bin/time reports it; a pipeline's largest program).
struct Measured {
    bool ok = false;
    double seconds = 0;
    long peakKib = 0;
};
// Runs `program` with its output dropped (or, with `output`, written to that file).
Measured runMeasured(const QString& program, const QStringList& args, const QString& output = {});
// Runs a shell command line (a pipeline such as `unzip -p DOC | grep -c WORD`), output dropped;
// ok when the last command of the line exits with 0 or 1 (grep finding nothing).
Measured runShell(const QString& commandLine);

// Wall-clock seconds that `work` takes.
double secondsOf(const std::function<void()>& work);

// How much the peak memory of the process grows while `work` runs, in KiB. The work runs in a
// forked copy of the process, whose peak starts at what it inherits; keep it to plain file and
// string work (no windows, no threads).
long peakGrowthKib(const std::function<void()>& work);

// Sums of the two sides over a benchmark's iterations.
struct Totals {
    double ours = 0;
    double reference = 0;

    // One run of each side; ours is the iteration's time (for UseManualTime).
    void add(benchmark::State& state, double oursSeconds, double referenceSeconds) {
        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        reference += referenceSeconds;
    }
};

// Adds the counters ours_ms and reference_ms (per iteration), ratio (ours / reference) and goal
// (the largest ratio the goal allows) to the benchmark's line.
void reportRatio(benchmark::State& state, const Totals& totals, double goal);

} // namespace SideBySide
