/*
 * Exercises DocumentFile from the bytes of a written archive up to the dialogs asked on the way. A
 * document is a zip archive of Nodes.tree and the page files of its nodes: opening reads it into a
 * session's work directory, and saving packs the tree and the files of nodes still in it through a
 * temporary file beside the target. The tests compare the session, the work directory and the
 * archive's members, which have to agree after a success and stay as they were after a failure.
 * The later ones give members an old time, so that a member copied as stored can be told from one
 * packed again.
 */
#include "document/TreeFile.h"
#include "document/ZipDocument.h"
#include "formats/RtfFile.h"

#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include <zip.h>

namespace {

// Tests pass id 0 to get the root that a new session starts with, and hang their own nodes below
// it.
QStandardItem* node(DocumentSession& s, int id) {
    return s.tree().findById(id);
}

// A document file holding only the given tree, written without the program.
QString documentWithTreeOnly(const QString& dir) {
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("Root"), 0, 0);
    const QString work = TestEnvironment::freshDir();
    // Written to a directory of its own, so that `dir` receives the archive and nothing else.
    TreeFile::saveTreeFile(tree, work + QStringLiteral("Nodes.tree"), {});
    const QString path = dir + QStringLiteral("tree-only.bnl");
    // The member is stored under the bare file name, and it has to be Nodes.tree: an archive
    // without that member does not open.
    ZipDocument::writeArchive(path, {work + QStringLiteral("Nodes.tree")});
    return path;
}

} // namespace

TEST(DocumentFile, ANewDocumentSavesItsTreeAndTheRootPages) {
    OpenDocumentFixture d;
    d.session.textPage().setPlainText(QStringLiteral("first words"));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("new.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    // Only the typed page: the untouched grid and picture are empty pages without files.
    EXPECT_EQ(unzipList(path), (QStringList{"0.rtf", "Nodes.tree"}));
    EXPECT_TRUE(unzipTestPasses(path));
    EXPECT_FALSE(QFileInfo::exists(DocumentFile::temporaryPathFor(path)));
    EXPECT_FALSE(d.session.isModified());
    EXPECT_EQ(d.shown.caption, QStringLiteral("new.bnl - Varnel"));

    // The tree member carries the 37-byte node data of a single "Root".
    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(path, out));
    const QByteArray tree = fileBytes(out + QStringLiteral("Nodes.tree"));
    const QByteArray nodeData = QByteArray::fromHex("01000000"
                                                    "1D000000"
                                                    "00000000"
                                                    "00000000"
                                                    "00000000"
                                                    "FFFFFFFF"
                                                    "00000000"
                                                    "00000000"
                                                    "04526F6F74");
    // The length is given because the literal contains zero bytes; without it the array would end
    // at the first of them. It counts 1 + 10 + 1 + 4 = 16 bytes, and 0x25 is 37, the size of
    // nodeData: eight groups of four bytes and a last one of five.
    const QByteArray expected = QByteArray("\x0AItems.Data\x0A\x25\x00\x00\x00", 16) + nodeData;
    // A search, not a comparison of the whole file: the test pins these bytes down and leaves the
    // rest of the tree file open.
    EXPECT_TRUE(tree.contains(expected));
}

TEST(DocumentFile, AnOpenedTreeWithoutPagesSavesAsTheTreeAlone) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    ASSERT_TRUE(d.file.OpenDocument(documentWithTreeOnly(dir)));
    EXPECT_EQ(d.session.currentNodeId(), 0); // shown, but not changed
    const QString saved = dir + QStringLiteral("saved.bnl");
    ASSERT_TRUE(d.file.SaveDocument(saved));
    // Node 0 was shown with empty pages, but showing a page is no change, so the save must not add
    // a 0.rtf for it.
    EXPECT_EQ(unzipList(saved), QStringList{QStringLiteral("Nodes.tree")});
}

