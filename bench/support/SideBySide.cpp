/*
 * Measures a piece of work beside a reference and reports both. Callers wrap each side in
 * secondsOf, often around runProcess, add the seconds to a Totals and pass it to reportRatio after
 * the loop, when the iteration count is final. Memory is measured apart from time, in a forked
 * child that reads its own figures from /proc, so that part needs Linux.
 */
#include "SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace SideBySide {

QString programDir() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() +
           u'/';
}

bool runProcess(const QString& program, const QStringList& args, const QString& workDir,
                const QByteArray& input) {
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, args);
    if (!input.isEmpty())
        process.write(input);
    // Gives the program end-of-file on its input; one that reads until then would otherwise keep
    // the unlimited wait below from ending.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in KiB; -1 when missing.
long statusKib(const char* name) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        // The colon check makes the whole name match, not just a prefix. strtol then skips the
        // blanks and stops before "kB".
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

} // namespace

// Files that `work` changes stay changed, but its changes to variables are lost with the child.
// The result is -1 if the pipe, the fork or the child's report fails.
long peakGrowthKib(const std::function<void()>& work) {
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long before = statusKib("VmRSS"); // the child's peak starts here
        work();
        const long growth = statusKib("VmHWM") - before;
        [[maybe_unused]] const ssize_t written = write(channel[1], &growth, sizeof growth);
        // _exit skips exit handlers and static destructors, so the child doesn't remove folders
        // the parent still uses or flush inherited output twice.
        _exit(0);
    }
    // With this end left open, the read below would wait forever if the child died before writing.
    close(channel[1]);
    long growth = -1;
    if (child < 0 || read(channel[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(channel[0]);
    // A failed fork leaves -1 here, which waitpid would take as "any child".
    if (child > 0)
        waitpid(child, nullptr, 0);
    return growth;
}

// Totals of 6 s and 4 s over 5 iterations give 1200 ms, 800 ms and a ratio of 1.5. A ratio of 0
// can also mean that no reference time was recorded.
void reportRatio(benchmark::State& state, const Totals& totals, double goal) {
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["ours_ms"] = totals.ours * 1000 / runs;
    state.counters["reference_ms"] = totals.reference * 1000 / runs;
    state.counters["ratio"] = totals.reference > 0 ? totals.ours / totals.reference : 0;
    state.counters["goal"] = goal;
}

} // namespace SideBySide
