/*
 * Drives the real main window with keys, mouse clicks and named actions, then checks the session,
 * the widgets and the saved archive. openWindow ties a window to a ScriptedPrompter that stands in
 * for the dialogs, so a test queues each expected question before it triggers the command that
 * asks it. Switching nodes stores the pages being left and loads those of the node chosen. What
 * reached the disk is checked by opening the document again or by unpacking it. The prompter is
 * declared before its window, so that it is destroyed after it.
 */
#include "app/MainWindowParts.h"
#include "document/DocumentFile.h"
#include "document/MatrixFile.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "editing/widgets/RichEditor.h"
#include "formats/RtfFile.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Types `text` into `widget` key by key; characters without a key of their own arrive as an
// input method would send them.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Plain ASCII has a key that QTest can click. A character such as "ü" (code 252) goes out
        // as events with key 0 that carry the character as their text, which is what an editor
        // inserts.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        // sendEvent delivers at once, so the events can live on the stack and the character is in
        // the widget before the next one is sent.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Finds the action by its object name. A missing action fails the test, but the ASSERT returns
// only from this helper, so the calling test runs on.
void trigger(TfrmBrindle& window, const char* name) {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

// Clicks a node in the tree pane as a person would.
void clickNode(TfrmBrindle& window, int nodeId) {
    QStandardItem* item = window.session().tree().findById(nodeId);
    ASSERT_NE(item, nullptr);
    QTreeView* tree = window.tvBrowser();
    const QModelIndex index = window.session().tree().indexFromItem(item);
    tree->scrollTo(index);
    // A row in a closed branch has no visible rectangle, so the parent has to be open before the
    // click position is worked out.
    tree->expand(index.parent());
    // visualRect is given in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget around it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    // Checks that the session followed the click, since what the tests do next relies on this
    // node's pages being the ones shown.
    ASSERT_EQ(window.session().currentNodeId(), nodeId);
}

// Starts editing the cell with the first key, as a person does, and types the rest into the
// cell's editor.
void typeIntoCell(QTableView* grid, int row, int column, const QString& text) {
    // The text must not be empty, as its first character is the key that opens the editor. For
    // "cell1", "c" opens it, "ell1" is typed into it and Return commits the cell.
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : grid->viewport()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate; // earlier cells' editors linger hidden until deleted
    ASSERT_NE(editor, nullptr);
    typeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the grid takes the cell's text in a queued call
}

// Reads the session's grid model and not the table widget, so a match means that the text has
// reached the document.
QString cell(TfrmBrindle& window, int row, int column) {
    return window.session().matrixPage().index(row, column).data().toString();
}

// The width is what identifies a picture in these tests: JPEG may change the pixel values but
// keeps the size, so each caller picks a width of its own and looks for it later.
QString writePicture(int width) {
    QImage image(width, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = TestEnvironment::freshDir() + QStringLiteral("picture.jpg");
    image.save(path, "JPG");
    return path;
}

// Opens a window whose dialogs are answered by `prompter`, which must outlive it. `arguments`
// takes the place of the command line, so a path in it is opened as the document at start.
std::unique_ptr<TfrmBrindle> openWindow(ScriptedPrompter& prompter,
                                        const QStringList& arguments = {}) {
    auto window = createMainWindow(arguments, &prompter);
    window->resize(1000, 700);
    window->show();
    // Lets layout and pending events run, so that the rows have their places before a test clicks
    // on them.
    QApplication::processEvents();
    return window;
}

} // namespace

// Fills the text, grid and picture pages of three nodes, saves, and compares everything in a
// second window. Characters outside ASCII appear in the file name, the node names and the text, so
// each of these has to survive the round trip.
TEST(DocumentWindow, EditsThreePagesOfSeveralNodesAndGetsThemBackAfterReopening) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("Roman – ünïcode 竜.bnl");
    {
        ScriptedPrompter prompter;
        auto window = openWindow(prompter);
        DocumentSession& session = window->session();
        QStandardItem* root = session.tree().item(0);
        // The root has id 0 and the new nodes get 1, 2 and 3 in the order they are added; the
        // loops below rely on that.
        for (int n = 1; n <= 3; ++n)
            Workspace::AddNewNode(session, root, QStringLiteral("Kapitel %1 – Über").arg(n));
        auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
        ASSERT_NE(grid, nullptr);

        // Each node gets values that no other has, so pages swapped between nodes would show. Node
        // 2, for example, gets "cell2" in row 2, column 1 and a picture 12 pixels wide.
        for (int id = 1; id <= 3; ++id) {
            clickNode(*window, id);
            EXPECT_EQ(window->pcMain()->currentWidget(), window->tsEditor());
            window->editor()->setFocus();
            typeText(window->editor(), QStringLiteral("Text of node %1, grüße").arg(id));
            window->pcMain()->setCurrentWidget(window->tsMatrix());
            typeIntoCell(grid, id, 1, QStringLiteral("cell%1").arg(id));
            // Only node 3's grid grows, from 5 by 5 to 6 by 6, so that a grid size carried over to
            // another node would be noticed after reopening.
            if (id == 3) {
                trigger(*window, "MatrixAddRow");
                trigger(*window, "MatrixAddColumn");
            }
            window->pcMain()->setCurrentWidget(window->tsImage());
            // Queued before the trigger, because the file dialog is asked for and answered while
            // the command runs.
            prompter.expectOpenFile(writePicture(10 + id));
            trigger(*window, "ImageImport");
            EXPECT_EQ(session.imagePage.width(), 10 + id);
        }
        clickNode(*window, 1); // leaves node 3, storing its pages
        EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("Text of node 1, grüße"));
        EXPECT_EQ(cell(*window, 1, 1), QStringLiteral("cell1"));

        auto* documentFile = window->findChild<DocumentFile*>(QStringLiteral("documentFile"));
        ASSERT_NE(documentFile, nullptr);
        prompter.expectSaveFile(path);
        // Uses the menu action where the window has one and calls the same command on the document
        // object otherwise; either way the queued file name is the answer.
        if (QAction* saveAs = window->findChild<QAction*>(QStringLiteral("FileSaveAs")))
            saveAs->trigger();
        else
            documentFile->FileSaveAs();
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_FALSE(session.isModified());
        // No question is queued here: the save cleared the modified state, so the window closes
        // without asking.
        EXPECT_TRUE(window->close());
    }

    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    EXPECT_EQ(session.documentPath(), path);
    EXPECT_EQ(session.currentNodeId(), 0);     // the first node is shown
    EXPECT_TRUE(session.textPage().isEmpty()); // "Root" was left without text
    // Node 3 with the larger grid comes first, so moving on to node 2 has to bring the grid back
    // from 6 by 6 to 5 by 5.
    for (int id = 3; id >= 1; --id) {
        SCOPED_TRACE(id);
        clickNode(*window, id);
        EXPECT_EQ(window->editor()->toPlainText(),
                  QStringLiteral("Text of node %1, grüße").arg(id));
        EXPECT_EQ(cell(*window, id, 1), QStringLiteral("cell%1").arg(id));
        EXPECT_EQ(session.matrixPage().rowCount(), id == 3 ? 6 : 5);
        EXPECT_EQ(session.matrixPage().columnCount(), id == 3 ? 6 : 5);
        auto* picture = window->findChild<QLabel*>(QStringLiteral("imgEditor"));
        ASSERT_NE(picture, nullptr);
        // The width alone tells whose picture is shown: 13, 12 and 11 for nodes 3, 2 and 1.
        EXPECT_EQ(picture->pixmap().width(), 10 + id);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Roman – ünïcode 竜.bnl - (Kapitel %1 – Über) - Varnel").arg(id));
    }
    // Looking at the pages changed nothing: closing asks nothing.
    EXPECT_FALSE(session.isModified());
    EXPECT_TRUE(window->close());
}

