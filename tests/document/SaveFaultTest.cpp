// Saves under injected faults: a file layer that fails after N bytes, and a save killed at
// random moments. Each save runs in a child process; afterwards the document file must be the
// complete old or the complete new document, and nothing may be left for a later save to trip
// over.
#include "document/ZipDocument.h"

#include "ChildProcess.h"
#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Members = QMap<QString, QByteArray>;

Members membersOf(const QString& archive) {
    const QString out = TestEnvironment::freshDir(QStringLiteral("members"));
    Members members;
    if (!ZipDocument::extractAll(archive, out))
        return members;
    for (const QString& name : QDir(out).entryList(QDir::Files))
        members.insert(name, fileBytes(out + name));
    Workspace::DeleteDirectoryTree(out);
    return members;
}

// The files beside the document, without the lock file the open document holds.
QStringList filesIn(const QString& dir) {
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString& name) { return name.startsWith(QStringLiteral(".~lock.")); });
    return names;
}

// Text that deflate cannot shrink much, so packing takes a while.
QByteArray noisyPage(QRandomGenerator& random, int bytes) {
    QByteArray page = "{\\rtf1 ";
    while (page.size() < bytes)
        page += QByteArray::number(random.generate(), 36) + ' ';
    return page + '}';
}

// An open document saved once (the old one) and then changed in its workspace (the new one).
struct ChangedDocument {
    OpenDocumentFixture d;
    QString dir = TestEnvironment::freshDir();
    QString path = dir + QStringLiteral("doc.bnl");
    QByteArray oldBytes;
    QDateTime oldModified;
    Members oldMembers;
    Members newMembers;
    qint64 newBytes = 0;

    ChangedDocument(int nodes, int pageBytes) {
        QRandomGenerator random(nodes);
        DocumentSession& s = d.session;
        for (int id = 1; id <= nodes; ++id) {
            s.tree().addNode(s.tree().item(0), QStringLiteral("node %1").arg(id), id);
            putFile(s.nodeFilePath(id, QStringLiteral(".rtf")), noisyPage(random, pageBytes));
        }
        EXPECT_TRUE(d.file.SaveDocument(path));
        EXPECT_TRUE(d.file.OpenDocument(path));
        oldBytes = fileBytes(path);
        oldModified = QFileInfo(path).lastModified();
        oldMembers = membersOf(path);
        // The new document: every page changed and one node more.
        for (int id = 1; id <= nodes + 1; ++id)
            putFile(s.nodeFilePath(id, QStringLiteral(".rtf")), noisyPage(random, pageBytes));
        s.tree().addNode(s.tree().item(0), QStringLiteral("added"), nodes + 1);
        s.setModified(true);
        const QString reference = TestEnvironment::freshDir() + QStringLiteral("new.bnl");
        EXPECT_EQ(runInChild([&] { return d.file.SaveDocument(reference) ? 0 : 1; }), 0);
        newMembers = membersOf(reference);
        newBytes = QFileInfo(reference).size();
        EXPECT_NE(oldMembers, newMembers);
        EXPECT_EQ(newMembers.size(), oldMembers.size() + 1);
    }

    // The old document as it was opened, its time too: the open document sees no change on disk.
    void restoreOldDocument() {
        ASSERT_TRUE(putFile(path, oldBytes));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(oldModified, QFileDevice::FileModificationTime));
    }

    // The document file is the complete old or the complete new document.
    void expectOldOrNew(const char* when) {
        SCOPED_TRACE(when);
        const Members now = membersOf(path);
        EXPECT_TRUE(now == oldMembers || now == newMembers)
            << "members now: " << now.keys().join(u' ').toStdString();
    }
};

// What the full-disk child reports in its exit code.
enum FullDiskResult {
    FullDiskAsExpected = 0,
    FullDiskSaveSucceeded,
    FullDiskNotTold,
    FullDiskNotModified,
    FullDiskOldDocumentHarmed,
    FullDiskFilesLeft,
    FullDiskNoMountNamespace = 70,
    FullDiskNoMount,
    FullDiskCannotPlaceOldDocument,
};