TEST(DocumentFile, MembersAreTheFilesOfNodesInTheTreeOnce) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    s.tree().addNode(node(s, 0), QStringLiteral("one"), 1);
    // A second node with id 1 would list the files of that id twice if the list were simply
    // gathered node by node.
    s.tree().addNode(nullptr, QStringLiteral("same id"), 1);
    // What must drop out: 1.RTF, which differs from a page name in case alone, 2.rtf and 5.matrix,
    // whose ids no node has, and other.txt, which belongs to no node at all.
    for (const char* name : {"0.rtf", "1.RTF", "1.rtf", "1.ini", "1.jpg", "2.rtf", "5.matrix",
                             "File.ini", "Bookmarks.ini", "other.txt"})
        putFile(s.workDir() + QString::fromLatin1(name), "x");
    QStringList expected;
    for (const char* name : {"0.rtf", "1.ini", "1.jpg", "1.rtf", "Bookmarks.ini", "File.ini"})
        expected.append(s.workDir() + QString::fromLatin1(name));
    // Comparing lists also compares their order, so the members have to come sorted by name.
    EXPECT_EQ(d.file.memberList(), expected); // "Nodes.tree" is not written yet
}

TEST(DocumentFile, OpeningUnpacksIntoAFreshWorkspaceAndShowsTheFirstNode) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    s.tree().addNode(node(s, 0), QStringLiteral("Kapitel Über 竜"), 1, 7);
    // Put straight into the work directory while node 1 is not shown: the save has to take pages
    // from their files, not from the editor alone.
    putFile(s.nodeFilePath(1, QStringLiteral(".rtf")), "{\\rtf1 chapter text}");
    putFile(s.workDir() + QStringLiteral("Bookmarks.ini"), "[B]\r\nx=1\r\n");
    const QString path = TestEnvironment::freshDir() + QStringLiteral("Geschichte – 竜.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    const QString oldWorkDir = s.workDir();

    // A second session with its own workspace, so that what it shows can only have come from the
    // archive.
    OpenDocumentFixture e;
    e.session.textPage().setPlainText(QStringLiteral("left from before"));
    ASSERT_TRUE(e.file.OpenDocument(path));
    EXPECT_NE(e.session.workDir(), oldWorkDir);
    EXPECT_TRUE(e.session.workDir().startsWith(e.session.workspaceRoot()));
    EXPECT_EQ(e.session.documentPath(), path);
    EXPECT_EQ(e.recent, QStringList{path});
    // The first node's pages are shown, so what is typed next belongs to it.
    EXPECT_EQ(e.session.currentNodeId(), 0);
    EXPECT_FALSE(e.session.isModified());
    // The saved root had no text, so an empty page shows that "left from before" was cleared and
    // not taken over as the root's page.
    EXPECT_TRUE(e.session.textPage().isEmpty());
    EXPECT_EQ(e.shown.caption, QStringLiteral("Geschichte – 竜.bnl - Varnel"));
    ASSERT_NE(node(e.session, 1), nullptr);
    EXPECT_EQ(NodeTreeModel::caption(node(e.session, 1)), QStringLiteral("Kapitel Über 竜"));
    EXPECT_EQ(NodeTreeModel::iconIndex(node(e.session, 1)), 7);
    EXPECT_TRUE(QFileInfo::exists(e.session.workDir() + QStringLiteral("Bookmarks.ini")));
}

TEST(DocumentFile, OpeningNothingOrADamagedFile) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    s.tree().addNode(node(s, 0), QStringLiteral("kept"), 1);
    const QString workDir = s.workDir();
    // No message is queued: a path without a file gives false quietly and leaves the tree and the
    // work directory alone.
    EXPECT_FALSE(d.file.OpenDocument(TestEnvironment::freshDir() + QStringLiteral("none.bnl")));
    EXPECT_EQ(s.tree().nodeCount(), 2);
    EXPECT_EQ(s.workDir(), workDir);
}

