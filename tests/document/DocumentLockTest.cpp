/*
 * Checks how a document's lock is taken, refused, taken over, moved to another document and given
 * up. The tests work in fresh folders and play the other program themselves, by writing a lock
 * file before take is called or while the lock is held. Results are judged twice: by the outcome
 * that take returns, and by the lock file, which readHolder reads back from disk. An outcome alone
 * would not show whether a refused lock was overwritten or a taken one was written.
 */
#include "document/DocumentLock.h"

#include "OtherProcesses.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The name is appended without a separator, so `dir` has to end with a slash. The two bytes only
// make the file exist; the lock tests never open it as a document.
QString documentIn(const QString& dir) {
    const QString path = dir + QStringLiteral("story.bnl");
    TestFiles::writeBytes(path, "PK");
    return path;
}

} // namespace

TEST(DocumentLock, TheLockFileLiesBesideTheDocumentAndNamesThisProcess) {
    const QString path = documentIn(TestEnvironment::freshDir());
    EXPECT_EQ(QFileInfo(DocumentLock::lockPathFor(path)).fileName(),
              QStringLiteral(".~lock.story.bnl#"));
    {
        // The block ends the life of the lock before the last check. Nothing calls release here,
        // so the file has to go with the destructor.
        DocumentLock lock;
        ASSERT_EQ(lock.take(path, nullptr, nullptr), DocumentLock::Outcome::Taken);
        EXPECT_TRUE(lock.holds(path));
        DocumentLock::Holder holder;
        ASSERT_TRUE(DocumentLock::readHolder(path, &holder));
        const ProcessIdentity self = ProcessIdentity::current();
        EXPECT_EQ(holder.process.processId, self.processId);
        EXPECT_EQ(holder.process.host, self.host);
        EXPECT_EQ(holder.process.user, self.user);
        EXPECT_TRUE(holder.since.isValid());
    }
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(path))) << "removed on release";
}

TEST(DocumentLock, ALockOfAnotherProgramIsRefusedUnlessItsProcessIsGone) {
    RunningProcess running;
    // An ended process that was not waited for keeps its id, so a plain test for the id would
    // still find it. The assertion below makes sure the helper is in that state before the case
    // relies on it.
    const ZombieProcess zombie;
    ASSERT_TRUE(zombie.isZombie());
    // The process id belongs to a process that ended on this host. Only the different host name
    // can therefore lead to HeldByOther; a take that looked at the id alone would return Taken.
    ProcessIdentity elsewhere = endedProcess();
    elsewhere.host = QStringLiteral("other-machine.example");
    const struct {
        const char* name;
        ProcessIdentity holder;
        DocumentLock::Outcome expected;
    } cases[] = {
        {"a running program on this host", running.identity(), DocumentLock::Outcome::HeldByOther},
        {"a program on this host that ended", endedProcess(), DocumentLock::Outcome::Taken},
        {"a program that ended but is not reaped yet", zombie.identity(),
         DocumentLock::Outcome::Taken},
        // Whether a program on another machine runs cannot be seen from here.
        {"a program on another host", elsewhere, DocumentLock::Outcome::HeldByOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = documentIn(TestEnvironment::freshDir());
        writeLockOf(path, c.holder);
        DocumentLock lock;
        DocumentLock::Holder holder;
        EXPECT_EQ(lock.take(path, &holder, nullptr), c.expected);
        // Read into a separate holder, so the file's content is not mixed up with what take
        // reported.
        DocumentLock::Holder onDisk;
        ASSERT_TRUE(DocumentLock::readHolder(path, &onDisk));
        if (c.expected == DocumentLock::Outcome::Taken) {
            EXPECT_EQ(onDisk.process.processId, ProcessIdentity::current().processId);
        } else {
            // A refusal has to tell the caller who holds the lock, and the file must still name
            // that holder.
            EXPECT_EQ(holder.process.processId, c.holder.processId);
            EXPECT_EQ(holder.process.host, c.holder.host);
            EXPECT_EQ(onDisk.process.processId, c.holder.processId) << "left as it was";
            EXPECT_TRUE(
                DocumentLock::describe(holder).contains(QStringLiteral("ann on %1 (process %2)")
                                                            .arg(c.holder.host)
                                                            .arg(c.holder.processId)));
        }
    }
}

// A lock file is written whole under a name of its own before it gets its name, so one that
// cannot be read was never a lock (a leftover of a full disk, a crash of an older writer): it
// names nobody and is taken over at once.
TEST(DocumentLock, AnEmptyOrUnreadableLockNamesNobodyAndIsTakenOver) {
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"no fields", "garbage\n"},
        {"process 0", "user=\nhost=here\npid=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = documentIn(TestEnvironment::freshDir());
        TestFiles::writeBytes(DocumentLock::lockPathFor(path), c.text);
        // The same holder is used before and after: first nothing can be read into it, then it has
        // to name this process.
        DocumentLock::Holder holder;
        EXPECT_FALSE(DocumentLock::readHolder(path, &holder));
        DocumentLock lock;
        EXPECT_EQ(lock.take(path, &holder, nullptr), DocumentLock::Outcome::Taken);
        ASSERT_TRUE(DocumentLock::readHolder(path, &holder));
        EXPECT_EQ(holder.process.processId, ProcessIdentity::current().processId);
    }
}

TEST(DocumentLock, ReleaseLeavesALockThatAnotherProgramTookOver) {
    RunningProcess running;
    const QString path = documentIn(TestEnvironment::freshDir());
    DocumentLock lock;
    ASSERT_EQ(lock.take(path, nullptr, nullptr), DocumentLock::Outcome::Taken);
    // The file changes hands while the object still counts itself as the owner. Release must
    // therefore look at who the file names; removing it by path would delete the lock of a running
    // program.
    writeLockOf(path, running.identity());
    lock.release();
    DocumentLock::Holder onDisk;
    ASSERT_TRUE(DocumentLock::readHolder(path, &onDisk));
    EXPECT_EQ(onDisk.process.processId, running.identity().processId);
}

TEST(DocumentLock, TakingAnotherDocumentsLockGivesUpTheFirst) {
    const QString first = documentIn(TestEnvironment::freshDir());
    const QString second = documentIn(TestEnvironment::freshDir());
    DocumentLock lock;
    ASSERT_EQ(lock.take(first, nullptr, nullptr), DocumentLock::Outcome::Taken);
    // One object holds one lock at a time, so the second take has to remove the first lock file
    // without a call to release.
    ASSERT_EQ(lock.take(second, nullptr, nullptr), DocumentLock::Outcome::Taken);
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(first)));
    EXPECT_TRUE(QFileInfo::exists(DocumentLock::lockPathFor(second)));
}

TEST(DocumentLock, AFolderThatTakesNoFilesGivesNoLock) {
    // The folder "gone" is never created, so the lock file cannot be written. That has to differ
    // from HeldByOther, as there is no holder to name, only an error text.
    const QString missing = TestEnvironment::freshDir() + QStringLiteral("gone/story.bnl");
    DocumentLock lock;
    QString error;
    EXPECT_EQ(lock.take(missing, nullptr, &error), DocumentLock::Outcome::NotPossible);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(lock.holds(missing));
}
