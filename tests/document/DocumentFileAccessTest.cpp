/*
 * Drives DocumentFile's open, save and automatic save against real files in fresh directories, to
 * pin down when a document may be written and when a question comes first. A test builds an
 * OpenDocumentFixture, queues the dialogs it expects on the scripted prompter before the call that
 * raises them, then checks the return value, the session and what lies on disk. Another program is
 * played in two ways: by a lock written under another process's identity, or by swapping the
 * document for a copy of a different one, with no lock involved.
 */
#include "document/DocumentLock.h"

#include "DocumentTestSupport.h"
#include "OtherProcesses.h"
#include "RecoveryTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Needs both a readable holder and this process's id in it, so a lock that cannot be read and a
// lock of another process both give false.
bool lockNamesThisProcess(const QString& documentPath) {
    DocumentLock::Holder holder;
    return DocumentLock::readHolder(documentPath, &holder) &&
           holder.process.processId == ProcessIdentity::current().processId;
}

} // namespace

TEST(DocumentFileAccess, AnOpenDocumentIsLockedUntilAnotherTakesItsPlace) {
    const QString dir = TestEnvironment::freshDir();
    const QString first = savedDocument(dir, QStringLiteral("one"));
    const QString second = savedDocument(TestEnvironment::freshDir(), QStringLiteral("two"));
    OpenDocumentFixture d;
    ASSERT_TRUE(d.file.OpenDocument(first));
    EXPECT_TRUE(lockNamesThisProcess(first));
    EXPECT_FALSE(d.file.isReadOnly());
    // The lock now on disk names this very process, so the second open has to take it as its own.
    // No question is queued, and being asked whether to open read-only would be wrong here.
    ASSERT_TRUE(d.file.OpenDocument(first)) << "opened again by the same program";
    EXPECT_TRUE(lockNamesThisProcess(first));
    ASSERT_TRUE(d.file.OpenDocument(second));
    // Opening the second document has to release the first lock as well as take a new one; a lock
    // left behind would go on naming this running process.
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(first)));
    EXPECT_TRUE(lockNamesThisProcess(second));
    // Save As moves the lock to the new file.
    const QString third = dir + QStringLiteral("copy.bnl");
    d.prompter.expectSaveFile(third);
    ASSERT_TRUE(d.file.FileSaveAs());
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(second)));
    EXPECT_TRUE(lockNamesThisProcess(third));
    d.file.FileNew(); // nothing changed since the save: nothing is asked
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(third)));
}

TEST(DocumentFileAccess, ADocumentAnotherProgramHoldsOpensReadOnlyOrNotAtAll) {
    // Declared before the fixture and so destroyed after it: the process named in the lock
    // outlasts the session that meets the lock.
    RunningProcess other;
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("theirs"));
    writeLockOf(path, other.identity());
    const QByteArray before = fileBytes(path);

    OpenDocumentFixture d;
    // Text typed beforehand tells the two outcomes apart: the page still reads "mine" after the
    // cancelled open and "theirs" after the accepted one.
    d.session.textPage().setPlainText(QStringLiteral("mine"));
    d.prompter.expectConfirm(QStringLiteral("story.bnl is open for editing by ann on"), false);
    EXPECT_FALSE(d.file.OpenDocument(path)) << "cancelled";
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("mine"));
    EXPECT_TRUE(d.session.documentPath().isEmpty());

    d.prompter.expectConfirm(QStringLiteral("Open it read-only?"), true);
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_TRUE(d.file.isReadOnly());
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("theirs"));
    // Saving asks for a new name; the other program's file and lock stay as they were.
    d.session.textPage().setPlainText(QStringLiteral("changed here"));
    const QString copy = TestEnvironment::freshDir() + QStringLiteral("my copy.bnl");
    d.prompter.expectSaveFile(copy);
    ASSERT_TRUE(d.file.FileSave());
    EXPECT_EQ(fileBytes(path), before);
    DocumentLock::Holder holder;
    ASSERT_TRUE(DocumentLock::readHolder(path, &holder));
    EXPECT_EQ(holder.process.processId, other.identity().processId);
    EXPECT_EQ(rootText(copy), QStringLiteral("changed here"));
    // The read-only state belongs to the file, not to the session: once the work is saved under a
    // name of its own, it ends.
    EXPECT_FALSE(d.file.isReadOnly());
    EXPECT_EQ(d.session.documentPath(), copy);
}

