// The programs remove their private temporary folders when a signal ends them: each program runs
// as a child with a temporary folder of its own, gets the signal while it works, and must end by
// that signal leaving no folder behind.
#include "TestEnvironment.h"
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

QString programPath(const QString& name) {
    // Under CTest the build tells where the programs are; run by hand, they lie beside tests/.
    QString bin = TestEnvironment::buildBinDir();
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return bin + u'/' + name;
}

// A child program whose standard output the test reads.
struct Child {
    pid_t pid = -1;
    int output = -1;
};

// Starts `program` with `args`, TMPDIR pointing at `tempDir`, its output into a pipe.
Child start(const QString& program, const QStringList& args, const QString& tempDir) {
    std::vector<std::string> strings = {QFile::encodeName(program).toStdString()};
    for (const QString& arg : args)
        strings.push_back(arg.toStdString());
    std::vector<std::string> environment = {"TMPDIR=" + QFile::encodeName(tempDir).toStdString()};
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "TMPDIR=", 7) != 0)
            environment.emplace_back(*entry);
    const auto pointers = [](std::vector<std::string>& from) {
        std::vector<char*> result;
        for (std::string& s : from)
            result.push_back(s.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(strings);
    std::vector<char*> envp = pointers(environment);

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    // The child starts with the default actions for the signals, whatever the test runner set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signalNumber : {SIGINT, SIGTERM, SIGPIPE, SIGABRT})
        sigaddset(&defaults, signalNumber);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(channel[1]);
    child.output = channel[0];
    return child;
}

// Waits for the child to end (killing it after a minute); the signal that ended it, 0 when it
// exited on its own.
int endingSignal(const Child& child) {
    int status = 0;
    for (int tries = 0; tries < 600; ++tries) {
        if (waitpid(child.pid, &status, WNOHANG) == child.pid)
            return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        QThread::msleep(100);
    }
    kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    ADD_FAILURE() << "the program did not end";
    return SIGKILL;
}

// The entries of `dir` whose names start with `prefix`.
QStringList foldersIn(const QString& dir, const QString& prefix) {
    return QDir(dir).entryList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A document whose tree prints to far more than a pipe holds, so the tool is still printing (and
// its folder still there) when the test stops reading.
QString documentWithALongTree(const QString& dir) {
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0, 0);
    const QString caption(200, u'x');
    for (int id = 1; id <= 3000; ++id)
        tree.addNode(root, caption, id, 0);
    const QString treeFile = dir + QStringLiteral("Nodes.tree");
    QFile file(treeFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(TreeFile::encodeTreeStream(tree, {}));
    file.close();
    const QString document = dir + QStringLiteral("long.bnl");
    ZipDocument::writeArchive(document, {treeFile});
    return document;
}

class ToolSignal : public ::testing::TestWithParam<int> {};

TEST_P(ToolSignal, EndsTheToolAndRemovesItsFolder) {
    const int signalNumber = GetParam();
    // An abort writes no core file into the test's folder.
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &core);
    const QString document = documentWithALongTree(TestEnvironment::freshDir());
    const QString tempDir = TestEnvironment::freshDir(QStringLiteral("tmp"));
    const Child child = start(programPath(QStringLiteral("varnel-tool")),
                              {QStringLiteral("tree"), document}, tempDir);
    ASSERT_GT(child.pid, 0);
    char firstByte = 0;
    ASSERT_EQ(read(child.output, &firstByte, 1), 1); // printing: the document is unpacked
    EXPECT_EQ(foldersIn(tempDir, QStringLiteral("varnel-tool-")).size(), 1);
    if (signalNumber == SIGPIPE)
        close(child.output); // the reader quits, as `head -1` does
    else
        kill(child.pid, signalNumber);
    EXPECT_EQ(endingSignal(child), signalNumber);
    if (signalNumber != SIGPIPE)
        close(child.output);
    EXPECT_EQ(foldersIn(tempDir, QString()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Signals, ToolSignal, ::testing::Values(SIGPIPE, SIGINT, SIGTERM, SIGABRT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

class WindowSignal : public ::testing::TestWithParam<int> {};

// The notebook closes through its own path on these signals; an unchanged workspace goes.
TEST_P(WindowSignal, ClosesTheNotebookCleanlyAndRemovesItsUnchangedWorkspace) {
    const int signalNumber = GetParam();
    const QString tempDir = TestEnvironment::freshDir(QStringLiteral("tmp"));
    const Child child = start(programPath(QStringLiteral("varnel")), {}, tempDir);
    ASSERT_GT(child.pid, 0);
    // The workspace root appears while the window starts; it is watched from the moment after.
    bool started = false;
    for (int tries = 0; tries < 600 && !started; ++tries) {
        started = !foldersIn(tempDir, QStringLiteral("varnel-")).isEmpty();
        if (!started)
            QThread::msleep(100);
    }
    ASSERT_TRUE(started) << "no workspace was made";
    QThread::msleep(300);
    kill(child.pid, signalNumber);
    EXPECT_EQ(endingSignal(child), 0) << "ended by the signal instead of closing";
    close(child.output);
    EXPECT_EQ(foldersIn(tempDir, QStringLiteral("varnel-")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
