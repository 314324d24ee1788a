/*
 * Runs work beside a reference and reports how the two compare. External programs are started
 * directly and timed from spawn to exit, with their peak memory read back from a temporary file;
 * work inside this process is timed in place, or run in a forked child when its memory growth is
 * wanted. Callers add the seconds up in totals, which become counters once the loop is over.
 */
#include "SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace SideBySide {

QString programDir() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() +
           u'/';
}

// Blocks until the program ends, with no time limit; success means a normal exit with code 0.
bool runProcess(const QString& program, const QStringList& args, const QString& workDir,
                const QByteArray& input) {
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, args);
    if (!input.isEmpty())
        process.write(input);
    // Sends end of file once the input is written; a program that reads standard input to its end
    // would otherwise wait forever.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace {

// The program runs under /usr/bin/time, which reports its peak memory: the peak the kernel keeps
// for a child of this process would start from this process's own memory (the child shares it
// until it executes the program).
Measured spawnMeasured(const QByteArray& program, const QList<QByteArray>& args,
                       const QByteArray& output, bool grepStatus) {
    QTemporaryFile peakFile;
    if (!peakFile.open())
        return {};
    const QByteArray peakPath = QFile::encodeName(peakFile.fileName());
    QList<QByteArray> words{"/usr/bin/time", "-f", "%M", "-o", peakPath, program};
    words += args;
    // These pointers lead into the byte arrays of `words`, which must stay alive and unchanged
    // until the spawn; the null ends the list.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    Measured measured;
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    // posix_spawn does not search PATH, hence the full path of the timer, which then looks up the
    // program itself.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return measured;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return measured;
    // Taken right after the wait, so reading the peak file is not counted; the timer program's own
    // start is.
    measured.seconds = double(timer.nsecsElapsed()) / 1e9;
    // The last line is the peak; a failed program's line comes after "Command exited ...".
    const QList<QByteArray> lines = peakFile.readAll().trimmed().split('\n');
    measured.peakKib = lines.isEmpty() ? 0 : lines.last().trimmed().toLong();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // grep exits with 1 when no line matched, which is a valid answer for a search; 2 and above
    // still fail.
    measured.ok = code == 0 || (grepStatus && code == 1);
    return measured;
}

} // namespace

Measured runMeasured(const QString& program, const QStringList& args, const QString& output) {
    QList<QByteArray> encoded;
    for (const QString& arg : args)
        encoded.append(QFile::encodeName(arg));
    return spawnMeasured(QFile::encodeName(program), encoded,
                         output.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(output),
                         false);
}

// Output is discarded, and exit code 1 counts as success here, unlike in runMeasured.
Measured runShell(const QString& commandLine) {
    return spawnMeasured("sh", {"-c", commandLine.toUtf8()}, "/dev/null", true);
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
        // The colon check accepts only the full name, not a longer field that begins with it.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

} // namespace

// The work runs in a forked child, so its allocations leave this process's figures alone, but what
// it does to files is real and lasting. Returns -1 when the pipe, the fork or the read fails.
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
        // _exit skips static destructors and exit handlers; a normal exit would run the parent's
        // cleanup in the child, such as removing generated folders the parent still needs.
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early gives end of file instead of a
    // read that never returns.
    close(channel[1]);
    long growth = -1;
    if (child < 0 || read(channel[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return growth;
}

// The ratio is of the sums, not a mean of ratios: 2 s and 4 s against 1 s and 4 s give 6/5 = 1.2,
// not 1.5. The goal is only shown beside it; nothing fails when it is exceeded.
void reportRatio(benchmark::State& state, const Totals& totals, double goal) {
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["ours_ms"] = totals.ours * 1000 / runs;
    state.counters["reference_ms"] = totals.reference * 1000 / runs;
    state.counters["ratio"] = totals.reference > 0 ? totals.ours / totals.reference : 0;
    state.counters["goal"] = goal;
}

} // namespace SideBySide