namespace {

// Looked up afresh at each use, because a plain QModelIndex is not kept up to date when rows are
// added or removed.
QModelIndex indexOfNode(TfrmBrindle& window, int nodeId) {
    return window.session().tree().indexFromItem(window.session().tree().findById(nodeId));
}

// Unlike clickNode, this does not check that the session followed. Whether a right-click switches
// the page is what the calling test sets out to see.
void rightClickNode(TfrmBrindle& window, int nodeId) {
    QTreeView* tree = window.tvBrowser();
    const QModelIndex index = indexOfNode(window, nodeId);
    tree->expand(index.parent());
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualRect(index).center());
}

// Queues the name first, since the add command asks for it while it runs. In these tests the first
// node added gets id 1 and the second id 2.
void addNodeNamed(TfrmBrindle& window, ScriptedPrompter& prompter, const QString& name) {
    prompter.expectInput(QStringLiteral("Name"), name);
    trigger(window, "TreeAddNode");
}

} // namespace

// Whatever moves the selection (a right-click, a key, the program) shows the selected node's
// pages, so the commands and the editor never speak of two different nodes.
TEST(DocumentWindow, EveryChangeOfTheSelectedNodeShowsItsPage) {
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    DocumentSession& session = window->session();
    clickNode(*window, 0);
    window->editor()->setFocus();
    typeText(window->editor(), QStringLiteral("Text A"));
    addNodeNamed(*window, prompter, QStringLiteral("Notes"));
    clickNode(*window, 1);
    window->editor()->setFocus();
    typeText(window->editor(), QStringLiteral("Notes text."));

    // Node 1 was just typed into. The right-click has to store that text and load node 0, exactly
    // as a left click would.
    rightClickNode(*window, 0);
    EXPECT_EQ(session.currentNodeId(), 0);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Text A"));

    // The add command writes the page shown, which is the selected node's.
    addNodeNamed(*window, prompter, QStringLiteral("X"));
    // Leaving node 0 and coming back loads its page from what was stored, so text stored under the
    // wrong node would show up here or on node 1 below.
    clickNode(*window, 2);
    clickNode(*window, 0);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Text A"));
    clickNode(*window, 1);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Notes text."));

    // A selection made by the program switches too.
    window->tvBrowser()->setCurrentIndex(indexOfNode(*window, 0));
    EXPECT_EQ(session.currentNodeId(), 0);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Text A"));

    // Rename acts on the node whose page is shown.
    rightClickNode(*window, 2);
    // Fatal if it fails, since the rename below would then act on some other node.
    ASSERT_EQ(session.currentNodeId(), 2);
    prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Renamed"));
    trigger(*window, "treeRenameNode");
    EXPECT_EQ(session.tree().findById(2)->text(), QStringLiteral("Renamed"));
    // The document was never saved and has changes, so closing asks. With No the test needs no
    // file name to save under.
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::No);
    EXPECT_TRUE(window->close());
}