const char* fullDiskFailure(int result) {
    switch (result) {
    case FullDiskSaveSucceeded:
        return "the save reported success on a full device";
    case FullDiskNotTold:
        return "the person was not told";
    case FullDiskNotModified:
        return "the document is no longer modified";
    case FullDiskOldDocumentHarmed:
        return "the old document is not intact";
    case FullDiskFilesLeft:
        return "files were left beside the document";
    case FullDiskCannotPlaceOldDocument:
        return "the old document did not fit on the small device";
    default:
        return "the child failed";
    }
}

// In a mount namespace of its own (so the mount vanishes with the child), mounts a tmpfs of
// `bytes` over the document's folder, puts the old document there and saves into it.
int saveOntoSmallTmpfs(ChangedDocument& doc, qint64 bytes) {
    if (unshare(CLONE_NEWNS) != 0)
        return FullDiskNoMountNamespace;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return FullDiskNoMountNamespace;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(doc.dir).constData(), "tmpfs", 0, options.constData()) !=
        0)
        return FullDiskNoMount;
    if (!putFile(doc.path, doc.oldBytes) || fileBytes(doc.path) != doc.oldBytes)
        return FullDiskCannotPlaceOldDocument;
    doc.restoreOldDocument(); // its time too, so the open document sees no change on disk
    doc.d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
    if (doc.d.file.SaveDocument(doc.path))
        return FullDiskSaveSucceeded;
    if (!doc.d.prompter.done())
        return FullDiskNotTold;
    if (!doc.d.session.isModified())
        return FullDiskNotModified;
    if (membersOf(doc.path) != doc.oldMembers || fileBytes(doc.path) != doc.oldBytes)
        return FullDiskOldDocumentHarmed;
    if (filesIn(doc.dir) != QStringList{QStringLiteral("doc.bnl")})
        return FullDiskFilesLeft;
    return FullDiskAsExpected;
}

