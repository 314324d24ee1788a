/*
 * Checks how unsaved work survives a program that ends without closing its document. While a
 * document is open, a marker in its workspace records the owner process, the document path and
 * whether there are changes, and pages and tree are stored beside the document rather than into
 * it. The first tests drive a live KeptDocument and read those files back. The later ones build
 * the workspace of a killed program, script the prompter's answers, and then call offerRecovery,
 * which returns true when a document was recovered and false when the work was discarded,
 * postponed, unchanged or unreadable. Saving afterwards is a separate step, so the tests also
 * check that the document file stays as it was until then.
 */
#include "document/WorkspaceRecovery.h"

#include "DocumentTestSupport.h"
#include "OtherProcesses.h"
#include "RecoveryTestSupport.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

using WorkspaceRecovery::Marker;

// The start of the recovery question. Some tests append the file name or " a new document" to
// check how the document is named.
const QString kQuestion = QStringLiteral("Varnel was closed unexpectedly while editing");

} // namespace

TEST(WorkspaceRecovery, TheMarkerFollowsTheDocumentAndItsChanges) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    KeptDocument d;
    Marker marker;
    ASSERT_TRUE(d.file.OpenDocument(path));
    // readMarker fills a local copy, so the marker has to be read again after each step to see
    // what is on disk.
    ASSERT_TRUE(WorkspaceRecovery::readMarker(d.session.workspaceRoot(), &marker, nullptr));
    EXPECT_EQ(marker.documentPath, path);
    EXPECT_EQ(marker.workDir, d.session.workDir());
    EXPECT_EQ(marker.owner.processId, ProcessIdentity::current().processId);
    EXPECT_FALSE(marker.modified);
    EXPECT_EQ(marker.diskState, DocumentFile::diskStateOf(path));

    d.session.textPage().setPlainText(QStringLiteral("typed"));
    d.session.setModified(true);
    // No events are processed between setModified and this read, so the marker has to be up to
    // date as soon as setModified returns. If it waited for a timer, a crash in between would
    // leave a workspace that looks unchanged and is removed without a question.
    ASSERT_TRUE(WorkspaceRecovery::readMarker(d.session.workspaceRoot(), &marker, nullptr));
    EXPECT_TRUE(marker.modified);
    // Stored into the workspace, never into the document file.
    const QByteArray before = fileBytes(path);
    d.keeper.storeNow();
    EXPECT_TRUE(fileBytes(d.session.nodeFilePath(0, QStringLiteral(".rtf"))).contains("typed"));
    EXPECT_TRUE(QFileInfo::exists(d.session.workDir() + QStringLiteral("Nodes.tree")));
    EXPECT_EQ(fileBytes(path), before);

    ASSERT_TRUE(d.file.SaveDocument(path));
    // After a save the workspace holds nothing that the document lacks, so the flag must go back
    // to false; otherwise a later crash would offer to recover work that is already saved.
    ASSERT_TRUE(WorkspaceRecovery::readMarker(d.session.workspaceRoot(), &marker, nullptr));
    EXPECT_FALSE(marker.modified);
}

TEST(WorkspaceRecovery, ANodeSwitchStoresTheTreeForRecovery) {
    KeptDocument d;
    d.session.tree().addNode(nullptr, QStringLiteral("Chapter"), 1);
    d.session.setModified(true);
    // Neither storeNow nor the event loop runs in this test, so the tree must be on disk by the
    // time the node switch returns. It is loaded into a fresh model to prove that the file itself
    // contains node 1.
    d.pages.SelectNodeById(1);
    NodeTreeModel stored;
    ASSERT_TRUE(TreeFile::loadTreeFile(d.session.workDir() + QStringLiteral("Nodes.tree"), stored));
    EXPECT_NE(stored.findById(1), nullptr);
}

TEST(WorkspaceRecovery, WhatIsWrittenIsStoredOnceTheWritingPauses) {
    KeptDocument d;
    // The timer is looked up by its object name, so renaming it in the keeper breaks this test.
    // Its interval is cut to one millisecond to keep the wait short.
    auto* pause = d.keeper.findChild<QTimer*>(QStringLiteral("pauseStore"));
    ASSERT_NE(pause, nullptr);
    pause->setInterval(1);
    d.session.textPage().setPlainText(QStringLiteral("first"));
    d.session.setModified(true);
    QCoreApplication::processEvents(); // the first change is stored at once
    QTextCursor cursor(&d.session.textPage());
    // A new cursor stands at the start of the document; without this move the text would read "
    // and morefirst".
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" and more"));
    const QString page = d.session.nodeFilePath(0, QStringLiteral(".rtf"));
    // Holds because no events have been processed since the insertion, so the timer has had no
    // chance to fire. Do not add event processing above this line.
    EXPECT_FALSE(fileBytes(page).contains("and more"));
    QElapsedTimer waited;
    waited.start();
    // Polls the file instead of sleeping, since the timer fires just while events are processed.
    // The ten second limit turns a store that does not happen into a failure at the next check
    // rather than a hang.
    while (!fileBytes(page).contains("and more") && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(fileBytes(page).contains("first and more"));
}