namespace {

// The saved document's files, unpacked into a fresh folder (ending with '/').
QString unpacked(const QString& document) {
    // Every call unpacks again, so a test that saves twice sees the state of the file at the
    // moment of the call.
    const QString dir = TestEnvironment::freshDir(QStringLiteral("unpacked"));
    EXPECT_TRUE(ZipDocument::extractAll(document, dir));
    return dir;
}

// Reads the node's page straight from the archive, without a window: node 1 is the member "1.rtf".
// This shows what was written and not what a session still holds in memory.
QString savedText(const QString& document, int nodeId) {
    QTextDocument page;
    RtfFile::load(unpacked(document) + QString::number(nodeId) + QStringLiteral(".rtf"), page);
    return page.toPlainText();
}

// Like savedText, for the member "<id>.matrix". A cell outside the saved grid gives an empty
// string, just as an empty cell does.
QString savedCell(const QString& document, int nodeId, int row, int column) {
    QStandardItemModel grid;
    MatrixFile::readMatrixFile(
        unpacked(document) + QString::number(nodeId) + QStringLiteral(".matrix"), grid);
    return grid.index(row, column).data().toString();
}

// A saved document of Root and one child "Notes" (id 1) with a line of text each.
QString savedTwoNodeDocument() {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("two.bnl");
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    clickNode(*window, 0);
    window->editor()->setFocus();
    typeText(window->editor(), QStringLiteral("Root words"));
    addNodeNamed(*window, prompter, QStringLiteral("Notes"));
    clickNode(*window, 1);
    typeText(window->editor(), QStringLiteral("Notes words"));
    prompter.expectSaveFile(path);
    trigger(*window, "FileSaveAs");
    // Has to close without a question, as none is queued after the save.
    EXPECT_TRUE(window->close());
    return path;
}

} // namespace