// A file that is no document leaves the open one as it was, so nothing ever saves over it.
TEST(DocumentFile, AFileThatFailsToOpenLeavesTheOpenDocumentAsItWas) {
    const QString dir = TestEnvironment::freshDir();
    const QString pageOnly = TestEnvironment::freshDir() + QStringLiteral("0.rtf");
    putFile(pageOnly, "{\\rtf1 a page}");
    const QString noTree = dir + QStringLiteral("no-tree.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(noTree, {pageOnly}));
    const QString badTree = TestEnvironment::freshDir() + QStringLiteral("Nodes.tree");
    putFile(badTree, "not a tree");
    const QString brokenTree = dir + QStringLiteral("broken-tree.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(brokenTree, {badTree}));
    // Four ways to be no document: plain text, the zip signature followed by something else, a
    // sound archive without Nodes.tree, and one whose Nodes.tree cannot be read. The last two were
    // written above, so their bytes stay empty and the loop leaves the files alone.
    const struct {
        const char* name;
        QByteArray bytes; // written to the file unless empty
    } cases[] = {
        {"notes.bnl", "These are my notes, not an archive.\n"},
        {"damaged.bnl", "PK\x03\x04 this is not really an archive"},
        {"no-tree.bnl", {}},
        {"broken-tree.bnl", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDocumentFixture d;
        DocumentSession& s = d.session;
        const QString previous = dir + QStringLiteral("previous.bnl");
        // No file is ever made under this name. It is there to show that a failed open keeps the
        // old path, since a later save would otherwise go to the file that failed.
        s.setDocumentPath(previous);
        s.tree().addNode(node(s, 0), QStringLiteral("kept"), 1);
        s.textPage().setPlainText(QStringLiteral("words in the editor"));
        s.setModified(true);
        const QString workDir = s.workDir();
        const QString path = dir + QString::fromLatin1(c.name);
        if (!c.bytes.isEmpty())
            putFile(path, c.bytes);
        const QByteArray before = fileBytes(path);
        d.prompter.expectMessage(ScriptedPrompter::Kind::Error,
                                 QStringLiteral("could not be opened"));
        EXPECT_FALSE(d.file.OpenDocument(path));
        EXPECT_EQ(s.tree().nodeCount(), 2);
        EXPECT_EQ(s.documentPath(), previous);
        EXPECT_EQ(s.workDir(), workDir);
        EXPECT_EQ(s.textPage().toPlainText(), QStringLiteral("words in the editor"));
        EXPECT_TRUE(s.isModified());
        EXPECT_TRUE(d.recent.isEmpty());
        // The failed file's workspace is gone again.
        EXPECT_EQ(QDir(s.workspaceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(DocumentFile, AFailedArchiveWriteIsReportedAndKeepsTheDocumentModified) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("story.bnl");
    putFile(path, "the old document");
    // Something that is no archive sits where the temporary file goes.
    QDir().mkpath(DocumentFile::temporaryPathFor(path));
    d.session.setModified(true);
    // Queued in the order the save raises them: first the question about the old temporary file,
    // then the error, because even after Yes the folder standing there keeps the archive from
    // being written.
    d.prompter.expectConfirm(QStringLiteral("Overwrite Old Temporary File ?"), true);
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be saved"));
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_TRUE(d.session.isModified());
    // The saving state has to end on the way out of a failure too, not just after a success.
    EXPECT_FALSE(d.file.isSaving());
    EXPECT_EQ(fileBytes(path), QByteArray("the old document"));
}

TEST(DocumentFile, AnUnwritableTreeFileStopsTheSave) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("story.bnl");
    putFile(path, "the old document");
    putFile(dir + QStringLiteral("plainfile"), "x");
    // The work directory lies below a regular file, so nothing can be created in it. Writing
    // Nodes.tree fails before any archive is begun, which is why no temporary file may be found
    // afterwards.
    d.session.setWorkDir(dir + QStringLiteral("plainfile/work/"));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error,
                             QStringLiteral("There has been an error saving the file."));
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_EQ(fileBytes(path), QByteArray("the old document"));
    EXPECT_FALSE(QFileInfo::exists(DocumentFile::temporaryPathFor(path)));
}

TEST(DocumentFile, AnOldTemporaryFileIsReplacedOrUpdated) {
    for (bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "Yes" : "No");
        OpenDocumentFixture d;
        const QString dir = TestEnvironment::freshDir();
        const QString path = dir + QStringLiteral("story.bnl");
        // No node has id 77, so the save itself would never add this page. If it turns up in the
        // document, it came from the old temporary file.
        const QString stale = TestEnvironment::freshDir() + QStringLiteral("77.rtf");
        putFile(stale, "{\\rtf1 left by an interrupted save}");
        ASSERT_TRUE(ZipDocument::writeArchive(DocumentFile::temporaryPathFor(path), {stale}));
        d.prompter.expectConfirm(QStringLiteral("Overwrite Old Temporary File ?"), overwrite);
        ASSERT_TRUE(d.file.SaveDocument(path));
        // Yes starts the temporary archive afresh and 77.rtf is gone; No adds the members to the
        // old archive, and 77.rtf ends up in the saved document.
        EXPECT_EQ(unzipList(path).contains(QStringLiteral("77.rtf")), !overwrite);
        EXPECT_TRUE(unzipList(path).contains(QStringLiteral("Nodes.tree")));
        EXPECT_FALSE(QFileInfo::exists(DocumentFile::temporaryPathFor(path)));
    }
}

TEST(DocumentFile, SaveAsLeavesTheOldFileAndKeepsWorkingOnTheNewOne) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString first = dir + QStringLiteral("first.bnl");
    d.prompter.expectSaveFile(first);
    ASSERT_TRUE(d.file.FileSave()); // no file yet: Save As
    const QByteArray firstBytes = fileBytes(first);
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("added"), 1);
    // Makes node 1 the current one, so that the text set next is its page and is saved as 1.rtf.
    d.pages.SwitchNode(node(d.session, 1));
    d.session.textPage().setPlainText(QStringLiteral("typed after the first save"));
    const QString second = dir + QStringLiteral("second.bnl");
    d.prompter.expectSaveFile(second);
    ASSERT_TRUE(d.file.FileSaveAs());
    // The added node and the typed text were pending when Save As ran; they go to the new file
    // alone, and the first one keeps its bytes.
    EXPECT_EQ(fileBytes(first), firstBytes);
    EXPECT_EQ(d.session.documentPath(), second);
    EXPECT_EQ(d.shown.caption, QStringLiteral("second.bnl - Varnel"));
    // The node and its page stay shown: nothing to choose again before typing on.
    EXPECT_EQ(d.session.currentNodeId(), 1);
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("typed after the first save"));
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
    EXPECT_FALSE(d.session.isModified());
    EXPECT_TRUE(d.recent.contains(second));
    EXPECT_GE(d.shown.focusRequests, 1);
    EXPECT_TRUE(unzipList(second).contains(QStringLiteral("1.rtf")));
    // Save now writes without a dialog.
    EXPECT_TRUE(d.file.FileSave());
}

