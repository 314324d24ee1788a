/*
 * Checks how the main window ends when the system asks it to, by running it in a child process
 * that can be signalled without ending the test. The child prints the root of its workspace on the
 * first line and "ready" once it can take the signal; endBySignal() waits for both, sends the
 * signal and reports how the child ended. The test then looks at what is left under that root, for
 * each signal with and without unsaved changes.
 */
#include "document/WorkspaceRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// The starting values are those of a failure, so an early return from endBySignal() can't pass for
// a normal end with code 0.
struct Ended {
    QString root;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
};

// Starts the window in a child process, sends it `signalNumber` once it runs and waits for it to
// end.
Ended endBySignal(int signalNumber, bool modified) {
    QProcess child;
    // Keeps error output apart, so a warning can't get in front of the root path on the first
    // line.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(VARNEL_QUIT_SIGNAL_CHILD),
                modified ? QStringList{QStringLiteral("modified")} : QStringList{});
    Ended ended;
    QByteArray output;
    while (!output.contains("ready\n") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ended.root = QString::fromLocal8Bit(output.left(output.indexOf('\n')));
    if (!output.contains("ready\n"))
        return ended;
    kill(pid_t(child.processId()), signalNumber);
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return ended;
    }
    ended.status = child.exitStatus();
    ended.code = child.exitCode();
    return ended;
}

} // namespace

// A logout, a kill or Ctrl+C closes the window through its own path: nothing unsaved is lost,
// and an unchanged workspace leaves nothing behind.
TEST(QuitSignals, TheWindowClosesCleanlyAndKeepsOnlyUnsavedWork) {
    const struct {
        const char* name;
        int signalNumber;
    } signals_[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& s : signals_) {
        for (const bool modified : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (modified ? " modified" : " unmodified"));
            const Ended ended = endBySignal(s.signalNumber, modified);
            // Must stop the test here: an empty path means the current directory to QDir, and the
            // end of a modified round deletes the root with all it holds.
            ASSERT_FALSE(ended.root.isEmpty()) << "the child never got ready";
            // A process ended by the signal's default action would count as CrashExit, so this
            // shows that the child handled it and left by itself.
            EXPECT_EQ(ended.status, QProcess::NormalExit);
            EXPECT_EQ(ended.code, 0);
            if (!modified) {
                EXPECT_FALSE(QFileInfo::exists(ended.root));
                continue;
            }
            WorkspaceRecovery::Marker marker;
            ASSERT_TRUE(WorkspaceRecovery::readMarker(ended.root, &marker, nullptr));
            EXPECT_TRUE(marker.modified);
            QFile page(marker.workDir + QStringLiteral("0.rtf"));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            EXPECT_TRUE(page.readAll().contains("unsaved words"));
            // cleanPath() drops a trailing slash; with one, path() would give the root itself
            // instead of its parent.
            EXPECT_EQ(WorkspaceRecovery::findStaleWorkspaces(
                          QFileInfo(QDir::cleanPath(ended.root)).path())
                          .size(),
                      1);
            // Removed so that the next modified round finds one stale workspace again, not two.
            QDir(ended.root).removeRecursively();
        }
    }
}
