/*
 * Runs the history of tree changes through a document session and checks that Undo and Redo bring
 * back the tree, the node files and the page texts. The fixture builds a small tree, sends changes
 * through the tree commands, and walks Undo and Redo with two helpers that ask the history whether
 * the page or the structure comes next. Page edits lie in the undo stack of the shown
 * QTextDocument and tree changes in the history, so the helpers have to tell the history when a
 * page edit was undone or redone. Switching nodes matters to many of the tests: it stores the page
 * left and starts the new page with an empty undo stack. Trees are compared as text such as
 * "Ch1:1(S1:2,S2:3)", a caption, its id and its children in brackets.
 */
#include "document/StructureHistory.h"
#include "document/TreeCommands.h"
#include "document/ZipDocument.h"
#include "formats/RtfFile.h"
#include "formats/RtfPictures.h"

#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "TreeShape.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An open document with the tree "Draft(Ch1(S1,S2),Ch2),Notes" (ids 0 to 5), its tree commands
// wired as the tree pane wires them.
struct HistoryFixture : OpenDocumentFixture {
    TreeCommands commands{session};
    QStandardItem* selected = nullptr;

    // Replaces the tree the base fixture opened with, then clears the history so that the first
    // step a test can undo is its own. The hooks share the field selected: a command sets it
    // through selectNode, and switchNode then shows whatever it holds.
    HistoryFixture() {
        session.tree().removeRows(0, session.tree().rowCount());
        TreeShape::build(session.tree(), QStringLiteral("Draft(Ch1(S1,S2),Ch2),Notes"));
        session.history().clear();
        TreeCommands::Hooks& hooks = commands.hooks();
        hooks.selectNode = [this](QStandardItem* node) { selected = node; };
        hooks.switchNode = [this] { pages.SwitchNode(selected); };
        // A fixed answer instead of a dialog. It differs from icon 0, which the nodes start with.
        hooks.chooseIcon = [](int) { return std::optional<int>(7); };
        // The pages can ask for another selection too, and it has to reach the same field, or the
        // next switchNode would show the node selected before.
        QObject::connect(&pages, &NodePages::selectNodeRequested,
                         [this](QStandardItem* node) { selected = node; });
        show(QStringLiteral("Draft"));
    }

    // With ids the comparison also catches a node that came back in the right place under another
    // id, which would then belong to other files.
    QString tree(bool withIds = true) {
        return TreeShape::describe(session.tree().invisibleRootItem(), withIds);
    }
    // Gives the first node with this caption, or null if there is none. Tests use the null as
    // proof that a node is gone, and captions have to be unique in a test for the result to be
    // clear.
    QStandardItem* node(const QString& caption) {
        QStandardItem* found = nullptr;
        session.tree().forEachNode([&](QStandardItem* item) {
            if (!found && item->text() == caption)
                found = item;
        });
        return found;
    }
    // Selects before switching, as the hooks do. The caption has to be in the tree, since a
    // missing one passes null on to the page switch.
    void show(const QString& caption) {
        selected = node(caption);
        pages.SwitchNode(selected);
    }
    // Types at the end of the shown page, one undo step.
    void type(const QString& text) {
        // Edits through a cursor of its own on the session's document, so the insertion lands in
        // that document's undo stack and isUndoAvailable() becomes true.
        QTextCursor cursor(&session.textPage());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    QString page() { return session.textPage().toPlainText(); }
    // Latin-1 turns each byte into one character, so a comparison with the result is exact to the
    // byte, line ends included.
    QString fileText(int id, const char* extension) {
        return QString::fromLatin1(fileBytes(session.nodeFilePath(id, QLatin1String(extension))));
    }
    // Undo and Redo as the window's commands walk them.
    void undo() {
        // The history cannot see the page's undo stack, so it is told whether the page has
        // something to undo and answers which side holds the newer change.
        switch (session.history().nextUndo(session.textPage().isUndoAvailable())) {
        case StructureHistory::Next::Page:
            // The document undoes its own edit, and the history is told afterwards so that its
            // order of page and tree changes stays in step.
            session.textPage().undo();
            session.history().notePageUndone();
            break;
        case StructureHistory::Next::Structure:
            EXPECT_TRUE(session.history().undo());
            break;
        // A test that walks back too far fails here instead of passing without having undone
        // anything.
        case StructureHistory::Next::Nothing:
            ADD_FAILURE() << "nothing to undo";
        }
    }
    void redo() {
        // The mirror of undo(): the page's redo stack is offered, and a redone page edit is
        // reported back to the history.
        switch (session.history().nextRedo(session.textPage().isRedoAvailable())) {
        case StructureHistory::Next::Page:
            session.textPage().redo();
            session.history().notePageRedone();
            break;
        case StructureHistory::Next::Structure:
            EXPECT_TRUE(session.history().redo());
            break;
        case StructureHistory::Next::Nothing:
            ADD_FAILURE() << "nothing to redo";
        }
    }
};

// The fixture's starting tree with the ids counted from 0 in reading order, children before the
// next sibling.
const QString kWhole = QStringLiteral("Draft:0(Ch1:1(S1:2,S2:3),Ch2:4),Notes:5");

} // namespace