// Save As into a place that cannot be written keeps the document where it was.
TEST(DocumentFile, AFailedSaveAsKeepsThePreviousPathAndTitle) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString first = dir + QStringLiteral("first.bnl");
    ASSERT_TRUE(d.file.SaveDocument(first));
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("added"), 1);
    d.session.setModified(true);
    putFile(dir + QStringLiteral("afile"), "x");
    // Two targets that fail for different reasons: one lies below a regular file, the other in a
    // folder that does not exist.
    const QStringList targets = {dir + QStringLiteral("afile/x.bnl"),
                                 dir + QStringLiteral("missing/folder/x.bnl")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        d.prompter.expectSaveFile(target);
        d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
        EXPECT_FALSE(d.file.FileSaveAs());
        // Path, title and recent list may change only once the archive is written. Set any
        // earlier, they would name a file that was never made, and the next save would go there.
        EXPECT_EQ(d.session.documentPath(), first);
        EXPECT_EQ(d.shown.caption, QStringLiteral("first.bnl - Varnel"));
        EXPECT_TRUE(d.session.isModified());
        EXPECT_FALSE(d.recent.contains(target));
    }
    // Save goes to the document's own file again.
    ASSERT_TRUE(d.file.FileSave());
    EXPECT_FALSE(d.session.isModified());
    EXPECT_TRUE(unzipList(first).contains(QStringLiteral("Nodes.tree")));
}

