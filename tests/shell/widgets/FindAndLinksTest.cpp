/*
 * Drives the assembled window through its search dialogs and through the links in page text, using
 * menu commands, keys and real mouse clicks. Results are read back from the editor's text and
 * selection, the session's current node and the status bar. Messages the window will show are
 * announced to the scripted prompter before the step that causes them. Link tests rely on a link
 * carrying its node's id, which is what a click looks up in the tree.
 */
#include "ShellTestWindow.h"

#include "document/NodePages.h"
#include "editing/widgets/FindReplaceDialog.h"
#include "editing/widgets/SearchCommands.h"
#include "shell/widgets/StatusBar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The initialisers run after the base class has built the window, so the lookups by name find the
// installed parts; a missing part gives null.
struct SearchWindow : ShellTestWindow {
    SearchCommands* search = window->findChild<SearchCommands*>(QStringLiteral("searchCommands"));
    NodePages* pages = window->findChild<NodePages*>(QStringLiteral("nodePages"));

    QString selected() const { return editor->textCursor().selectedText(); }
    int selectionStart() const { return editor->textCursor().selectionStart(); }
};

// Receives the outside addresses the window hands to the system instead of a browser.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Has to be a slot: QDesktopServices calls it by the name given as a string, which needs the
    // class's meta-object.
    void open(const QUrl& url) { opened.append(url); }
};

// Clicks the editor's text at character `position`.
void clickAt(RichEditor* editor, int position, Qt::MouseButton button = Qt::LeftButton) {
    // A separate cursor finds the place, so the editor's own caret and selection stay as they were
    // before the click.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    // The caret's rectangle lies on the left edge of the character, so two pixels to the right
    // lands within it. The rectangle is in viewport coordinates, which is why the viewport gets
    // the click.
    const QPoint point = editor->cursorRect(cursor).center() + QPoint(2, 0);
    QTest::mouseClick(editor->viewport(), button, Qt::NoModifier, point);
}

} // namespace

TEST(FindAndReplace, FindAndReplaceDialogsAreMadeOnceAndShareTheirSearchText) {
    SearchWindow w;
    ASSERT_NE(w.search, nullptr);
    w.setText(u"The cat sat on the mat."_qs);
    // Characters 4 to 7 are "cat"; opening the dialog takes the selection as its search text.
    w.select(4, 7);
    QTest::keyClick(w.editor, Qt::Key_F, Qt::ControlModifier);
    FindReplaceDialog* find = w.search->findDialog();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->windowTitle(), u"Find"_qs);
    EXPECT_EQ(find->searchText(), u"cat"_qs);

    // With nothing selected, the replace dialog can have its text only from the find dialog.
    w.select(0, 0);
    w.table().run(u"SearchReplace"_qs);
    FindReplaceDialog* replace = w.search->replaceDialog();
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->windowTitle(), u"Replace"_qs);
    EXPECT_EQ(replace->searchText(), u"cat"_qs) << "starts with the find dialog's text";
    EXPECT_FALSE(replace->upButton()->isVisible()) << "the replace dialog always searches down";

    find->hide();
    w.table().run(u"SearchFind"_qs);
    EXPECT_EQ(w.search->findDialog(), find) << "kept, not made again";
    EXPECT_EQ(find->searchText(), u"cat"_qs) << "an empty selection keeps the text";
}

TEST(FindAndReplace, FindNextGoesBothWaysAndF3RepeatsTheLastSearch) {
    SearchWindow w;
    w.setText(u"cat Cat cat"_qs);
    w.table().run(u"SearchFindNext"_qs);
    EXPECT_EQ(w.selected(), QString()) << "nothing searched yet";

    w.table().run(u"SearchFind"_qs);
    FindReplaceDialog* find = w.search->findDialog();
    find->setSearchText(u"cat"_qs);
    find->matchCaseBox()->setChecked(true);
    // The search starts at the caret, so it is put at 0. The words stand at 0, 4 and 8: with match
    // case on, the first search finds 0 and F3 goes on to 8.
    w.select(0, 0);
    find->findNextButton()->click();
    EXPECT_EQ(w.selectionStart(), 0);
    QTest::keyClick(w.editor, Qt::Key_F3);
    EXPECT_EQ(w.selectionStart(), 8) << "match case skips Cat";

    // Searching up from the match at 8 without match case now accepts "Cat" at 4.
    find->upButton()->setChecked(true);
    find->matchCaseBox()->setChecked(false);
    find->findNextButton()->click();
    EXPECT_EQ(w.selectionStart(), 4);

    w.prompter.expectMessage(ScriptedPrompter::Kind::Warning, u"Text dog not found."_qs);
    find->setSearchText(u"dog"_qs);
    find->findNextButton()->click();
    EXPECT_TRUE(w.prompter.done());
}

TEST(FindAndReplace, ReplaceChangesOnlyASelectionThatIsTheSearchText) {
    SearchWindow w;
    w.setText(u"one cat, two cats"_qs);
    w.table().run(u"SearchReplace"_qs);
    FindReplaceDialog* replace = w.search->replaceDialog();
    replace->setSearchText(u"cat"_qs);
    replace->setReplacementText(u"dog"_qs);

    // A longer selection holding the search text is not replaced whole: the next match is found.
    w.select(0, 7);
    // The selection "one cat" is not equal to "cat", so this click only searches on from its end
    // at 7 and selects the match at 13.
    replace->replaceButton()->click();
    EXPECT_EQ(w.editor->toPlainText(), u"one cat, two cats"_qs);
    EXPECT_EQ(w.selectionStart(), 13);
    w.prompter.expectMessage(ScriptedPrompter::Kind::Warning, u"Text cat not found."_qs);
    // Now the selection is the search text and is replaced. The search that follows goes down and
    // does not wrap round, so the "cat" at 4 stays and the message appears.
    replace->replaceButton()->click();
    EXPECT_EQ(w.editor->toPlainText(), u"one cat, two dogs"_qs);
    EXPECT_TRUE(w.session.isModified());
}