// Grid and picture edits count as changes: closing asks, and Yes keeps them.
TEST(DocumentWindow, GridAndPictureEditsAreChangesThatCloseAsksAbout) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    // Looking at nodes changes nothing.
    clickNode(*window, 1);
    clickNode(*window, 0);
    EXPECT_FALSE(session.isModified());

    auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
    ASSERT_NE(grid, nullptr);
    window->pcMain()->setCurrentWidget(window->tsMatrix());
    // Node 0 was clicked last, so this edit belongs to its grid, and the saved cell is looked up
    // under id 0.
    typeIntoCell(grid, 2, 1, QStringLiteral("cell after save"));
    EXPECT_TRUE(session.isModified());
    // No file name is queued with the Yes: the document already has a path and is saved there.
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(savedCell(path, 0, 2, 1), QStringLiteral("cell after save"));

    // The picture gets a window and a prompter of its own, so the modified state seen below comes
    // from the import alone and not from the grid edit.
    ScriptedPrompter second;
    auto again = openWindow(second, {path});
    again->pcMain()->setCurrentWidget(again->tsImage());
    second.expectOpenFile(writePicture(17));
    trigger(*again, "ImageImport");
    EXPECT_TRUE(again->session().isModified());
    second.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::Yes);
    EXPECT_TRUE(again->close());
    // 17 is the width of the picture just imported, and "0.jpg" is the picture page of the node
    // shown at start.
    EXPECT_EQ(QImage(unpacked(path) + QStringLiteral("0.jpg")).width(), 17);
}

namespace {

// Starts editing the cell with the first key and types the rest, leaving the cell open as a
// person does who goes straight on to a command.
QLineEdit* startTypingIntoCell(QTableView* grid, int row, int column, const QString& text) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : grid->viewport()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate;
    if (editor)
        typeText(editor, text.mid(1));
    return editor;
}

} // namespace

// A cell still being typed in holds words like any page: Save writes them, Close asks about
// them, and only Escape takes them back.
TEST(DocumentWindow, ACellStillBeingTypedInIsSavedAndAskedAboutAtClose) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
    ASSERT_NE(grid, nullptr);
    window->pcMain()->setCurrentWidget(window->tsMatrix());

    ASSERT_NE(startTypingIntoCell(grid, 1, 2, QStringLiteral("saved while open")), nullptr);
    // Already true before the cell is committed; without this, Close would have no reason to ask
    // about the words.
    EXPECT_TRUE(session.isModified());
    trigger(*window, "FileSave");
    EXPECT_EQ(savedCell(path, 0, 1, 2), QStringLiteral("saved while open"));

    window->pcMain()->setCurrentWidget(window->tsMatrix());
    QLineEdit* editor = startTypingIntoCell(grid, 3, 0, QStringLiteral("typed then Escape"));
    ASSERT_NE(editor, nullptr);
    // Position 5 lies just behind "typed", so the next character has to land there and not at the
    // end of the text.
    editor->setCursorPosition(5);
    typeText(editor, QStringLiteral("X"));
    EXPECT_EQ(editor->text(), QStringLiteral("typedX then Escape")); // the caret stays put
    QTest::keyClick(editor, Qt::Key_Escape);
    // The cell was empty before it was opened, so Escape has to bring back an empty cell, although
    // the text had been typed in full.
    EXPECT_EQ(cell(*window, 3, 0), QString());

    // This cell is left open as well, so the Yes below has to take its text from the editor. Row
    // 4, column 4 is the last cell of the 5 by 5 grid.
    ASSERT_NE(startTypingIntoCell(grid, 4, 4, QStringLiteral("kept at close")), nullptr);
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::Yes);
    EXPECT_TRUE(window->close());
    // The three cells together give the rule: text open at Close and text open at Save are both on
    // disk, while text given up with Escape is not.
    EXPECT_EQ(savedCell(path, 0, 4, 4), QStringLiteral("kept at close"));
    EXPECT_EQ(savedCell(path, 0, 1, 2), QStringLiteral("saved while open"));
    EXPECT_EQ(savedCell(path, 0, 3, 0), QString());
}

