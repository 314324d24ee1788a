/*
 * Imports old .vrl archives into an open session and checks what the user then has: the tree, the
 * pages, the window caption and a document path ending in .bnl beside the archive. The import
 * itself does not write that document; a later Save does, and it must ask first if a file is
 * already there. Dialogs are scripted on the fixture's prompter before the call that raises them.
 * Failed imports are checked for what they leave alone, so those tests record or prepare the state
 * beforehand.
 */
#include "document/TreeFile.h"

#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds the encoded tree that the test archives carry: a top-level node with id 0 and one child
// with id 1. The tests rely on these two ids and on the node count of 2.
QByteArray storyTree() {
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Saga"), 0, 3);
    tree.addNode(root, QStringLiteral("Kapitel Eins"), 1, 5);
    return TreeFile::encodeTreeStream(tree, {});
}

} // namespace

TEST(LegacyImport, ImportsAnArchiveAsADocumentBesideIt) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("a.vrl");
    // The last entry has a parent folder in its name, written with a backslash, to see where the
    // import places it.
    putFile(legacy, legacyArchive({{"Nodes.tree", storyTree()},
                                   {"1.rtf", "{\\rtf1 the first chapter}"},
                                   {"File.ini", "[Properties]\r\nTitle=Saga\r\n"},
                                   {"..\\outside.rtf", "{\\rtf1 hostile}"}}));
    ASSERT_TRUE(d.legacy.ImportLegacyDocument(legacy));
    // The document takes the archive's folder and base name with the new ending. This path, not
    // that of the archive, goes into the recent list.
    const QString document = dir + QStringLiteral("a.bnl");
    EXPECT_EQ(d.session.documentPath(), document);
    EXPECT_EQ(d.recent, QStringList{document});
    // Until the first save the caption names the archive, because a.bnl does not exist yet.
    EXPECT_EQ(d.shown.caption, QStringLiteral("a.vrl - Varnel"));
    EXPECT_EQ(d.session.currentNodeId(), 0); // the first node is shown
    EXPECT_FALSE(d.session.isModified());
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
    EXPECT_EQ(NodeTreeModel::caption(d.session.tree().findById(1)), QStringLiteral("Kapitel Eins"));
    // The folder part of the entry name is dropped: the file lands inside the work folder under
    // its bare name, and nothing appears one level above it.
    EXPECT_TRUE(QFileInfo::exists(d.session.workDir() + QStringLiteral("outside.rtf")));
    EXPECT_FALSE(QFileInfo::exists(d.session.workDir() + QStringLiteral("../outside.rtf")));
    EXPECT_FALSE(d.host.progress.isEmpty());
    EXPECT_TRUE(d.host.progress.contains(100));

    // Save writes a.bnl beside the archive without asking for a name.
    ASSERT_TRUE(d.file.FileSave());
    // The saved document holds the three files that belong to it. The stray outside.rtf is in the
    // work folder but is not carried along.
    EXPECT_EQ(unzipList(document), (QStringList{"1.rtf", "File.ini", "Nodes.tree"}));
    EXPECT_EQ(d.shown.caption, QStringLiteral("a.bnl - Varnel"));
}

// An archive that cannot be read is reported and leaves the open document as it was.
TEST(LegacyImport, ABrokenArchiveIsReportedAndChangesNothing) {
    QByteArray wrongCrc = legacyArchive({{"Nodes.tree", storyTree()}, {"1.rtf", "x"}});
    // Flips a single bit in the fourth byte and leaves the rest of the archive intact, so the
    // import has to notice damage in data that otherwise has the right form.
    wrongCrc[3] = char(wrongCrc[3] ^ 0x40);
    const QByteArray cases[] = {wrongCrc, QByteArray(35, 'v'), QByteArray(),
                                QByteArray("some garbage that is no archive at all\n")};
    for (const QByteArray& bytes : cases) {
        // A new fixture for each input keeps one failed import from influencing the next.
        OpenDocumentFixture d;
        // The starting node plus this one make the count of 2 that is compared after the failure.
        d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("kept"), 1);
        const QString workDir = d.session.workDir();
        const QString legacy = TestEnvironment::freshDir() + QStringLiteral("b.vrl");
        putFile(legacy, bytes);
        d.prompter.expectMessage(ScriptedPrompter::Kind::Error,
                                 QStringLiteral("could not be opened"));
        EXPECT_FALSE(d.legacy.ImportLegacyDocument(legacy));
        EXPECT_EQ(d.session.tree().nodeCount(), 2);
        EXPECT_TRUE(d.session.documentPath().isEmpty());
        // The session keeps its old work folder, and the workspace root below holds no subfolder,
        // so a failed import leaves no half-unpacked files behind.
        EXPECT_EQ(d.session.workDir(), workDir);
        EXPECT_TRUE(d.recent.isEmpty());
        EXPECT_NE(d.shown.caption, QStringLiteral("b.vrl - Varnel"));
        EXPECT_EQ(QDir(d.session.workspaceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList());
    }
    OpenDocumentFixture d;
    // A path without a file is refused as well; no message is scripted for this case, unlike the
    // ones above.
    EXPECT_FALSE(
        d.legacy.ImportLegacyDocument(TestEnvironment::freshDir() + QStringLiteral("none.vrl")));
}