// The save questions offer Cancel, which goes back to the document unchanged.
TEST(DocumentFile, CancellingTheSaveQuestionKeepsTheDocument) {
    OpenDocumentFixture d;
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("precious"), 1);
    d.session.setModified(true);
    // A new document gets a new workspace root, so an unchanged one proves that none of the three
    // commands got past the question.
    const QString root = d.session.workspaceRoot();
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
    d.file.FileNew();
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
    d.file.FileOpen(); // no open dialog follows
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
    // The import would replace the document as well, so it has to ask the same question and stop
    // at the same answer.
    d.legacy.fileImportCog();
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
    EXPECT_EQ(d.session.workspaceRoot(), root);
    EXPECT_TRUE(d.session.isModified());
    EXPECT_TRUE(d.session.documentPath().isEmpty());
}

TEST(DocumentFile, NewAsksFirstThenStartsAFreshWorkspace) {
    OpenDocumentFixture d;
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("discarded"), 1);
    d.session.setModified(true);
    const QString oldRoot = d.session.workspaceRoot();
    // Yes alone is not enough: the document has no file yet, so a save dialog follows, and
    // cancelling that must stop New just as Cancel would.
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Yes);
    d.prompter.expectSaveFile(QString()); // the person cancels the save dialog
    d.file.FileNew();
    EXPECT_EQ(d.session.tree().nodeCount(), 2) << "no save, no new document";
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::No);
    d.file.FileNew();
    // The root alone is left: No throws the added node away.
    EXPECT_EQ(d.session.tree().nodeCount(), 1);
    EXPECT_NE(d.session.workspaceRoot(), oldRoot);
    // The old workspace must be gone from the disk as well, or each new document would leave a
    // folder behind.
    EXPECT_FALSE(QFileInfo::exists(oldRoot));
    EXPECT_EQ(d.session.workDir(), d.session.workspaceRoot());
    EXPECT_FALSE(d.session.isModified()) << "a new document starts unchanged";
    EXPECT_TRUE(d.session.documentPath().isEmpty());
    // New on the untouched new document asks nothing: there is nothing to save.
    d.file.FileNew();
    // The queue is used up and New raised nothing further, since a question without an expectation
    // fails the test.
    EXPECT_TRUE(d.prompter.done());
    EXPECT_EQ(d.session.tree().nodeCount(), 1);
    EXPECT_FALSE(d.session.isModified());
}

TEST(DocumentFile, NewStopsWhenTheSaveItAskedForFails) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("precious"), 1);
    d.session.setModified(true);
    // With no path yet, Yes leads to the save dialog and then to a write into a missing folder.
    // New has to heed that failure: going on would throw away the node that the person asked to
    // keep.
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Yes);
    d.prompter.expectSaveFile(dir + QStringLiteral("missing/folder/x.bnl"));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be saved"));
    d.file.FileNew();
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
}

TEST(DocumentFile, OpenAsksOnlyWhenModified) {
    OpenDocumentFixture d;
    const QString path = documentWithTreeOnly(TestEnvironment::freshDir());
    // The session is unmodified, so the open dialog is the first thing to appear; the save
    // question must not come before it.
    d.prompter.expectOpenFile(path);
    d.file.FileOpen();
    EXPECT_EQ(d.session.documentPath(), path);
    d.session.setModified(true);
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::No);
    // Declining to save leads on to the open dialog. Cancelling there keeps the document that was
    // open, with its path.
    d.prompter.expectOpenFile(QString());
    d.file.FileOpen();
    EXPECT_EQ(d.session.documentPath(), path);
}

TEST(DocumentFile, TemporaryPathChangesTheExtension) {
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/b/story.bnl")),
              QStringLiteral("/a/b/story.~bnl"));
    // Only the last extension is replaced, so my.story.bnl becomes my.story.~bnl. A name without
    // one, as in the next case, gets the new extension added. The folder stays the same
    // throughout.
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/my.story.bnl")),
              QStringLiteral("/a/my.story.~bnl"));
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/plain")),
              QStringLiteral("/a/plain.~bnl"));
}