// A cell still being typed into is part of the document for the commands that replace it:
// Open and Import Varnel File ask about saving it first.
TEST(DocumentWindow, OpenAndImportAskAboutACellStillBeingTypedInto) {
    const QString path = savedTwoNodeDocument();
    // Both commands replace the document, so each is tried in a window of its own. They can share
    // one file because each round ends with No and leaves it as it was.
    for (const char* command : {"FileOpen", "fileImportCog"}) {
        SCOPED_TRACE(command);
        ScriptedPrompter prompter;
        auto window = openWindow(prompter, {path});
        auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
        ASSERT_NE(grid, nullptr);
        window->pcMain()->setCurrentWidget(window->tsMatrix());
        ASSERT_NE(startTypingIntoCell(grid, 1, 1, QStringLiteral("still typing")), nullptr);

        // After Cancel the command stops, so no file dialog is queued behind this question.
        prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                       Prompter::Answer::Cancel);
        trigger(*window, command);
        // Checked before the closing question is queued, so it speaks for this command alone.
        EXPECT_TRUE(prompter.done());
        EXPECT_EQ(cell(*window, 1, 1), QStringLiteral("still typing"));
        prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::No);
        EXPECT_TRUE(window->close());
    }
}

// After Open the editor belongs to the first node: what is typed is kept.
TEST(DocumentWindow, TypingRightAfterOpeningGoesIntoTheFirstNode) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    // The new document is untouched, so Open goes straight to the file dialog and no save question
    // is queued.
    prompter.expectOpenFile(path);
    trigger(*window, "FileOpen");
    DocumentSession& session = window->session();
    EXPECT_EQ(session.currentNodeId(), 0);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Root words"));
    // The tree's current row has to agree with the session; if they differed, the words typed
    // below could be kept under another node.
    EXPECT_EQ(session.tree().itemFromIndex(window->tvBrowser()->currentIndex()),
              session.tree().item(0));
    EXPECT_FALSE(window->editor()->isReadOnly());
    window->editor()->setFocus();
    // The caret's place after opening is not taken for granted: moving it to the end makes the
    // result "Root words, more".
    window->editor()->moveCursor(QTextCursor::End);
    typeText(window->editor(), QStringLiteral(", more"));
    EXPECT_TRUE(session.isModified());
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(savedText(path, 0), QStringLiteral("Root words, more"));
}

// Save As goes on where the writer was: same node, open branches, caret and text.
TEST(DocumentWindow, SaveAsKeepsTheNodeTheOpenBranchesAndTheCaret) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    clickNode(*window, 1);
    window->editor()->moveCursor(QTextCursor::End);
    typeText(window->editor(), QStringLiteral(" and more"));
    // "Notes words" has 11 characters and " and more" 9, so the caret stands at 20. A page loaded
    // anew with its caret at the start would give 0 and be told apart.
    const int caret = window->editor()->textCursor().position();
    const QString copy = TestEnvironment::freshDir() + QStringLiteral("copy.bnl");
    prompter.expectSaveFile(copy);
    trigger(*window, "FileSaveAs");
    EXPECT_EQ(session.documentPath(), copy);
    // Straight after Save As the caption holds the file name without a node name in brackets,
    // although node 1 is still the current one.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("copy.bnl - Varnel"));
    EXPECT_EQ(session.currentNodeId(), 1);
    EXPECT_EQ(window->tvBrowser()->currentIndex(), indexOfNode(*window, 1));
    // Node 1 lies under the root, so the root's branch has to be open still for the selected row
    // to be seen.
    EXPECT_TRUE(window->tvBrowser()->isExpanded(indexOfNode(*window, 0)));
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("Notes words and more"));
    EXPECT_EQ(window->editor()->textCursor().position(), caret);
    EXPECT_FALSE(window->editor()->isReadOnly());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(savedText(copy, 1), QStringLiteral("Notes words and more"));
}