TEST(FindAndReplace, ReplaceAllIsOneUndoStepFromTheCaretOn) {
    SearchWindow w;
    w.setText(u"cat cat cat"_qs);
    w.table().run(u"SearchReplace"_qs);
    FindReplaceDialog* replace = w.search->replaceDialog();
    replace->setSearchText(u"cat"_qs);
    replace->setReplacementText(u"cats cat"_qs);
    // The caret stands just after the first "cat", which therefore stays. The replacement itself
    // contains "cat", so inserted text must be skipped, or replacing would never end.
    w.select(3, 3);
    replace->replaceAllButton()->click();
    EXPECT_EQ(w.editor->toPlainText(), u"cat cats cat cats cat"_qs);
    EXPECT_EQ(w.selected(), u"cats cat"_qs) << "the last replacement is selected";
    EXPECT_TRUE(w.session.isModified());
    // One undo must take back both replacements.
    w.table().run(u"EditUndo1"_qs);
    EXPECT_EQ(w.editor->toPlainText(), u"cat cat cat"_qs);

    w.prompter.expectMessage(ScriptedPrompter::Kind::Warning, u"Text cow not found."_qs);
    replace->setSearchText(u"cow"_qs);
    replace->replaceAllButton()->click();
    EXPECT_TRUE(w.prompter.done());
}

TEST(NodeLinksInTheWindow, ACopiedLinkPastedIntoAnotherPageLeadsBackToItsNode) {
    SearchWindow w;
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* root = tree.item(0);
    QStandardItem* chapter = tree.addNode(root, u"Chapter"_qs, 1);
    QStandardItem* scene = tree.addNode(root, u"Scene 2"_qs, 2);

    w.tree->setCurrentIndex(tree.indexFromItem(scene));
    ASSERT_EQ(w.session.currentNodeId(), 2);
    QTest::keyClick(w.tree, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // The link is made of the node's title, with "+" for the space, and then its id, 2.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"file://Scene+2/2"_qs);

    w.tree->setCurrentIndex(tree.indexFromItem(chapter));
    ASSERT_EQ(w.session.currentNodeId(), 1);
    w.editor->setPlainText(u"See "_qs);
    // Setting the text leaves the caret at the start; the link is to be pasted after "See ".
    w.editor->moveCursor(QTextCursor::End);
    w.table().run(u"EditPaste1"_qs);
    ASSERT_EQ(w.editor->toPlainText(), u"See file://Scene+2/2"_qs);

    // Renamed and moved: the link follows the id.
    scene->setText(u"The Ball"_qs);
    // takeRow() detaches the items without deleting them, so `scene` stays valid and keeps its id
    // under the new parent.
    chapter->appendRow(root->takeRow(scene->row()));
    // Character 8 is the ":" after "file", well inside the link that begins at 4.
    clickAt(w.editor, 8, Qt::RightButton);
    EXPECT_EQ(w.session.currentNodeId(), 1) << "only the left button follows";
    clickAt(w.editor, 8);
    EXPECT_EQ(w.session.currentNodeId(), 2);
    EXPECT_EQ(w.tree->currentIndex(), tree.indexFromItem(scene));

    // Back on the chapter, the link to a deleted node says so.
    w.tree->setCurrentIndex(tree.indexFromItem(chapter));
    EXPECT_EQ(w.editor->toPlainText(), u"See file://Scene+2/2"_qs) << "the page was stored";
    // Removing the row deletes the item, so `scene` must not be used after this line.
    chapter->removeRow(scene->row());
    clickAt(w.editor, 8);
    EXPECT_EQ(w.session.currentNodeId(), 1);
    EXPECT_TRUE(w.window->sbar()->currentMessage().contains(u"no longer exists"_qs))
        << w.window->sbar()->currentMessage().toStdString();
}

TEST(NodeLinksInTheWindow, OutsideAddressesGoToTheSystemsHandler) {
    SearchWindow w;
    AddressCatcher catcher;
    QDesktopServices::setUrlHandler(u"https"_qs, &catcher, "open");
    w.setText(u"Read https://example.com/page now"_qs);
    clickAt(w.editor, 10);
    // Unset before the assertions, since a failed ASSERT returns at once and would leave Qt
    // holding a pointer to the destroyed catcher.
    QDesktopServices::unsetUrlHandler(u"https"_qs);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(u"https://example.com/page"_qs));
    EXPECT_EQ(w.session.currentNodeId(), 0);
}

TEST(NodeLinksInTheWindow, InsertLinkPutsTheChosenNodesLinkAtTheSelection) {
    SearchWindow w;
    w.session.tree().addNode(w.session.tree().item(0), u"Notes & Ideas"_qs, 5);
    w.setText(u"[here]"_qs);
    w.select(1, 5);
    // The picker is modal and holds up the command until it closes. The timer is therefore set
    // beforehand and fires within the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* view = picker->findChild<QTreeView*>(u"tvSelect"_qs);
        const QModelIndex root = view->model()->index(0, 0);
        view->setCurrentIndex(view->model()->index(0, 0, root));
        picker->findChild<QPushButton*>(u"btnSelect"_qs)->click();
    });
    w.table().run(u"InsertLink"_qs);
    // Only "here", characters 1 to 5, is replaced, so the brackets remain. In the title the spaces
    // become "+" and "&" becomes "%26".
    EXPECT_EQ(w.editor->toPlainText(), u"[file://Notes+%26+Ideas/5]"_qs);
}

#include "FindAndLinksTest.moc"
