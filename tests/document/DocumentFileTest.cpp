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

namespace {

QStandardItem* node(DocumentSession& s, int id) {
    return s.tree().findById(id);
}

// A document file holding only the given tree, written without the program.
QString documentWithTreeOnly(const QString& dir) {
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("Root"), 0, 0);
    const QString work = TestEnvironment::freshDir();
    TreeFile::saveTreeFile(tree, work + QStringLiteral("Nodes.tree"), {});
    const QString path = dir + QStringLiteral("tree-only.bnl");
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
    const QByteArray expected = QByteArray("\x0AItems.Data\x0A\x25\x00\x00\x00", 16) + nodeData;
    EXPECT_TRUE(tree.contains(expected));
}

TEST(DocumentFile, AnOpenedTreeWithoutPagesSavesAsTheTreeAlone) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    ASSERT_TRUE(d.file.OpenDocument(documentWithTreeOnly(dir)));
    EXPECT_EQ(d.session.currentNodeId(), 0); // shown, but not changed
    const QString saved = dir + QStringLiteral("saved.bnl");
    ASSERT_TRUE(d.file.SaveDocument(saved));
    EXPECT_EQ(unzipList(saved), QStringList{QStringLiteral("Nodes.tree")});
}

TEST(DocumentFile, MembersAreTheFilesOfNodesInTheTreeOnce) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    s.tree().addNode(node(s, 0), QStringLiteral("one"), 1);
    s.tree().addNode(nullptr, QStringLiteral("same id"), 1);
    for (const char* name : {"0.rtf", "1.RTF", "1.rtf", "1.ini", "1.jpg", "2.rtf", "5.matrix",
                             "File.ini", "Bookmarks.ini", "other.txt"})
        putFile(s.workDir() + QString::fromLatin1(name), "x");
    QStringList expected;
    for (const char* name : {"0.rtf", "1.ini", "1.jpg", "1.rtf", "Bookmarks.ini", "File.ini"})
        expected.append(s.workDir() + QString::fromLatin1(name));
    EXPECT_EQ(d.file.memberList(), expected); // "Nodes.tree" is not written yet
}

TEST(DocumentFile, OpeningUnpacksIntoAFreshWorkspaceAndShowsTheFirstNode) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    s.tree().addNode(node(s, 0), QStringLiteral("Kapitel Über 竜"), 1, 7);
    putFile(s.nodeFilePath(1, QStringLiteral(".rtf")), "{\\rtf1 chapter text}");
    putFile(s.workDir() + QStringLiteral("Bookmarks.ini"), "[B]\r\nx=1\r\n");
    const QString path = TestEnvironment::freshDir() + QStringLiteral("Geschichte – 竜.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    const QString oldWorkDir = s.workDir();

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
    d.prompter.expectConfirm(QStringLiteral("Overwrite Old Temporary File ?"), true);
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be saved"));
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_TRUE(d.session.isModified());
    EXPECT_FALSE(d.file.isSaving());
    EXPECT_EQ(fileBytes(path), QByteArray("the old document"));
}