TEST(StructureHistory, ADeletedBranchComesBackWholeWithItsFilesAndIdsAndIsSaved) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    // Notes comes first here and takes id 0, so the branch holds ids 1 to 4. Once it is deleted,
    // the next node added gets id 1, the very id that Undo has to give back to Part.
    s.tree().removeRows(0, s.tree().rowCount());
    TreeShape::build(s.tree(), QStringLiteral("Notes,Part(Ch1(S1,S2))"));
    const QString whole = QStringLiteral("Notes:0,Part:1(Ch1:2(S1:3,S2:4))");
    // The branch has pages, grids, a picture, a property file and a page snapshot.
    d.show(QStringLiteral("S1"));
    d.type(QStringLiteral("The first scene."));
    d.show(QStringLiteral("S2"));
    d.type(QStringLiteral("The second scene, typed just now."));
    // The files are written straight to the paths of their nodes: 1 is Part, 2 is Ch1, 3 is S1 and
    // 4 is S2.
    ASSERT_TRUE(putFile(s.nodeFilePath(1, QStringLiteral(".matrix")), "|part|\r\n"));
    ASSERT_TRUE(putFile(s.nodeFilePath(2, QStringLiteral(".matrix")), "|grid|\r\n"));
    ASSERT_TRUE(putFile(s.nodeFilePath(2, QStringLiteral(".jpg")), NodePages::blankJpeg()));
    ASSERT_TRUE(putFile(s.nodeFilePath(3, QStringLiteral(".ini")), "[Options]\nbgR=10\n"));
    ASSERT_TRUE(QDir().mkpath(s.workDir() + ZipDocument::kMemberFolder));
    // The snapshot lies in a folder of its own and its name begins with 3, the id of S1, so it has
    // to be restored apart from the files at the nodes' own paths.
    const QString snapshot = s.workDir() + ZipDocument::kMemberFolder + QStringLiteral("/3-1.rtf");
    ASSERT_TRUE(putFile(snapshot, "{\\rtf1 old}"));

    // The answer is set up before the command runs, because the question comes up while deleteNode
    // is at work.
    d.prompter.expectConfirm(TreeCommands::deleteQuestion(), true);
    ASSERT_TRUE(d.commands.deleteNode(d.node(QStringLiteral("Part"))));
    EXPECT_EQ(d.tree(), QStringLiteral("Notes:0"));
    // A node added now takes the id of the deleted branch's top and removes its leftover files.
    d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Ch3"));
    QStandardItem* added = d.commands.addNode(d.node(QStringLiteral("Notes")));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(NodeTreeModel::nodeId(added), 1);
    // With this file gone from the work folder, the check for "|part|" further down can pass only
    // if the history kept the contents itself.
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(1, QStringLiteral(".matrix"))));

    EXPECT_EQ(s.history().undoText(), QStringLiteral("Add Node"));
    // The add has to be undone first: its node holds id 1, which the branch needs when it returns.
    d.undo();
    EXPECT_EQ(s.history().undoText(), QStringLiteral("Delete Node"));
    d.undo();
    EXPECT_EQ(d.tree(), whole);
    EXPECT_FALSE(s.history().canUndo());
    // Bringing the branch back is a change to the document like any other and has to leave it
    // marked for saving.
    EXPECT_TRUE(s.isModified());
    EXPECT_EQ(d.fileText(1, ".matrix"), QStringLiteral("|part|\r\n"));
    EXPECT_EQ(d.fileText(2, ".matrix"), QStringLiteral("|grid|\r\n"));
    EXPECT_EQ(fileBytes(s.nodeFilePath(2, QStringLiteral(".jpg"))), NodePages::blankJpeg());
    EXPECT_EQ(d.fileText(3, ".ini"), QStringLiteral("[Options]\nbgR=10\n"));
    EXPECT_TRUE(QFileInfo::exists(snapshot));
    // The page shown when the branch went (S2, typed but not yet stored) came back too.
    EXPECT_EQ(s.currentNodeId(), 4);
    EXPECT_EQ(d.page(), QStringLiteral("The second scene, typed just now."));

    // Saved and opened again, the branch is there with its pages.
    const QString path = TestEnvironment::freshDir(QStringLiteral("undo")) + "/draft.bnl";
    // The work folder alone could look right while the saved archive lacks the branch, so the
    // document is written out and read back before the pages are checked again.
    ASSERT_TRUE(d.file.SaveDocument(path));
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_EQ(d.tree(), whole);
    EXPECT_FALSE(s.history().canUndo()) << "Open begins a new history";
    d.show(QStringLiteral("S1"));
    EXPECT_EQ(d.page(), QStringLiteral("The first scene."));
    d.show(QStringLiteral("S2"));
    EXPECT_EQ(d.page(), QStringLiteral("The second scene, typed just now."));
    EXPECT_EQ(d.fileText(2, ".matrix"), QStringLiteral("|grid|\r\n"));
}