TEST(WorkspaceRecovery, OnlyWorkspacesOfEndedProgramsOnThisHostAreStale) {
    // Both processes must stay in scope until the loop ends, because their identities are looked
    // up while the workspaces are searched.
    RunningProcess running;
    const ZombieProcess zombie;
    ASSERT_TRUE(zombie.isZombie());
    // Takes the identity of an ended process and changes just the host. A process id says nothing
    // about a program on another machine, so such a workspace must be left alone.
    ProcessIdentity elsewhere = endedProcess();
    elsewhere.host = QStringLiteral("other-machine.example");
    const struct {
        const char* name;
        std::optional<ProcessIdentity> owner; // none: no marker at all
        bool stale;
    } cases[] = {
        {"an ended program", endedProcess(), true},
        {"an ended program not reaped yet", zombie.identity(), true},
        {"a running program", running.identity(), false},
        {"this program", ProcessIdentity::current(), false},
        {"a program on another host", elsewhere, false},
        {"a folder without a marker", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that a workspace left by an earlier case cannot be
        // counted.
        const QString temp = TestEnvironment::freshDir(QStringLiteral("temp"));
        ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("varnel-abc123")));
        if (c.owner) {
            Marker marker;
            marker.owner = *c.owner;
            marker.modified = true;
            // The work directory is the workspace root itself here, so the same path serves as the
            // place where the marker is written.
            marker.workDir = temp + QStringLiteral("varnel-abc123/");
            ASSERT_TRUE(WorkspaceRecovery::writeMarker(marker.workDir, marker, nullptr));
        }
        const auto stale = WorkspaceRecovery::findStaleWorkspaces(temp);
        ASSERT_EQ(stale.size(), c.stale ? 1 : 0);
        if (c.stale) {
            EXPECT_EQ(stale.first().root, temp + QStringLiteral("varnel-abc123/"));
        }
    }
}

TEST(WorkspaceRecovery, RecoverThenSaveWritesTheOriginalDocument) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    const QString root = workspaceOfAKilledProgram(path, QStringLiteral("typed before the crash"));

    KeptDocument d;
    // The answer has to be scripted before offerRecovery, which asks during the call.
    d.prompter.expectConfirmOrCancel(kQuestion + QStringLiteral(" story.bnl"),
                                     Prompter::Answer::Yes);
    ASSERT_TRUE(WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    EXPECT_FALSE(QFileInfo::exists(root)) << "the stale workspace is gone";
    // Recovered text exists just in the workspace, so the session must count as modified or it
    // could be closed without an offer to save.
    EXPECT_TRUE(d.session.isModified());
    EXPECT_EQ(d.session.documentPath(), path);
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("typed before the crash"));
    // The old workspace is gone, so the session has to work on a copy inside its own workspace
    // rather than on the paths named in the old marker.
    EXPECT_TRUE(d.session.workDir().startsWith(d.session.workspaceRoot()));
    EXPECT_EQ(rootText(path), QStringLiteral("saved")) << "nothing written before Save";

    ASSERT_TRUE(d.file.FileSave());
    EXPECT_EQ(rootText(path), QStringLiteral("typed before the crash"));
}

TEST(WorkspaceRecovery, ARecoveredDocumentStillSeesAChangeOnDiskSinceTheCrash) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    workspaceOfAKilledProgram(path, QStringLiteral("mine"));
    const QString theirs = savedDocument(TestEnvironment::freshDir(), QStringLiteral("theirs!"));
    // QFile::copy does not overwrite an existing file, so the old one is removed first. The
    // replacement happens after the killed program's marker was written, as if someone else had
    // saved the document in the meantime.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(theirs, path));

    KeptDocument d;
    d.prompter.expectConfirmOrCancel(kQuestion, Prompter::Answer::Yes);
    ASSERT_TRUE(WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    // Recovery must keep the disk state recorded before the crash. If it took the state of the
    // file as it is now, "theirs!" would look unchanged and FileSave would overwrite it without
    // this question. The scripted refusal makes FileSave return false and leaves the file alone.
    d.prompter.expectConfirm(QStringLiteral("was changed on disk"), false);
    EXPECT_FALSE(d.file.FileSave());
    EXPECT_EQ(rootText(path), QStringLiteral("theirs!"));
}