// A file that is no document is reported, and the window keeps its document; nothing is ever
// written over the file.
TEST(DocumentWindow, AFailedOpenKeepsTheDocumentAndNeverSavesOverTheFile) {
    const QString dir = TestEnvironment::freshDir();
    const QString notes = dir + QStringLiteral("notes.bnl");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("My notes, a plain text file.\n");
    }
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    DocumentSession& session = window->session();
    clickNode(*window, 0);
    typeText(window->editor(), QStringLiteral("unsaved words"));
    const QString title = window->windowTitle();
    // The expectations stand in the order the dialogs come: the save question, the file dialog,
    // then the error about the file chosen.
    prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                   Prompter::Answer::No);
    prompter.expectOpenFile(notes);
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be opened"));
    trigger(*window, "FileOpen");
    EXPECT_TRUE(session.documentPath().isEmpty());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("unsaved words"));
    // Answering No gives leave to drop the changes, but as nothing was opened in their place they
    // have to stay, and still count as unsaved.
    EXPECT_TRUE(session.isModified());

    // The same file as the command-line document: the window starts with a new document.
    ScriptedPrompter second;
    second.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be opened"));
    auto started = openWindow(second, {notes});
    EXPECT_TRUE(started->session().documentPath().isEmpty());
    // One node is the root of a new document, so nothing was taken from the text file.
    EXPECT_EQ(started->session().tree().nodeCount(), 1);
    EXPECT_TRUE(started->close());

    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::No);
    EXPECT_TRUE(window->close());
    // Read again after both windows have closed, so a write made while closing would be noticed
    // too.
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("My notes, a plain text file.\n"));
}

// A Save As that fails keeps the document's own file as the target and its title.
TEST(DocumentWindow, AFailedSaveAsKeepsTheFileAndTitle) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    clickNode(*window, 0);
    window->editor()->moveCursor(QTextCursor::Start);
    typeText(window->editor(), QStringLiteral("New start: "));
    const QString title = window->windowTitle();
    // A plain file that the path below uses as if it were a folder. No file can be created under
    // it, whatever rights the test runs with, so the save is sure to fail.
    const QString blocked = TestEnvironment::freshDir() + QStringLiteral("afile");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    prompter.expectSaveFile(blocked + QStringLiteral("/x.bnl"));
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
    trigger(*window, "FileSaveAs");
    EXPECT_EQ(window->session().documentPath(), path);
    EXPECT_EQ(window->windowTitle(), title);
    // The failed save must not clear the modified state, or closing would drop the new words
    // without asking.
    EXPECT_TRUE(window->session().isModified());
    // Ctrl+S saves into the document's own file, without a dialog.
    trigger(*window, "FileSave");
    EXPECT_FALSE(window->session().isModified());
    // Reads the original path, which shows that the later save did not go to the name that had
    // failed.
    EXPECT_EQ(savedText(path, 0), QStringLiteral("New start: Root words"));
    EXPECT_TRUE(window->close());
}

// Close, Open and New offer Cancel, which goes back to the document unchanged.
TEST(DocumentWindow, CancelInTheSaveQuestionGoesBackToTheDocument) {
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    DocumentSession& session = window->session();
    clickNode(*window, 0);
    typeText(window->editor(), QStringLiteral("precious"));
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::Cancel);
    // close() returns false when the close is refused, and the window has to stay on screen.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Both commands ask the same question before they replace the document. Going through them in
    // one window also shows that the first Cancel leaves it fit for the second.
    for (const char* command : {"FileNew", "FileOpen"}) {
        SCOPED_TRACE(command);
        prompter.expectConfirmOrCancel(QStringLiteral("Do you wish to save the current file?"),
                                       Prompter::Answer::Cancel);
        trigger(*window, command);
        EXPECT_EQ(window->editor()->toPlainText(), QStringLiteral("precious"));
        EXPECT_TRUE(session.isModified());
    }
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::No);
    EXPECT_TRUE(window->close());
}