TEST(StructureHistory, EveryTreeCommandIsUndoneAndRedoneInOrder) {
    // One command with the tree it should leave. The name doubles as the expected undo text, and
    // prepare changes the starting tree without making a step. It comes last with a null default,
    // so a case that needs no preparation leaves it out.
    struct Case {
        const char* name;
        std::function<void(HistoryFixture&)> run;
        QString after;
        std::function<void(HistoryFixture&)> prepare = nullptr;
    };
    // Ids stay with their nodes when these are moved, sorted or renamed, and the added node takes
    // 6, the next after 0 to 5. Changing an icon leaves the tree text as it was, hence kWhole as
    // its result.
    const std::vector<Case> cases = {
        {"Add Node",
         [](HistoryFixture& d) {
             d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("New"));
             d.commands.addNode(d.node(QStringLiteral("Ch2")));
         },
         QStringLiteral("Draft:0(Ch1:1(S1:2,S2:3),Ch2:4(New:6)),Notes:5")},
        {"Rename Node",
         [](HistoryFixture& d) {
             d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Part"));
             d.commands.renameNode(d.node(QStringLiteral("Ch1")));
         },
         QStringLiteral("Draft:0(Part:1(S1:2,S2:3),Ch2:4),Notes:5")},
        {"Sort Node", [](HistoryFixture& d) { d.commands.sortNode(d.node(QStringLiteral("Ch1"))); },
         QStringLiteral("Draft:0(Ch1:1(S2:3,Z:2),Ch2:4),Notes:5"),
         [](HistoryFixture& d) { d.node(QStringLiteral("S1"))->setText(QStringLiteral("Z")); }},
        {"Change Icon",
         [](HistoryFixture& d) { d.commands.changeIcon(d.node(QStringLiteral("Ch2"))); }, kWhole},
        {"Move Up",
         [](HistoryFixture& d) { d.commands.moveUp(d.node(QStringLiteral("Ch2")), nullptr); },
         QStringLiteral("Draft:0(Ch2:4,Ch1:1(S1:2,S2:3)),Notes:5")},
        {"Move Down",
         [](HistoryFixture& d) { d.commands.moveDown(d.node(QStringLiteral("Ch1")), nullptr); },
         QStringLiteral("Draft:0(Ch2:4,Ch1:1(S1:2,S2:3)),Notes:5")},
        {"Move Node",
         [](HistoryFixture& d) {
             // Dropping onto a node makes S2 a child of Notes, so it leaves Ch1 and changes its
             // level, unlike the moves among siblings above.
             d.commands.dropSelected(d.node(QStringLiteral("S2")),
                                     {TreeOps::DropTarget::Kind::OntoNode, d.node("Notes")});
         },
         QStringLiteral("Draft:0(Ch1:1(S1:2),Ch2:4),Notes:5(S2:3)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture d;
        // The sort case needs this: S1 and S2 are already in order, so S1 becomes "Z" first. The
        // children then stand as Z:2,S2:3 and sorting has to turn them into S2:3,Z:2.
        if (c.prepare)
            c.prepare(d);
        // Taken after prepare, since Undo goes back to the prepared tree and not to the fixture's.
        const QString before = d.tree();
        c.run(d);
        EXPECT_EQ(d.tree(), c.after);
        ASSERT_TRUE(d.session.history().canUndo());
        EXPECT_EQ(d.session.history().undoText(), QString::fromLatin1(c.name));
        // The tree text does not show icons, so the icon of Ch2 is followed on its own: 0 after
        // Undo, and after Redo the value the command left.
        const int icon = NodeTreeModel::iconIndex(d.node(QStringLiteral("Ch2")));
        d.undo();
        EXPECT_EQ(d.tree(), before);
        EXPECT_EQ(NodeTreeModel::iconIndex(d.node(QStringLiteral("Ch2"))), 0);
        d.redo();
        EXPECT_EQ(d.tree(), c.after);
        EXPECT_EQ(NodeTreeModel::iconIndex(d.node(QStringLiteral("Ch2"))), icon);
        // The case made one step, and redoing it has used it up.
        EXPECT_FALSE(d.session.history().canRedo());
    }
}

// Three changes, typing, a rename and typing again, are spread over the page's undo stack and the
// history. They have to come back newest first as if they lay in one list, and go forward again in
// the order they were made.
TEST(StructureHistory, UndoTakesBackTheNewestChangeWhetherTypedOrOfTheTree) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    d.type(QStringLiteral("old ")); // page edit before the tree changes
    d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Part One"));
    // A rename leaves the page shown, so its undo stack still holds the typing from before.
    // Otherwise the third Undo would find nothing.
    d.commands.renameNode(d.node(QStringLiteral("Ch1")));
    d.type(QStringLiteral("new")); // page edit after it

    d.undo(); // the newest: the typing after the rename
    EXPECT_EQ(d.page(), QStringLiteral("old "));
    EXPECT_EQ(d.node(QStringLiteral("Part One")) != nullptr, true);
    d.undo(); // then the rename
    EXPECT_NE(d.node(QStringLiteral("Ch1")), nullptr);
    d.undo(); // then the older typing, on the page that stayed shown
    EXPECT_EQ(d.page(), QString());

    d.redo();
    EXPECT_EQ(d.page(), QStringLiteral("old "));
    d.redo();
    EXPECT_NE(d.node(QStringLiteral("Part One")), nullptr);
    d.redo();
    EXPECT_EQ(d.page(), QStringLiteral("old new"));

    // Typing after an undone structure change ends what could be redone of the structure.
    d.undo();
    d.undo();
    EXPECT_NE(d.node(QStringLiteral("Ch1")), nullptr);
    // The page is back at "old " and the rename waits to be redone. Typing does not pass through
    // the tree commands, yet the history must notice the edit and drop that step.
    d.type(QStringLiteral("!"));
    EXPECT_FALSE(s.history().canRedo());
}