// In a mount namespace of its own, mounts a small tmpfs over `dir`, fills it and saves the
// document there under a new name: the save must fail, tell the person, and leave nothing on the
// device but the filler, its lock file included.
int saveAsOntoFullTmpfs(OpenDocumentFixture& d, const QString& dir) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        return FullDiskNoMountNamespace;
    if (mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k") != 0)
        return FullDiskNoMount;
    QFile filler(dir + QStringLiteral("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FullDiskNoMount;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    filler.close();
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
    if (d.file.SaveDocument(dir + QStringLiteral("new.bnl")))
        return FullDiskSaveSucceeded;
    if (!d.prompter.done())
        return FullDiskNotTold;
    if (!d.session.isModified())
        return FullDiskNotModified;
    const QStringList left =
        QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (left != QStringList{QStringLiteral("filler")}) {
        std::fprintf(stderr, "left: %s\n", qPrintable(left.join(u' ')));
        return FullDiskFilesLeft;
    }
    return FullDiskAsExpected;
}

} // namespace

TEST(SaveFaults, AFileLayerFailingAfterNBytesNeverHarmsTheDocument) {
    ChangedDocument doc(12, 3000);
    const qint64 newSize = 40000 + 3000 * 13; // above the new archive and every file written
    int failures = 0;
    int successes = 0;
    for (qint64 limit = 0; limit <= newSize; limit += newSize / 60) {
        SCOPED_TRACE(limit);
        doc.restoreOldDocument();
        const int result = runInChild([&] {
            // Every file write beyond `limit` bytes fails (EFBIG), as on a full device.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &cap);
            doc.d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
            if (doc.d.file.SaveDocument(doc.path))
                return 0;
            // The person was told, and the document is still modified.
            return doc.d.prompter.done() && doc.d.session.isModified() ? 1 : 2;
        });
        ASSERT_TRUE(result == 0 || result == 1) << "child result " << result;
        (result == 0 ? successes : failures)++;
        doc.expectOldOrNew(result == 0 ? "after a save" : "after a failed save");
        if (result == 1) {
            EXPECT_EQ(membersOf(doc.path), doc.oldMembers);
        }
        // Nothing is left beside the document for a later save to trip over.
        EXPECT_EQ(filesIn(doc.dir), QStringList{QStringLiteral("doc.bnl")});
    }
    EXPECT_GT(failures, 10);
    EXPECT_GT(successes, 0);
}

TEST(SaveFaults, ASaveKilledAtRandomMomentsLeavesTheOldOrTheNewDocument) {
    ChangedDocument doc(80, 12000);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(runInChild([&] {
                  return doc.d.file.SaveDocument(TestEnvironment::freshDir() +
                                                 QStringLiteral("timing.bnl"))
                             ? 0
                             : 1;
              }),
              0);
    // Kills land at random moments of this window. A busy machine can make the timed save slow
    // or wake the killer late, so that a kill finds the save ended: the window then shrinks.
    qint64 windowMicroseconds = timer.nsecsElapsed() / 1000 * 6 / 5;
    QRandomGenerator random(23);
    int killed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        doc.restoreOldDocument();
        const qint64 at = random.bounded(windowMicroseconds + 1);
        const int result =
            runInChild([&] { return doc.d.file.SaveDocument(doc.path) ? 0 : 1; }, at);
        if (result == 128 + SIGKILL) {
            ++killed;
        } else {
            EXPECT_EQ(result, 0);
            windowMicroseconds = windowMicroseconds * 3 / 4;
        }
        doc.expectOldOrNew("after the kill");
        // A later save finds its way past whatever the killed one left, and leaves nothing.
        const bool staleTemporary = QFileInfo::exists(DocumentFile::temporaryPathFor(doc.path));
        const bool changedOnDisk = !(DocumentFile::diskStateOf(doc.path) == doc.d.file.diskState());
        const int later = runInChild([&] {
            if (changedOnDisk) // the killed save had put the new document in place
                doc.d.prompter.expectConfirm(QStringLiteral("changed on disk"), true);
            if (staleTemporary)
                doc.d.prompter.expectConfirm(DocumentFile::staleTemporaryQuestion(), true);
            return doc.d.file.SaveDocument(doc.path) && doc.d.prompter.done() ? 0 : 1;
        });
        EXPECT_EQ(later, 0);
        EXPECT_EQ(membersOf(doc.path), doc.newMembers);
        EXPECT_EQ(filesIn(doc.dir), QStringList{QStringLiteral("doc.bnl")});
    }
    EXPECT_GT(killed, 5);
}

TEST(SaveFaults, AFullDiskLeavesTheOldDocumentAndTellsThePerson) {
    ChangedDocument doc(40, 8000);
    // Room for the old document and half of the new one beside it: the save runs out of space.
    const qint64 room = doc.oldBytes.size() + doc.newBytes / 2;
    const int result = runInChild([&] { return saveOntoSmallTmpfs(doc, room); });
    if (result == FullDiskNoMountNamespace || result == FullDiskNoMount)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root and a mount namespace); "
                        "the injected write failures above cover the full device";
    EXPECT_EQ(result, FullDiskAsExpected) << fullDiskFailure(result);
    // The mount is gone with the child: the document's folder is as before.
    EXPECT_EQ(membersOf(doc.path), doc.oldMembers);
}

TEST(SaveFaults, ASaveAsOntoAFullDiskLeavesNoLockFileBehind) {
    OpenDocumentFixture d;
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("page"), 1);
    ASSERT_TRUE(putFile(d.session.nodeFilePath(1, QStringLiteral(".rtf")), "{\\rtf1 words}"));
    d.session.setModified(true);
    const QString dir = TestEnvironment::freshDir();
    const int result = runInChild([&] { return saveAsOntoFullTmpfs(d, dir); });
    if (result == FullDiskNoMountNamespace || result == FullDiskNoMount)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root and a mount namespace)";
    EXPECT_EQ(result, FullDiskAsExpected) << fullDiskFailure(result);
}