namespace {

// A missing panel gives a text that matches no expected one, so the comparison fails with a
// readable message and no null pointer is used.
QString positionText(TfrmBrindle& window) {
    auto* panel = window.findChild<QLabel*>(QStringLiteral("sbarPosition"));
    return panel ? panel->text() : QStringLiteral("no panel");
}

} // namespace

// A page of several lines opened from a file shows the caret's own line, not one counted while
// the page was still being read.
TEST(DocumentWindow, PositionTextAfterOpeningAPageOfSeveralLines) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("lines.bnl");
    {
        ScriptedPrompter prompter;
        auto window = openWindow(prompter);
        clickNode(*window, 0);
        window->editor()->setFocus();
        // Return after each line leaves three paragraphs, the last one empty, so there are several
        // lines on which a wrong count could settle.
        for (const char* line : {"one line of words that a narrow page would wrap",
                                 "two lines of words that a narrow page would wrap"}) {
            typeText(window->editor(), QString::fromLatin1(line));
            QTest::keyClick(window->editor(), Qt::Key_Return);
        }
        prompter.expectSaveFile(path);
        trigger(*window, "FileSaveAs");
        ASSERT_FALSE(window->session().isModified());
        window->close();
    }
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    // Lets work still queued after opening finish, so that the text read below is the one that
    // stays on screen.
    QApplication::processEvents();
    // caretLine and caretColumn belong to RichEditor, hence the cast from the editor type that the
    // window hands out.
    auto* editor = qobject_cast<RichEditor*>(window->editor());
    ASSERT_NE(editor, nullptr);
    // The editor counts from 0 and the panel from 1. The second number after "Node" is 0 here with
    // the root alone, and 1 in the document of two nodes.
    EXPECT_EQ(positionText(*window), QStringLiteral("Line: %1 Col: %2 Node: 0/0")
                                         .arg(editor->caretLine() + 1)
                                         .arg(editor->caretColumn() + 1));
}

// The position text and the caption follow what the window shows.
TEST(DocumentWindow, StatusAndTitleFollowOpeningSwitchingRenamingAndDeleting) {
    const QString path = savedTwoNodeDocument();
    ScriptedPrompter prompter;
    auto window = openWindow(prompter);
    prompter.expectOpenFile(path);
    trigger(*window, "FileOpen");
    // Taken from the editor, so the test does not depend on where Open leaves the caret within the
    // line.
    const int column = window->editor()->textCursor().positionInBlock() + 1;
    EXPECT_EQ(positionText(*window), QStringLiteral("Line: 1 Col: %1 Node: 0/1").arg(column));

    clickNode(*window, 0);
    window->editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(window->editor(), Qt::Key_Return);
    typeText(window->editor(), QStringLiteral("second line"));
    // "second line" has 11 characters and the caret stands behind the last one, which makes column
    // 12 when counting from 1.
    EXPECT_EQ(positionText(*window), QStringLiteral("Line: 2 Col: 12 Node: 0/1"));
    clickNode(*window, 1);
    EXPECT_EQ(positionText(*window), QStringLiteral("Line: 1 Col: %1 Node: 1/1")
                                         .arg(window->editor()->textCursor().positionInBlock() + 1))
        << "the line of the page loaded, not of the page left";

    prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Characters"));
    trigger(*window, "treeRenameNode");
    // The caption has to change with the rename itself, as no other node is selected in between.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("two.bnl - (Characters) - Varnel"));

    // The child goes first: deleting the root takes its branch along, and there would be no node 1
    // left to click.
    for (int id : {1, 0}) {
        clickNode(*window, id);
        prompter.expectConfirm(QStringLiteral("delete this node"), true);
        trigger(*window, "TreeDeleteNode");
    }
    EXPECT_EQ(window->session().tree().rowCount(), 0);
    // Without any node the panel shows a node count in place of the current node's number.
    EXPECT_EQ(positionText(*window), QStringLiteral("Line: 1 Col: 1 Node Count: 0"));
    // The pages belong to no node now: nothing can be typed that would be lost.
    EXPECT_TRUE(window->editor()->isReadOnly());
    prompter.expectConfirmOrCancel(QStringLiteral("before exiting"), Prompter::Answer::No);
    EXPECT_TRUE(window->close());
}