TEST(StructureHistory, TheHistorySurvivesNodeSwitchesAndEndsWithNewAndOpen) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    d.prompter.expectConfirm(TreeCommands::deleteQuestion(), true);
    d.commands.deleteNode(d.node(QStringLiteral("Notes")));
    d.show(QStringLiteral("Ch2"));
    d.type(QStringLiteral("typed on another page"));
    d.show(QStringLiteral("S1")); // its page history begins again
    // The page of S1 has nothing to undo, so the deletion of Notes comes next, although the typing
    // on Ch2 is newer.
    ASSERT_EQ(s.history().nextUndo(s.textPage().isUndoAvailable()),
              StructureHistory::Next::Structure);
    d.undo();
    EXPECT_EQ(d.tree(), kWhole);
    // Another switch between Undo and Redo: the step waiting to be redone has to outlive it as
    // well.
    d.show(QStringLiteral("Ch1"));
    d.redo();
    EXPECT_EQ(d.tree(), QStringLiteral("Draft:0(Ch1:1(S1:2,S2:3),Ch2:4)"));
    d.show(QStringLiteral("Ch2"));
    EXPECT_EQ(d.page(), QStringLiteral("typed on another page"));

    d.undo();
    // Makes sure an undone step is still waiting, so that the reset has something to clear on the
    // redo side.
    ASSERT_TRUE(s.history().canRedo());
    Workspace::ResetWorkspace(s); // New and Open
    EXPECT_FALSE(s.history().canUndo());
    EXPECT_FALSE(s.history().canRedo());
}