TEST(WorkspaceRecovery, ANeverSavedDocumentIsRecoveredAndSavedUnderANewName) {
    // An empty path stands for a document that was never saved. It stays empty after recovery, so
    // FileSave has to ask for a file name.
    workspaceOfAKilledProgram(QString(), QStringLiteral("a first draft"));
    KeptDocument d;
    d.prompter.expectConfirmOrCancel(kQuestion + QStringLiteral(" a new document"),
                                     Prompter::Answer::Yes);
    ASSERT_TRUE(WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    EXPECT_TRUE(d.session.documentPath().isEmpty());
    const QString path = TestEnvironment::freshDir() + QStringLiteral("draft.bnl");
    d.prompter.expectSaveFile(path);
    ASSERT_TRUE(d.file.FileSave());
    EXPECT_EQ(rootText(path), QStringLiteral("a first draft"));
}

TEST(WorkspaceRecovery, DiscardRemovesTheWorkspaceAndCancelKeepsItForTheNextStart) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    const QString root = workspaceOfAKilledProgram(path, QStringLiteral("typed"));
    {
        // The inner scope ends the first session before the second one starts, like two starts of
        // the program. Cancel leaves the workspace in place, so the second session finds it and
        // asks again.
        KeptDocument d;
        d.prompter.expectConfirmOrCancel(kQuestion, Prompter::Answer::Cancel);
        EXPECT_FALSE(
            WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
        EXPECT_TRUE(QFileInfo::exists(root));
        EXPECT_FALSE(d.session.isModified());
    }
    KeptDocument d;
    d.prompter.expectConfirmOrCancel(kQuestion, Prompter::Answer::No);
    EXPECT_FALSE(
        WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(d.session.documentPath().isEmpty());
    EXPECT_EQ(rootText(path), QStringLiteral("saved"));
}

TEST(WorkspaceRecovery, StaleWorkspacesWithoutChangesAreRemovedWithoutAQuestion) {
    const QString path = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    const QString root = workspaceOfAKilledProgram(path, QStringLiteral("typed"));
    Marker marker;
    ASSERT_TRUE(WorkspaceRecovery::readMarker(root, &marker, nullptr));
    // The page text "typed" still lies in the workspace; this flag alone makes the difference from
    // the tests where a question is asked.
    marker.modified = false;
    ASSERT_TRUE(WorkspaceRecovery::writeMarker(root, marker, nullptr));
    KeptDocument d; // its prompter fails the test on any question
    EXPECT_FALSE(
        WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST(WorkspaceRecovery, AWorkspaceWithoutAReadableTreeIsReportedAndLeftInPlace) {
    const QString root = workspaceOfAKilledProgram(QString(), QStringLiteral("typed"));
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("Nodes.tree")));
    KeptDocument d;
    // The error comes after the user has agreed to recover, so the two expectations are scripted
    // in that order.
    d.prompter.expectConfirmOrCancel(kQuestion, Prompter::Answer::Yes)
        .expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be recovered"));
    EXPECT_FALSE(
        WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
    // The workspace is not removed after a failed recovery, because this page may be the last copy
    // of the text.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("0.rtf")));
}

TEST(WorkspaceRecovery, TheRecoveredDocumentKeepsItsPageSnapshots) {
    const QString saved = savedDocument(TestEnvironment::freshDir(), QStringLiteral("saved"));
    // Both cases run the same steps, since a document without a path must not lose its snapshots
    // either. Each round recovers, and so removes, its own workspace, which leaves nothing for the
    // next round to find by mistake.
    const struct {
        const char* name;
        QString documentPath;
    } cases[] = {{"a saved document", saved}, {"a document never saved", QString()}};
    const QString snapshot = QStringLiteral("Snapshots/0-20260101-120000-000.rtf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = workspaceOfAKilledProgram(c.documentPath, QStringLiteral("typed"));
        Marker marker;
        ASSERT_TRUE(WorkspaceRecovery::readMarker(root, &marker, nullptr));
        // The snapshot goes under the work directory named in the marker, and has to be there
        // before offerRecovery takes over the workspace.
        ASSERT_TRUE(QDir().mkpath(marker.workDir + QStringLiteral("Snapshots")));
        ASSERT_TRUE(putFile(marker.workDir + snapshot, "{\\rtf1 an earlier draft\\par}"));

        KeptDocument d;
        d.prompter.expectConfirmOrCancel(kQuestion, Prompter::Answer::Yes);
        ASSERT_TRUE(
            WorkspaceRecovery::offerRecovery(Workspace::GetTempDirectory(), d.session, d.file));
        EXPECT_TRUE(fileBytes(d.session.workDir() + snapshot).contains("an earlier draft"));
        const QString path = TestEnvironment::freshDir() + QStringLiteral("recovered.bnl");
        d.prompter.expectSaveFile(path);
        // FileSaveAs asks for a path in both cases, whereas FileSave would write the saved
        // document back to its known path without using the scripted answer.
        ASSERT_TRUE(d.file.FileSaveAs());
        // The archive entry has the same relative path as the file in the work directory, so one
        // string serves for both checks.
        EXPECT_TRUE(unzipList(path).contains(snapshot)) << "the saved document keeps the snapshot";
    }
}