// Takes a parent and its child through delete, undo, redo and undo again, then saves and reopens.
// The text lies in the child while the deletion is made on the parent, so the undo has to bring
// back pages of nodes that were not selected themselves.
TEST(DocumentWindow, ADeletedBranchComesBackOnUndoAndIsSavedWithItsPages) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("undo.bnl");
    {
        ScriptedPrompter prompter;
        auto window = openWindow(prompter);
        DocumentSession& session = window->session();
        QStandardItem* root = session.tree().item(0);
        QStandardItem* chapter = Workspace::AddNewNode(session, root, QStringLiteral("Chapter"));
        // "Chapter" gets id 1 and "Scene", placed under it, id 2.
        Workspace::AddNewNode(session, chapter, QStringLiteral("Scene"));
        clickNode(*window, 2);
        window->editor()->setFocus();
        typeText(window->editor(), QStringLiteral("The scene"));
        // Leaving the scene stores its text, and the chapter becomes the selected node that the
        // Delete key acts on.
        clickNode(*window, 1);
        QAction* undo = window->findChild<QAction*>(QStringLiteral("EditUndo1"));
        ASSERT_NE(undo, nullptr);
        window->tvBrowser()->setFocus();
        prompter.expectConfirm(QStringLiteral("delete this node"), true);
        QTest::keyClick(window->tvBrowser(), Qt::Key_Delete);
        EXPECT_EQ(session.tree().findById(1), nullptr);
        // Brings the actions up to date first, so that the check on the next line does not read a
        // state from before the deletion.
        window->shell().updateCommandStates();
        EXPECT_TRUE(undo->isEnabled());

        // Ctrl+Z with the focus on the tree takes the deletion back.
        window->tvBrowser()->setFocus();
        QTest::keyClick(window->tvBrowser(), Qt::Key_Z, Qt::ControlModifier);
        // Fatal if it fails, because the next line calls parent() on the same item.
        ASSERT_NE(session.tree().findById(2), nullptr);
        // The scene has to come back under the chapter and not merely somewhere in the tree.
        EXPECT_EQ(session.tree().findById(2)->parent(), session.tree().findById(1));
        EXPECT_EQ(session.currentNodeId(), 1);
        clickNode(*window, 2);
        EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("The scene"));
        // Redo deletes it again, Undo brings it back once more.
        trigger(*window, "EditRedo");
        // The scene was selected when Redo ran, yet the chapter is gone: the command repeats the
        // recorded deletion and does not act on the selection.
        EXPECT_EQ(session.tree().findById(1), nullptr);
        trigger(*window, "EditUndo1");
        ASSERT_NE(session.tree().findById(1), nullptr);

        // The document has no path yet, so even a plain Save asks for a file name.
        prompter.expectSaveFile(path);
        trigger(*window, "FileSave");
        ASSERT_TRUE(QFileInfo::exists(path));
    }
    ScriptedPrompter prompter;
    auto window = openWindow(prompter, {path});
    DocumentSession& session = window->session();
    // From here on everything comes from the file, so the branch and the scene's text were both
    // saved after the last undo.
    ASSERT_NE(session.tree().findById(2), nullptr);
    clickNode(*window, 2);
    EXPECT_EQ(session.textPage().toPlainText(), QStringLiteral("The scene"));
}