TEST(DocumentFileAccess, SavingOntoADocumentAnotherProgramHoldsIsRefused) {
    RunningProcess other;
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("theirs"));
    writeLockOf(path, other.identity());
    const QByteArray before = fileBytes(path);
    OpenDocumentFixture d;
    d.session.textPage().setPlainText(QStringLiteral("mine"));
    // This session never opened the path, so the lock is looked at for the target of a save too.
    // The outcome is an error, not a question: there is no answer that would let the save through.
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error,
                             QStringLiteral("is open for editing by ann"));
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_EQ(fileBytes(path), before);
}

TEST(DocumentFileAccess, AChangeOnDiskSinceOpeningIsOverwrittenOnlyWhenThePersonSaysSo) {
    // One answer per round, with a new file and session each time. The result of FileSave, the
    // text on disk and the modified flag all have to follow the answer.
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "keep theirs");
        const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("first"));
        OpenDocumentFixture d;
        ASSERT_TRUE(d.file.OpenDocument(path));
        d.session.textPage().setPlainText(QStringLiteral("mine"));
        d.session.setModified(true);
        // Another program (holding no lock) writes the file meanwhile.
        const QString theirs =
            savedDocument(TestEnvironment::freshDir(), QStringLiteral("their longer text"));
        // QFile::copy does not replace an existing file, so the old one has to go first.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(theirs, path));
        d.prompter.expectConfirm(QStringLiteral("story.bnl was changed on disk"), overwrite);
        EXPECT_EQ(d.file.FileSave(), overwrite);
        EXPECT_EQ(rootText(path),
                  overwrite ? QStringLiteral("mine") : QStringLiteral("their longer text"));
        EXPECT_EQ(d.session.isModified(), !overwrite);
        // Once saved, the next save knows the file as it wrote it.
        if (overwrite) {
            d.session.setModified(true);
            EXPECT_TRUE(d.file.FileSave());
        }
    }
}

TEST(DocumentFileAccess, AReadOnlyDocumentOpensReadOnlyAndSaysSo) {
    if (geteuid() == 0)
        GTEST_SKIP() << "every file is writable for root";
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("archived"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    OpenDocumentFixture d;
    // Unlike a document held by another program, this one brings a message and no question, and
    // the open goes ahead.
    d.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("story.bnl is read-only"));
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_TRUE(d.file.isReadOnly());
    // Opening without the right to write leaves no lock file beside the document.
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(path)));
    d.prompter.expectSaveFile(QString()); // Save asks for a new name; cancelled here
    EXPECT_FALSE(d.file.FileSave());
}

TEST(DocumentFileAccess, ADocumentWhoseFolderWentAwayIsReportedAndStaysModified) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = savedDocument(dir, QStringLiteral("first"));
    OpenDocumentFixture d;
    ASSERT_TRUE(d.file.OpenDocument(path));
    d.session.textPage().setPlainText(QStringLiteral("unsaved"));
    d.session.setModified(true);
    ASSERT_TRUE(QDir(dir).removeRecursively()); // the stick was pulled
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error,
                             QStringLiteral("could not be saved to"));
    EXPECT_FALSE(d.file.FileSave());
    EXPECT_TRUE(d.session.isModified());
    // The path is kept although the file is gone, and so is the modified flag: a failed save
    // changes nothing in the session, so Save As below still has the work to write.
    EXPECT_EQ(d.session.documentPath(), path);
    // The work is still there, and can go elsewhere.
    const QString elsewhere = TestEnvironment::freshDir() + QStringLiteral("rescued.bnl");
    d.prompter.expectSaveFile(elsewhere);
    ASSERT_TRUE(d.file.FileSaveAs());
    EXPECT_EQ(rootText(elsewhere), QStringLiteral("unsaved"));
}