TEST(DocumentFile, SavingAndOpeningShowTheirProgressWhileBusy) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    // Forty pages give the gauge enough steps to be seen moving; a handful of nodes might not
    // reach the ten values asked for below.
    for (int id = 1; id <= 40; ++id) {
        s.tree().addNode(node(s, 0), QStringLiteral("Scene %1").arg(id), id);
        putFile(s.nodeFilePath(id, QStringLiteral(".rtf")),
                QByteArray("{\\rtf1 ") + QByteArray(2000, 'a' + id % 26) + '}');
    }
    // True for a strictly rising list within 0 to 100. Sorting alone would let repeats through: 0,
    // 5, 5, 9 is sorted but fails on the two fives. The test for an empty list has to come first,
    // because first() and last() need an element.
    const auto rises = [](const QList<int>& progress) {
        return !progress.isEmpty() && std::is_sorted(progress.begin(), progress.end()) &&
               progress.first() >= 0 && progress.last() <= 100 &&
               std::adjacent_find(progress.begin(), progress.end()) == progress.end();
    };

    const QString path = TestEnvironment::freshDir() + QStringLiteral("many.bnl");
    // Drops what setting up the fixture may have reported, so that the lists hold this save alone.
    d.host.progress.clear();
    d.host.busyChanges.clear();
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_TRUE(rises(d.host.progress)) << d.host.progress.size();
    EXPECT_GE(d.host.progress.size(), 10); // the gauge moves, not only jumps to the end
    // Busy exactly once and then free again: a nested or repeated change would show up as further
    // entries.
    EXPECT_EQ(d.host.busyChanges, (QList<bool>{true, false}));

    OpenDocumentFixture e;
    e.host.progress.clear();
    ASSERT_TRUE(e.file.OpenDocument(path));
    EXPECT_TRUE(rises(e.host.progress));
    EXPECT_GE(e.host.progress.size(), 10);
    EXPECT_FALSE(e.host.isBusy);
    // The last node added has to arrive too: a full gauge alone would not prove that the whole
    // tree was read.
    ASSERT_NE(node(e.session, 40), nullptr);
}

namespace {

// Zip keeps its basic member times in steps of two seconds; this value is even, so it can be
// compared exactly after being stored and read back.
constexpr std::time_t kLongAgo = 946684800; // 1 January 2000

// A document at `path` of a root and 12 nodes whose pages are `letter` repeated, all of one
// size; its members carry a time long past, as in a document saved long ago.
void agedDocument(const QString& path, char letter) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    for (int id = 1; id <= 12; ++id) {
        s.tree().addNode(node(s, 0), QStringLiteral("Scene %1").arg(id), id);
        // The id is cut to one digit to keep the sizes equal: node 12 ends in 2, and a page has 7
        // + 400 + 1 + 1 = 409 bytes whatever its id. Size therefore never tells two pages apart.
        putFile(s.nodeFilePath(id, QStringLiteral(".rtf")),
                "{\\rtf1 " + QByteArray(400, letter) + QByteArray::number(id % 10) + '}');
    }
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void. A
    // failure ends the helper and is recorded, but the calling test runs on.
    ASSERT_TRUE(d.file.SaveDocument(path));
    ASSERT_TRUE(ageMembers(path, kLongAgo));
}

// The content and time of the member `name` of `archive`.
QByteArray memberOf(const QString& archive, const char* name, std::time_t* modified = nullptr) {
    // Failures come back as marker texts such as "<missing>" instead of stopping the test, so that
    // a failed comparison prints what went wrong.
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
    if (!z)
        return "<no archive>";
    QByteArray data = "<missing>";
    zip_stat_t stat;
    zip_stat_init(&stat);
    // When the name is not found, `data` keeps its marker and `*modified` is left untouched, so
    // callers set it beforehand.
    if (zip_stat(z, name, 0, &stat) == 0) {
        data = QByteArray(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen(z, name, 0);
        // zip_fread gives the number of bytes read or -1, so the size is cast to the signed type.
        // A short read counts as unreadable, because the rest of the buffer was never initialised.
        if (!f || zip_fread(f, data.data(), stat.size) != zip_int64_t(stat.size))
            data = "<unreadable>";
        if (f)
            zip_fclose(f);
        if (modified)
            *modified = stat.mtime;
    }
    // Closes the archive without writing to it; the returned bytes are a copy and do not depend on
    // it.
    zip_discard(z);
    return data;
}

} // namespace

