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

// Starts the window in a child process (with `dialog` open, when given), sends it `signalNumber`
// once it runs and waits for it to end.
Ended endBySignal(int signalNumber, bool modified, const char* dialog = nullptr) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments;
    if (modified)
        arguments << QStringLiteral("modified");
    if (dialog)
        arguments << QString::fromLatin1(dialog);
    child.start(QStringLiteral(VARNEL_QUIT_SIGNAL_CHILD), arguments);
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
        const char* dialog; // open while the signal comes; none when null
    } signals_[] = {
        {"SIGTERM", SIGTERM, nullptr},
        {"SIGINT", SIGINT, nullptr},
        {"SIGHUP", SIGHUP, nullptr},
        // A modal dialog is closed as if cancelled, and the window ends the same way.
        {"SIGTERM with a question open", SIGTERM, "question"},
        {"SIGTERM with the About box open", SIGTERM, "about"},
        {"SIGHUP with a question open", SIGHUP, "question"},
    };
    for (const auto& s : signals_) {
        for (const bool modified : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (modified ? " modified" : " unmodified"));
            const Ended ended = endBySignal(s.signalNumber, modified, s.dialog);
            ASSERT_FALSE(ended.root.isEmpty()) << "the child never got ready";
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
            EXPECT_EQ(WorkspaceRecovery::findStaleWorkspaces(
                          QFileInfo(QDir::cleanPath(ended.root)).path())
                          .size(),
                      1);
            QDir(ended.root).removeRecursively();
        }
    }
}