// Steps describe changes to the tree as they found it. If the tree was changed in another way
// since, undoing one could destroy that change, so the history refuses, says why and drops its
// steps.
TEST(StructureHistory, ATreeChangedBehindTheHistoryIsNeverOverwritten) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Renamed"));
    d.commands.renameNode(d.node(QStringLiteral("Notes")));
    // A node added without a step (as an older command would).
    Workspace::AddNewNode(s, nullptr, QStringLiteral("Unrecorded"));
    const QString now = d.tree();
    QString error;
    // Called on the history itself, because the fixture's undo() expects success and passes no
    // place for the error.
    EXPECT_FALSE(s.history().undo(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.tree(), now);
    EXPECT_FALSE(s.history().canUndo()) << "the steps that no longer fit are forgotten";
}

TEST(StructureHistory, UndoingAnAddKeepsWhatWasTypedOnTheNewNodeForRedo) {
    HistoryFixture d;
    d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Scene 3"));
    QStandardItem* added = d.commands.addNode(d.node(QStringLiteral("Ch1")));
    ASSERT_NE(added, nullptr);
    d.show(QStringLiteral("Scene 3"));
    d.type(QStringLiteral("A page of the new scene."));
    d.show(QStringLiteral("Ch2")); // the typing is no longer the page's to undo
    d.undo();
    EXPECT_EQ(d.node(QStringLiteral("Scene 3")), nullptr);
    // The page was still empty when the node was added, so Redo can bring this text back only if
    // Undo took the node's page as it stood when the node was removed.
    d.redo();
    d.show(QStringLiteral("Scene 3"));
    EXPECT_EQ(d.page(), QStringLiteral("A page of the new scene."));
}