// A save takes the members of pages untouched since the open (or the last save) from the
// document file as they are stored; a page written again is packed from its file, however soon
// after and whatever its size.
TEST(DocumentFile, PagesWrittenAgainAreSavedFromTheirFilesHoweverSoonAndSameInSize) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("aged.bnl");
    agedDocument(path, 'a');
    OpenDocumentFixture d;
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_TRUE(d.session.memberStamps().contains(QStringLiteral("3.rtf")));
    const auto page = [&](int id) { return d.session.nodeFilePath(id, QStringLiteral(".rtf")); };
    // Matches page 5 of agedDocument in length and final digit, 7 + 400 + 2 = 409 bytes, and
    // differs in the fill letter alone.
    const QByteArray sameSize = "{\\rtf1 " + QByteArray(400, 'b') + "5}";
    ASSERT_EQ(sameSize.size(), fileBytes(page(5)).size());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Written again at once, in place, keeping the size: only the content tells.
        const QByteArray changed = QByteArray(sameSize).replace('b', char('b' + round));
        putFile(page(5), changed);
        // Page 7 joins from round 1 on: it was left alone in round 0 and has to be noticed when it
        // changes later. Only the closing digit is swapped, so its size stays 409 as well.
        if (round > 0)
            putFile(page(7), QByteArray(changed).replace("5}", "7}"));
        d.session.setModified(true);
        ASSERT_TRUE(d.file.SaveDocument(path));
        for (int id = 1; id <= 12; ++id) {
            const QByteArray name = QByteArray::number(id) + ".rtf";
            std::time_t modified = 0;
            EXPECT_EQ(memberOf(path, name.constData(), &modified), fileBytes(page(id))) << id;
            // Pages 5 and 7 are packed again and may carry a new time. The others must still show
            // the old time after three saves, so each copy has to hand on the stored time along
            // with the content.
            if (id != 5 && id != 7) {
                EXPECT_EQ(modified, kLongAgo) << id << " is copied as stored";
            }
        }
        EXPECT_TRUE(unzipTestPasses(path));
    }
}

// When the document file was replaced by another program since it was opened (and the person
// chose to overwrite it), none of its members stands for the workspace's pages, even where the
// sizes agree.
TEST(DocumentFile, ADocumentFileChangedOnDiskLendsNoMembersToTheSave) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("story.bnl");
    const QString theirs = dir + QStringLiteral("theirs.bnl");
    agedDocument(path, 'm');
    // Same names, sizes and member times as the first document, with another fill letter: if the
    // save borrowed members from this file, nothing but the content would show it.
    agedDocument(theirs, 't');
    OpenDocumentFixture d;
    ASSERT_TRUE(d.file.OpenDocument(path));
    // Read from the unpacked page before the swap; this is what the saved member has to hold.
    const QByteArray mine = fileBytes(d.session.nodeFilePath(4, QStringLiteral(".rtf")));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(theirs, path));
    d.prompter.expectConfirm(QStringLiteral("was changed on disk"), true);
    d.session.setModified(true);
    ASSERT_TRUE(d.file.FileSave());
    EXPECT_EQ(memberOf(path, "4.rtf"), mine);
    // "{\rtf1 " contains no m, so the count covers the fill letters alone: 400 for this session's
    // page, 0 for one taken from the other file.
    EXPECT_EQ(memberOf(path, "12.rtf").count('m'), 400);
}