TEST(DocumentFileAccess, AnAutomaticSaveWritesOnlyAFileItMayWriteAndAsksNothing) {
    // Each case opens a saved document, changes it, then makes the file one no automatic save
    // may write; the scripted prompter fails the case on any question.
    enum class Make { NoFile, HeldByOther, ChangedOnDisk, TemporaryLeft, ReadOnlyFile };
    // `reason` is a piece of the text expected from mayAutoSave. Two cases share "read-only": one
    // session was opened read-only because of a lock, the other lost the right to write after an
    // ordinary open.
    const struct {
        Make make;
        const char* reason;
    } cases[] = {
        {Make::NoFile, "no file yet"},
        {Make::HeldByOther, "read-only"},
        {Make::ChangedOnDisk, "changed on disk"},
        {Make::TemporaryLeft, "temporary file"},
        {Make::ReadOnlyFile, "read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.make == Make::ReadOnlyFile && geteuid() == 0)
            continue; // every file is writable for root
        RunningProcess other;
        const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("first"));
        OpenDocumentFixture d;
        // The lock has to be there before the open, because that is when the session becomes
        // read-only. The obstacles further down come after the open, so that the open itself is an
        // ordinary one.
        if (c.make == Make::HeldByOther) {
            writeLockOf(path, other.identity());
            d.prompter.expectConfirm(QStringLiteral("Open it read-only?"), true);
        }
        if (c.make != Make::NoFile) {
            ASSERT_TRUE(d.file.OpenDocument(path));
        }
        d.session.textPage().setPlainText(QStringLiteral("mine"));
        d.session.setModified(true);
        if (c.make == Make::ChangedOnDisk) {
            const QString theirs =
                savedDocument(TestEnvironment::freshDir(), QStringLiteral("their longer text"));
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::copy(theirs, path));
        }
        // A manual save would ask about a leftover temporary file; an automatic save may not ask,
        // so it has to stand back.
        if (c.make == Make::TemporaryLeft) {
            ASSERT_TRUE(putFile(DocumentFile::temporaryPathFor(path), "half"));
        }
        if (c.make == Make::ReadOnlyFile) {
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        }
        // Read once the obstacle is in place: for ChangedOnDisk these are the bytes of the other
        // text, which must survive.
        const QByteArray before = fileBytes(path);
        QString reason;
        EXPECT_FALSE(d.file.mayAutoSave(&reason));
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        // Called even though mayAutoSave has just said no: autoSave has to refuse by itself and
        // not rely on its caller having asked.
        EXPECT_FALSE(d.file.autoSave());
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_TRUE(d.session.isModified());
        // Undoes the ReadOnlyFile case, so that the file can be written again when the round ends.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST(DocumentFileAccess, AnAutomaticSaveKeepsThePageAsShown) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("first"));
    OpenDocumentFixture d;
    ASSERT_TRUE(d.file.OpenDocument(path));
    ASSERT_TRUE(d.file.mayAutoSave());
    int finished = 0;
    int automatic = 0;
    // The two signals are counted apart, because an automatic save must announce itself through
    // autoSaved and leave saveFinished silent.
    QObject::connect(&d.file, &DocumentFile::saveFinished, [&finished] { ++finished; });
    QObject::connect(&d.file, &DocumentFile::autoSaved, [&automatic] { ++automatic; });
    // Typed through a cursor because setPlainText resets the undo history, and the check on
    // isUndoAvailable below needs a step to undo.
    QTextCursor typing(&d.session.textPage());
    typing.movePosition(QTextCursor::End);
    typing.insertText(QStringLiteral(" words"));
    d.session.setModified(true);
    ASSERT_TRUE(d.file.autoSave());
    EXPECT_EQ(rootText(path), QStringLiteral("first words"));
    EXPECT_FALSE(d.session.isModified());
    EXPECT_TRUE(d.session.textPage().isUndoAvailable()) << "the page was not read back";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(automatic, 1);
    // The next automatic save knows the file as it wrote it.
    typing.insertText(QStringLiteral(" more"));
    d.session.setModified(true);
    EXPECT_TRUE(d.file.autoSave());
    EXPECT_EQ(rootText(path), QStringLiteral("first words more"));
}