TEST(DocumentFile, AnUnwritableTreeFileStopsTheSave) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("story.bnl");
    putFile(path, "the old document");
    putFile(dir + QStringLiteral("plainfile"), "x");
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
        const QString stale = TestEnvironment::freshDir() + QStringLiteral("77.rtf");
        putFile(stale, "{\\rtf1 left by an interrupted save}");
        ASSERT_TRUE(ZipDocument::writeArchive(DocumentFile::temporaryPathFor(path), {stale}));
        d.prompter.expectConfirm(QStringLiteral("Overwrite Old Temporary File ?"), overwrite);
        ASSERT_TRUE(d.file.SaveDocument(path));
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
    d.pages.SwitchNode(node(d.session, 1));
    d.session.textPage().setPlainText(QStringLiteral("typed after the first save"));
    const QString second = dir + QStringLiteral("second.bnl");
    d.prompter.expectSaveFile(second);
    ASSERT_TRUE(d.file.FileSaveAs());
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
    const QStringList targets = {dir + QStringLiteral("afile/x.bnl"),
                                 dir + QStringLiteral("missing/folder/x.bnl")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        d.prompter.expectSaveFile(target);
        d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
        EXPECT_FALSE(d.file.FileSaveAs());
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
    const QString root = d.session.workspaceRoot();
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
    d.file.FileNew();
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
    d.file.FileOpen(); // no open dialog follows
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Cancel);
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
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::Yes);
    d.prompter.expectSaveFile(QString()); // the person cancels the save dialog
    d.file.FileNew();
    EXPECT_EQ(d.session.tree().nodeCount(), 2) << "no save, no new document";
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::No);
    d.file.FileNew();
    EXPECT_EQ(d.session.tree().nodeCount(), 1);
    EXPECT_NE(d.session.workspaceRoot(), oldRoot);
    EXPECT_FALSE(QFileInfo::exists(oldRoot));
    EXPECT_EQ(d.session.workDir(), d.session.workspaceRoot());
    EXPECT_FALSE(d.session.isModified()) << "a new document starts unchanged";
    EXPECT_TRUE(d.session.documentPath().isEmpty());
    // New on the untouched new document asks nothing: there is nothing to save.
    d.file.FileNew();
    EXPECT_TRUE(d.prompter.done());
    EXPECT_EQ(d.session.tree().nodeCount(), 1);
    EXPECT_FALSE(d.session.isModified());
}

TEST(DocumentFile, NewStopsWhenTheSaveItAskedForFails) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    d.session.tree().addNode(node(d.session, 0), QStringLiteral("precious"), 1);
    d.session.setModified(true);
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
    d.prompter.expectOpenFile(path);
    d.file.FileOpen();
    EXPECT_EQ(d.session.documentPath(), path);
    d.session.setModified(true);
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::No);
    d.prompter.expectOpenFile(QString());
    d.file.FileOpen();
    EXPECT_EQ(d.session.documentPath(), path);
}

TEST(DocumentFile, TemporaryPathChangesTheExtension) {
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/b/story.bnl")),
              QStringLiteral("/a/b/story.~bnl"));
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/my.story.bnl")),
              QStringLiteral("/a/my.story.~bnl"));
    EXPECT_EQ(DocumentFile::temporaryPathFor(QStringLiteral("/a/plain")),
              QStringLiteral("/a/plain.~bnl"));
}

TEST(DocumentFile, SavingAndOpeningShowTheirProgressWhileBusy) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    for (int id = 1; id <= 40; ++id) {
        s.tree().addNode(node(s, 0), QStringLiteral("Scene %1").arg(id), id);
        putFile(s.nodeFilePath(id, QStringLiteral(".rtf")),
                QByteArray("{\\rtf1 ") + QByteArray(2000, 'a' + id % 26) + '}');
    }
    const auto rises = [](const QList<int>& progress) {
        return !progress.isEmpty() && std::is_sorted(progress.begin(), progress.end()) &&
               progress.first() >= 0 && progress.last() <= 100 &&
               std::adjacent_find(progress.begin(), progress.end()) == progress.end();
    };

    const QString path = TestEnvironment::freshDir() + QStringLiteral("many.bnl");
    d.host.progress.clear();
    d.host.busyChanges.clear();
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_TRUE(rises(d.host.progress)) << d.host.progress.size();
    EXPECT_GE(d.host.progress.size(), 10); // the gauge moves, not only jumps to the end
    EXPECT_EQ(d.host.busyChanges, (QList<bool>{true, false}));

    OpenDocumentFixture e;
    e.host.progress.clear();
    ASSERT_TRUE(e.file.OpenDocument(path));
    EXPECT_TRUE(rises(e.host.progress));
    EXPECT_GE(e.host.progress.size(), 10);
    EXPECT_FALSE(e.host.isBusy);
    ASSERT_NE(node(e.session, 40), nullptr);
}