// Opened to add to, a document unpacks only its own files; its pages stay packed and the save
// takes them from the document file as they are stored: the pages of nodes still in the tree,
// their snapshots too, but not those of a node whose id a new node takes, and a page written
// meanwhile wins over its packed member.
TEST(DocumentFile, ADocumentOpenedToAddToKeepsItsPagesPackedAndSavesThemAsStored) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("aged.bnl");
    {
        // The block ends this session before the next one opens the same file.
        OpenDocumentFixture d;
        DocumentSession& s = d.session;
        for (int id = 1; id <= 3; ++id) {
            s.tree().addNode(node(s, 0), QStringLiteral("Scene %1").arg(id), id);
            putFile(s.nodeFilePath(id, QStringLiteral(".rtf")),
                    "{\\rtf1 scene " + QByteArray::number(id) + "}");
        }
        putFile(s.nodeFilePath(2, QStringLiteral(".matrix")), "|a|b|\r\n");
        QDir().mkpath(s.workDir() + ZipDocument::kMemberFolder);
        // A snapshot belongs to the node whose id comes before the dash: this one to node 2, which
        // stays, the next to node 3, which is removed below.
        putFile(s.workDir() + QStringLiteral("Snapshots/2-1.rtf"), "{\\rtf1 snapshot of two}");
        putFile(s.workDir() + QStringLiteral("Snapshots/3-1.rtf"), "{\\rtf1 snapshot of three}");
        ASSERT_TRUE(d.file.SaveDocument(path));
    }
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    ASSERT_TRUE(d.file.OpenDocumentToAddTo(path));
    EXPECT_EQ(s.tree().nodeCount(), 4);
    // No node is current, because the pages it would have to show are still packed.
    EXPECT_EQ(s.currentNodeId(), DocumentSession::kNoCurrentNode);
    // The page exists in the archive alone; only the tree, checked next, has been unpacked.
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(1, QStringLiteral(".rtf"))));
    EXPECT_TRUE(QFileInfo::exists(s.workDir() + QStringLiteral("Nodes.tree")));
    // Node 3 goes and a new node takes its id; node 1's page is written anew; a node is added.
    s.tree().removeRow(node(s, 3)->row(), node(s, 3)->parent()->index());
    QStandardItem* again = Workspace::AddNewNode(s, node(s, 0), QStringLiteral("Again"));
    // The test depends on the id being used again. With another id, the packed 3.rtf would belong
    // to no node, and the mix-up between the old and new node 3 could not arise.
    ASSERT_EQ(NodeTreeModel::nodeId(again), 3);
    // The archive still holds an older 1.rtf, so the name now exists in both places and the file
    // in the work directory has to win.
    putFile(s.nodeFilePath(1, QStringLiteral(".rtf")), "{\\rtf1 scene one, imported}");
    putFile(s.nodeFilePath(3, QStringLiteral(".rtf")), "{\\rtf1 a new three}");
    s.setModified(true);
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_TRUE(unzipTestPasses(path));
    // 1.rtf and 3.rtf come from the work directory, the two files of node 2 and its snapshot from
    // the old archive. Snapshots/3-1.rtf is missing because it belonged to the removed node, not
    // to the new one with the same id.
    EXPECT_EQ(unzipList(path), (QStringList{"1.rtf", "2.matrix", "2.rtf", "3.rtf", "Nodes.tree",
                                            "Snapshots/2-1.rtf"}));
    EXPECT_EQ(memberOf(path, "1.rtf"), QByteArray("{\\rtf1 scene one, imported}"));
    EXPECT_EQ(memberOf(path, "2.rtf"), QByteArray("{\\rtf1 scene 2}"));
    EXPECT_EQ(memberOf(path, "2.matrix"), QByteArray("|a|b|\r\n"));
    EXPECT_EQ(memberOf(path, "3.rtf"), QByteArray("{\\rtf1 a new three}"));
    EXPECT_EQ(memberOf(path, "Snapshots/2-1.rtf"), QByteArray("{\\rtf1 snapshot of two}"));

    // A second save takes them from the file just written; when another program replaced the
    // file meanwhile, the packed pages are not there to take: nothing is written.
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_EQ(memberOf(path, "2.rtf"), QByteArray("{\\rtf1 scene 2}"));
    const QString other = TestEnvironment::freshDir() + QStringLiteral("other.bnl");
    agedDocument(other, 'x');
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(other, path));
    // Yes to overwriting is not enough here. In a session with every page unpacked the same answer
    // lets the save go through, but node 2's pages were only in the file that was replaced, and
    // saving without them would lose them.
    d.prompter.expectConfirm(QStringLiteral("was changed on disk"), true);
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("left packed"));
    EXPECT_FALSE(d.file.SaveDocument(path));
    // The refused save must leave the other program's document as it is, byte for byte.
    EXPECT_EQ(fileBytes(path), fileBytes(other));
}