TEST(LegacyImport, TheCommandAsksToSaveAndOffersTheOldFiles) {
    OpenDocumentFixture d;
    const QString legacy = TestEnvironment::freshDir() + QStringLiteral("c.vrl");
    putFile(legacy, legacyArchive({{"Nodes.tree", storyTree()}}));
    // The question about saving depends on this flag. The prompts are scripted in the order the
    // command raises them: first the question, then the file dialog. Answering No gives up the
    // changes and lets the import go on.
    d.session.setModified(true);
    d.prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                     Prompter::Answer::No);
    d.prompter.expectOpenFile(legacy);
    d.legacy.fileImportCog();
    // A new fixture starts with one node, so a count of 2 shows that the archive's tree has
    // replaced it.
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
    EXPECT_TRUE(d.session.documentPath().endsWith(QStringLiteral("c.bnl")));
}

// The document beside the archive may be the writer's work since an earlier import: Save asks
// before it replaces that file, and No keeps both it and the imported pages.
TEST(LegacyImport, SaveAsksBeforeReplacingADocumentAlreadyBesideTheArchive) {
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("d.vrl");
    putFile(legacy, legacyArchive({{"Nodes.tree", storyTree()}, {"1.rtf", "{\\rtf1 old}"}}));
    const QString document = dir + QStringLiteral("d.bnl");
    putFile(document, "the work of many weeks");
    // The order matters: the refused save leaves the file as it was, so the second pass finds the
    // same bytes again. With true first, the original content would be gone before the other case
    // could check it.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        OpenDocumentFixture d;
        ASSERT_TRUE(d.legacy.ImportLegacyDocument(legacy));
        d.session.setModified(true);
        d.prompter.expectConfirm(QStringLiteral("d.bnl already exists"), replace);
        // A refused replacement makes Save return false and leaves the document modified, so the
        // imported pages still count as unsaved.
        EXPECT_EQ(d.file.FileSave(), replace);
        EXPECT_EQ(fileBytes(document) == "the work of many weeks", !replace);
        EXPECT_EQ(d.session.isModified(), !replace);
    }
    // Once saved there, the document is its own file: the next Save asks nothing.
    OpenDocumentFixture d;
    ASSERT_TRUE(d.legacy.ImportLegacyDocument(legacy));
    // With the file out of the way the first Save has nothing to ask about. It creates the file,
    // so the second Save does meet an existing one, yet treats it as its own and needs no scripted
    // answer.
    QFile::remove(document);
    ASSERT_TRUE(d.file.FileSave());
    d.session.setModified(true);
    EXPECT_TRUE(d.file.FileSave());
}

// The same when the document beside the archive is the one open when the archive is imported:
// the imported pages did not come from it either.
TEST(LegacyImport, SaveAsksBeforeReplacingTheDocumentOpenAtTheImport) {
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("e.vrl");
    putFile(legacy, legacyArchive({{"Nodes.tree", storyTree()}, {"1.rtf", "{\\rtf1 old}"}}));
    const QString document = dir + QStringLiteral("e.bnl");
    OpenDocumentFixture d;
    d.session.textPage().setPlainText(QStringLiteral("the work of many weeks"));
    // Saving first makes e.bnl the session's own document, which would normally let later saves
    // replace it without a question.
    ASSERT_TRUE(d.file.SaveDocument(document));
    const QByteArray saved = fileBytes(document);

    ASSERT_TRUE(d.legacy.ImportLegacyDocument(legacy));
    // The path is the same before and after the import, so comparing paths cannot tell whether the
    // file may be replaced. The import has to withdraw that permission itself.
    EXPECT_EQ(d.session.documentPath(), document);
    d.session.setModified(true);
    d.prompter.expectConfirm(QStringLiteral("e.bnl already exists"), false);
    EXPECT_FALSE(d.file.FileSave());
    EXPECT_EQ(fileBytes(document), saved);
    EXPECT_TRUE(d.session.isModified());
}