TEST(StructureHistory, SplitNodeHereMovesTheTextBehindTheCaretWithItsFormatsAndPictures) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    d.show(QStringLiteral("Ch1"));
    QTextCursor cursor(&s.textPage());
    cursor.insertText(QStringLiteral("Morning at the harbour."));
    cursor.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Night falls over the town"), bold);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QTextImageFormat image;
    // The image goes into the document as a resource, and the format refers to it by the name
    // returned here. In the plain text the picture is the one character U+FFFC.
    image.setName(RtfPictures::addUnderFreshName(s.textPage(), picture, QStringLiteral("t")));
    cursor.insertImage(image);
    // The first paragraph has 23 characters, at positions 0 to 22, and its paragraph break takes
    // position 23. The caret is therefore 24, the start of the bold text.
    const int caret = static_cast<int>(QStringLiteral("Morning at the harbour.").size()) + 1;

    ScriptedPrompter& prompter = d.prompter;
    prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Night"));
    QStandardItem* added = d.commands.splitNode(d.node(QStringLiteral("Ch1")), caret);
    ASSERT_NE(added, nullptr);
    // The new node becomes the next sibling of Ch1, ahead of Ch2, while S1 and S2 stay with Ch1.
    EXPECT_EQ(d.tree(), QStringLiteral("Draft:0(Ch1:1(S1:2,S2:3),Night:6,Ch2:4),Notes:5"));
    // firstWords is tested by itself here. It shortens a long text, skips breaks and blanks at the
    // start, stops at the end of the first line with words, and gives an empty string if there are
    // none.
    EXPECT_EQ(TreeCommands::firstWords(QStringLiteral("Night falls over the town and more")),
              QStringLiteral("Night falls over the town"));
    // Split at the end of a paragraph: the words of the next one with words.
    EXPECT_EQ(TreeCommands::firstWords(u"\u2029 \u2029Second line of it\u2029third"_qs),
              QStringLiteral("Second line of it"));
    // A plain newline counts as a break just as U+2029 does, the paragraph separator that Qt puts
    // into the text of a selection.
    EXPECT_EQ(TreeCommands::firstWords(QStringLiteral("\nOne\ntwo")), QStringLiteral("One"));
    EXPECT_EQ(TreeCommands::firstWords(QStringLiteral("\u2029 ")), QString());
    // The new node is shown, with the text behind the caret, bold and with its picture.
    EXPECT_EQ(s.currentNodeId(), 6);
    EXPECT_EQ(d.page(), QStringLiteral("Night falls over the town\uFFFC"));
    EXPECT_EQ(s.textPage().begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // Counted because the colour check sits in the callback, which would report nothing if no
    // picture were found.
    int pictures = 0;
    RtfPictures::forEachPicture(
        s.textPage(), 0, s.textPage().characterCount(),
        [&](int, int, const QTextImageFormat& format) {
            ++pictures;
            EXPECT_EQ(RtfPictures::imageResource(s.textPage(), format.name()).pixelColor(0, 0),
                      QColor(Qt::red));
        });
    EXPECT_EQ(pictures, 1);
    d.show(QStringLiteral("Ch1"));
    EXPECT_EQ(d.page(), QStringLiteral("Morning at the harbour."))
        << "the paragraph break between the two pages goes with neither";
    // Merged again, the two pages are the page split (no empty paragraph between them).
    ASSERT_TRUE(d.commands.mergeWithNext(d.node(QStringLiteral("Ch1"))));
    EXPECT_EQ(d.page(), QStringLiteral("Morning at the harbour.\nNight falls over the town\uFFFC"));
    // Takes back the merge, so that the split is again the newest step and the two nodes are there
    // for it to join.
    d.undo();
    d.show(QStringLiteral("Ch1"));

    // One step: Undo joins the page again and takes the node away.
    EXPECT_EQ(s.history().undoText(), QStringLiteral("Split Node"));
    d.undo();
    EXPECT_EQ(d.tree(), kWhole);
    d.show(QStringLiteral("Ch1"));
    EXPECT_EQ(d.page(), QStringLiteral("Morning at the harbour.\nNight falls over the town\uFFFC"));
}

// A split at the end of a paragraph or at the start of the next gives the same two pages.
TEST(StructureHistory, SplitBetweenParagraphsLeavesNoEmptyParagraphOnEitherPage) {
    const QString first = QStringLiteral("Morning at the harbour.");
    // Position 23 lies before the paragraph break and 24 behind it. In both cases the break has to
    // vanish, or one of the pages would gain an empty paragraph.
    for (const int caret : {int(first.size()), int(first.size()) + 1}) {
        SCOPED_TRACE(caret);
        HistoryFixture d;
        d.show(QStringLiteral("Ch1"));
        QTextCursor cursor(&d.session.textPage());
        cursor.insertText(first);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Night falls."));
        d.prompter.expectInput(TreeCommands::namePrompt(), QStringLiteral("Night falls."));
        ASSERT_NE(d.commands.splitNode(d.node(QStringLiteral("Ch1")), caret), nullptr);
        EXPECT_EQ(d.page(), QStringLiteral("Night falls."));
        d.show(QStringLiteral("Ch1"));
        EXPECT_EQ(d.page(), first);
        // Ch1 has just been shown and its undo stack is empty, so this Undo reaches the split.
        d.undo();
        d.show(QStringLiteral("Ch1"));
        // The paragraph break that neither page kept has to come back with the joined text.
        EXPECT_EQ(d.page(), first + QStringLiteral("\nNight falls."));
    }
}

TEST(StructureHistory, MergeWithNextAppendsThePageAndTheChildrenOfTheNextNode) {
    HistoryFixture d;
    DocumentSession& s = d.session;
    d.show(QStringLiteral("Ch2"));
    d.type(QStringLiteral("The second chapter."));
    d.show(QStringLiteral("Ch1"));
    d.type(QStringLiteral("The first chapter."));
    ScriptedPrompter& prompter = d.prompter;
    // Notes has no next node.
    prompter.expectMessage(ScriptedPrompter::Kind::Information, QStringLiteral("no next node"));
    d.show(QStringLiteral("Notes"));
    // A refused merge returns false after telling the user, and the tree stays as it was.
    EXPECT_FALSE(d.commands.mergeWithNext(d.node(QStringLiteral("Notes"))));
    d.show(QStringLiteral("Ch1"));
    // Next means the next sibling, Ch2, and not the child S1, although S1 follows Ch1 in reading
    // order.
    ASSERT_TRUE(d.commands.mergeWithNext(d.node(QStringLiteral("Ch1"))));
    EXPECT_EQ(d.tree(), QStringLiteral("Draft:0(Ch1:1(S1:2,S2:3)),Notes:5"));
    EXPECT_EQ(d.page(), QStringLiteral("The first chapter.\nThe second chapter."));
    EXPECT_EQ(s.history().undoText(), QStringLiteral("Merge With Next"));
    d.undo();
    EXPECT_EQ(d.tree(), kWhole);
    // The page on show has to be reloaded by Undo, since the merged text was standing in it.
    EXPECT_EQ(d.page(), QStringLiteral("The first chapter."));
    d.show(QStringLiteral("Ch2"));
    EXPECT_EQ(d.page(), QStringLiteral("The second chapter."));
    // The next node's children follow this node's.
    s.tree().removeRows(0, s.tree().rowCount());
    TreeShape::build(s.tree(), QStringLiteral("A(A1),B(B1,B2)"));
    // The tree was replaced without a step, so whatever the history still holds belongs to the old
    // one.
    s.history().clear();
    d.show(QStringLiteral("A"));
    ASSERT_TRUE(d.commands.mergeWithNext(d.node(QStringLiteral("A"))));
    // The ids were A 0, A1 1, B 2, B1 3 and B2 4. Node 2 goes, and its children join behind A1
    // with their own ids.
    EXPECT_EQ(d.tree(), QStringLiteral("A:0(A1:1,B1:3,B2:4)"));
}
