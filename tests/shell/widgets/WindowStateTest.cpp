// Window state: the command-state refresh, the busy state, the change step and the position text,
// the status bar panels, the zoom box, tool-bar visibility across a restart and the window's
// fit on a small screen.

#include "ShellTestWindow.h"

#include "editing/widgets/RichEditor.h"
#include "platform/AppSettings.h"
#include "shell/widgets/EditorStatus.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/ToolBars.h"
#include "shell/widgets/ZoomBox.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives each command that is still waiting for a handler an empty one, so that whether it is
// enabled depends on the state of the window and not on the want of a handler.
void connectAll(ShellTestWindow& w) {
    for (const QString& name : w.table().pendingCommands())
        w.table().setHandler(name, [] {});
}

// Makes the node both current and the sole selected one. The two are separate in Qt, and selecting
// alone would leave the current index where it was.
void selectNode(ShellTestWindow& w, QStandardItem* node) {
    w.tree->selectionModel()->setCurrentIndex(node->index(), QItemSelectionModel::ClearAndSelect);
}

} // namespace

TEST(CommandStates, DocumentCommandsNeedADocumentFile) {
    ShellTestWindow w;
    w.tree->selectionModel()->clear(); // the shown node "Root" is selected at start
    connectAll(w);
    const QStringList needFile = {"ExportNode2", "FilePrint", "FileProperties", "TreePrint",
                                  "ToolsSpellSelection"};
    // Handlers have been set since the selection changed, so the states are refreshed by hand
    // before they are read.
    w.shell->updateCommandStates();
    for (const QString& name : needFile)
        EXPECT_FALSE(w.table().action(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(w.action("ExportDocument")->isEnabled());
    // A new document has a workspace: the imports need no saved file. Import Directory builds
    // nodes at the top level when none is selected; Import Document fills the selected one.
    EXPECT_TRUE(w.action("ImportDirTree")->isEnabled());
    EXPECT_FALSE(w.action("ImportDocument")->isEnabled());
    selectNode(w, w.session.tree().item(0));
    // No refresh is called here: the change of the selection brings it about.
    EXPECT_TRUE(w.action("ImportDocument")->isEnabled());
    // Back to no selection, so that in the next part the document's path is the one thing that
    // changes.
    w.tree->selectionModel()->clear();
    w.shell->updateCommandStates();

    // Setting the path is enough for the commands to count the document as having a file; the test
    // writes none.
    w.session.setDocumentPath(QStringLiteral("/tmp/story.bnl"));
    w.shell->updateCommandStates();
    for (const QString& name : needFile)
        EXPECT_TRUE(w.table().action(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(w.action("ExportDocument")->isEnabled()) << "needs a selected node too";
    selectNode(w, w.session.tree().item(0));
    // With both conditions met, a path and a selected node, the command is enabled. The two checks
    // above it had one of them missing.
    EXPECT_TRUE(w.action("ExportDocument")->isEnabled());
    // Commands outside the table stay enabled.
    EXPECT_TRUE(w.action("FileNew")->isEnabled());
    EXPECT_TRUE(w.action("SearchFind")->isEnabled());
}

TEST(CommandStates, TreeCommandsNeedASelectedNode) {
    ShellTestWindow w;
    w.tree->selectionModel()->clear(); // the shown node "Root" is selected at start
    connectAll(w);
    const QStringList needNode = {"TreeDeleteNode", "TreeChangeIcon", "treeRenameNode",
                                  "TreeSortNode", "TreeCopyLink"};
    w.shell->updateCommandStates();
    for (const QString& name : needNode)
        EXPECT_FALSE(w.table().action(name)->isEnabled()) << name.toStdString();
    // Selecting the node is the single change between the two loops, and it has to refresh the
    // states without a call.
    selectNode(w, w.session.tree().item(0));
    for (const QString& name : needNode)
        EXPECT_TRUE(w.table().action(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(w.action("TreeAddNode")->isEnabled());
}

TEST(CommandStates, SelectionUndoAndModifiedDriveTheEditCommands) {
    ShellTestWindow w;
    connectAll(w);
    const QStringList needText = {"EditCopy1",      "EditCut1",           "EditDelete1",
                                  "editChangeCase", "ToolsJoinLines",     "ToolsEncrypt",
                                  "ToolsDecrypt",   "ToolsReformatLines", "ToolsRemoveBlankLines",
                                  "ToolsReverse",   "ToolsSort",          "ToolsTrimLeft",
                                  "ToolsTrimRight", "ToolsTrimAll"};
    w.setText(QStringLiteral("Hello world"));
    // There is text but nothing selected, and the text put in by the test leaves nothing to undo
    // or to save.
    w.shell->updateCommandStates();
    for (const QString& name : needText)
        EXPECT_FALSE(w.table().action(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(w.action("EditUndo1")->isEnabled());
    EXPECT_FALSE(w.action("EditRedo")->isEnabled());
    EXPECT_FALSE(w.action("FileSave")->isEnabled());

    // Selects "Hello". The selection alone must enable the whole list at once.
    w.select(0, 5);
    for (const QString& name : needText)
        EXPECT_TRUE(w.table().action(name)->isEnabled()) << name.toStdString();

    // Typing replaces the selected "Hello", so the page reads "Howdy world". This one edit has to
    // reach the undo command, the modified mark, the save command and the indicator in the status
    // bar.
    QTest::keyClicks(w.editor, QStringLiteral("Howdy"));
    EXPECT_TRUE(w.action("EditUndo1")->isEnabled());
    EXPECT_TRUE(w.session.isModified()) << "the change step marks the document";
    EXPECT_TRUE(w.action("FileSave")->isEnabled());
    EXPECT_TRUE(w.shell->statusBar().saveIndicatorEnabled());
    const QString typed = w.editor->toPlainText();
    w.action("EditUndo1")->trigger();
    // Compared just as different, because how much of the typing a single undo takes back does not
    // matter here. The redo below must bring back exactly the text that was typed.
    EXPECT_NE(w.editor->toPlainText(), typed);
    w.shell->updateCommandStates();
    ASSERT_TRUE(w.action("EditRedo")->isEnabled()) << "an undo makes redo possible";
    w.action("EditRedo")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), typed);
}

// Undo, redo and edits refresh the command states at once, whether they come from a command or
// from a key in the editor.
TEST(CommandStates, UndoRedoAndEditsRefreshTheCommandsAtOnce) {
    // updateCommandStates is not called anywhere in this test: each check relies on the refresh
    // that the edit itself sets off.
    ShellTestWindow w;
    const auto command = [&](const char* name) {
        return w.window->findChild<QAction*>(QString::fromLatin1(name));
    };
    w.setText(QString());
    QTest::keyClicks(w.editor, QStringLiteral("Howdy"));
    EXPECT_TRUE(command("EditUndo1")->isEnabled());
    EXPECT_FALSE(command("EditRedo")->isEnabled());
    command("EditUndo1")->trigger();
    EXPECT_TRUE(w.editor->toPlainText().isEmpty());
    EXPECT_TRUE(command("EditRedo")->isEnabled()) << "an undo makes redo possible at once";
    // Letters typed in a row are joined by Qt into one undo step, so a single undo takes back all
    // of "Howdy" and leaves nothing more to undo.
    EXPECT_FALSE(command("EditUndo1")->isEnabled());
    command("EditRedo")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("Howdy"));
    EXPECT_FALSE(command("EditRedo")->isEnabled());
    EXPECT_TRUE(command("EditUndo1")->isEnabled());

    // The keys: Ctrl+Z in the editor, then Ctrl+Shift+Z.
    QTest::keyClick(w.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w.editor->toPlainText().isEmpty());
    EXPECT_TRUE(command("EditRedo")->isEnabled());
    QTest::keyClick(w.editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("Howdy"));
    EXPECT_FALSE(command("EditRedo")->isEnabled());
}

TEST(CommandStates, TogglesShowTheSelectionsAttributes) {
    ShellTestWindow w;
    w.setText(QStringLiteral("plain bold"));
    // Positions 6 to 10 cover the word "bold", which leaves "plain " without the attribute for the
    // mixed selection further down.
    w.select(6, 10);
    w.action("FormatBold")->trigger();
    w.action("FormatAlignCenter")->trigger();
    // Selecting the word again makes the toggles read its attributes anew, so the check marks come
    // from the text and not from the clicks before.
    w.select(6, 10);
    EXPECT_TRUE(w.action("FormatBold")->isChecked());
    EXPECT_FALSE(w.action("FormatItalic")->isChecked());
    EXPECT_TRUE(w.action("FormatAlignCenter")->isChecked());
    EXPECT_FALSE(w.action("FormatAlignLeft")->isChecked());
    // Covers both words, so the selection is part plain and part bold.
    w.select(0, 10);
    EXPECT_FALSE(w.action("FormatBold")->isChecked()) << "partly bold reads as not bold";
    EXPECT_TRUE(w.action("ToolsWordWrap")->isChecked());
    w.action("ToolsWordWrap")->trigger();
    EXPECT_FALSE(w.action("ToolsWordWrap")->isChecked());
    EXPECT_EQ(w.editor->lineWrapMode(), QTextEdit::NoWrap);
}

TEST(CommandStates, NothingChangesWhileTheWindowIsHidden) {
    ShellTestWindow w;
    connectAll(w);
    w.shell->updateCommandStates();
    // Makes sure that the command starts disabled; otherwise the last check would prove nothing.
    ASSERT_FALSE(w.action("FileSave")->isEnabled());
    w.window->hide();
    // In a shown window this change enables FileSave. With the window hidden neither the change
    // nor the explicit refresh may touch it.
    w.session.setModified(true);
    w.shell->updateCommandStates();
    EXPECT_FALSE(w.action("FileSave")->isEnabled());
}

TEST(EditorStatus, PositionTextGivesLineColumnAndNode) {
    // Lines and columns count from 1, nodes from 0. The figure after the slash is the number of
    // nodes less one, so a tree with just the root reads 0/0.
    ShellTestWindow w;
    // The node shown at start, "Root", is selected.
    EXPECT_EQ(w.shell->statusBar().positionText(), QStringLiteral("Line: 1 Col: 1 Node: 0/0"));
    // With no node selected the text ends in a node count instead of a position.
    w.tree->selectionModel()->clear();
    w.setText(QStringLiteral("abcdef\nsecond line"));
    // An empty selection at offset 2 is a caret after two letters, which is column 3.
    w.select(2, 2);
    EXPECT_EQ(w.shell->statusBar().positionText(), QStringLiteral("Line: 1 Col: 3 Node Count: 0"));

    NodeTreeModel& tree = w.session.tree();
    QStandardItem* root = tree.item(0);
    QStandardItem* chapter = tree.addNode(root, QStringLiteral("Chapter"), 1);
    // Root, Chapter and Scene are three nodes, and the text gives the count without the root: 2.
    tree.addNode(chapter, QStringLiteral("Scene"), 2);
    EXPECT_EQ(w.shell->statusBar().positionText(), QStringLiteral("Line: 1 Col: 3 Node Count: 2"))
        << "added nodes count at once";
    QStandardItem* notes = tree.addNode(root, QStringLiteral("Notes"), 3);
    selectNode(w, notes); // shows the page of "Notes"
    // Counted from the top with children before the next sibling, Root is 0, Chapter 1, Scene 2
    // and Notes 3. The caret is at the start because another page is shown.
    EXPECT_EQ(w.shell->statusBar().positionText(), QStringLiteral("Line: 1 Col: 1 Node: 3/3"));
    w.setText(QStringLiteral("abcdef\nsecond line"));
    w.select(10, 10);
    EXPECT_EQ(w.shell->statusBar().positionText(), QStringLiteral("Line: 2 Col: 4 Node: 3/3"));

    // Of several selected nodes, the current one is named, whichever was selected first.
    w.tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    w.tree->selectionModel()->select(notes->index(), QItemSelectionModel::ClearAndSelect);
    // Adds Chapter to the selection and makes it current, while Notes stays selected. Chapter is
    // node 1 of 3.
    w.tree->selectionModel()->setCurrentIndex(chapter->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(w.shell->statusBar().positionText().endsWith(QStringLiteral(" Node: 1/3")))
        << w.shell->statusBar().positionText().toStdString();
}

TEST(EditorStatus, AbsoluteIndexCountsDepthFirst) {
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* a = tree.addNode(root, QStringLiteral("a"), 1);
    QStandardItem* a1 = tree.addNode(a, QStringLiteral("a1"), 2);
    QStandardItem* a2 = tree.addNode(a, QStringLiteral("a2"), 3);
    QStandardItem* b = tree.addNode(root, QStringLiteral("b"), 4);
    QStandardItem* second = tree.addNode(nullptr, QStringLiteral("second"), 5);
    // The place in this list is the expected index. A whole branch is counted before the next node
    // on its level, so b comes after a1 and a2, and the second top node after everything below the
    // first.
    const QList<QStandardItem*> order = {root, a, a1, a2, b, second};
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(EditorStatus::absoluteIndex(tree, order[i]->index()), i);
    // An invalid index gives -1, which cannot be mistaken for the first node, whose index is 0.
    EXPECT_EQ(EditorStatus::absoluteIndex(tree, QModelIndex()), -1);
}

TEST(StatusBar, PanelsStartAsDescribedAndIndicatorsFollowTheDocument) {
    ShellTestWindow w;
    StatusBar& bar = w.shell->statusBar();
    // Stops the test if the last panel is missing, since the checks below use the panels without
    // asking for null.
    ASSERT_NE(bar.panel(7), nullptr);
    EXPECT_EQ(bar.panel(0)->width(), 18);
    EXPECT_EQ(bar.panel(2)->width(), 240);
    EXPECT_EQ(bar.panel(5)->width(), 150);
    EXPECT_EQ(bar.panel(6)->width(), 150);
    EXPECT_EQ(bar.panel(7)->width(), 50);
    EXPECT_FALSE(bar.saveIndicatorEnabled());
    EXPECT_FALSE(bar.relatedIndicatorEnabled());
    EXPECT_FALSE(bar.gaugeEnabled());
    // These four panels are buttons with an icon; a panel of another kind would make the cast give
    // null.
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(qobject_cast<QToolButton*>(bar.panel(i))->icon().isNull()) << i;

    // The flag of the session drives the indicator directly, with no refresh of the commands in
    // between.
    w.session.setModified(true);
    EXPECT_TRUE(bar.saveIndicatorEnabled());
    w.session.setModified(false);
    EXPECT_FALSE(bar.saveIndicatorEnabled());
}

TEST(StatusBar, PanelClicksRunTheirCommandsOnlyWhenEnabled) {
    ShellTestWindow w;
    int up = 0, down = 0, saves = 0, related = 0;
    w.countRuns("TreeMoveUp", up);
    w.countRuns("TreeMoveDown", down);
    w.countRuns("FileSave", saves);
    // The related articles are asked for by a signal of the shell and not by a command, so they
    // are counted through a connection.
    QObject::connect(w.shell, &MainWindowShell::relatedArticlesRequested,
                     [&related] { ++related; });
    StatusBar& bar = w.shell->statusBar();
    // Panel 0 moves the node up, 1 moves it down, 3 saves and 4 asks for related articles. The
    // second panel is clicked twice, so that two panels with their commands swapped would give
    // wrong counts.
    QTest::mouseClick(bar.panel(0), Qt::LeftButton);
    QTest::mouseClick(bar.panel(1), Qt::LeftButton);
    QTest::mouseClick(bar.panel(1), Qt::LeftButton);
    QTest::mouseClick(bar.panel(3), Qt::LeftButton);
    QTest::mouseClick(bar.panel(4), Qt::LeftButton);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
    EXPECT_EQ(saves, 0) << "a disabled save indicator does nothing";
    EXPECT_EQ(related, 0);

    w.session.setModified(true);
    // This indicator is switched by hand, while the one for saving follows the modified mark set
    // the line before. The same two clicks that did nothing above must now each count once.
    bar.setRelatedIndicatorEnabled(true);
    QTest::mouseClick(bar.panel(3), Qt::LeftButton);
    QTest::mouseClick(bar.panel(4), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(related, 1);
}

TEST(StatusBar, GaugeMovesWhileBusyAndShowsPercentages) {
    ShellTestWindow w;
    StatusBar& bar = w.shell->statusBar();
    auto* gauge = qobject_cast<QProgressBar*>(bar.panel(5));
    bar.setGaugeEnabled(true);
    // A QProgressBar whose minimum and maximum are both 0 shows a moving bar without a value.
    EXPECT_EQ(gauge->maximum(), 0) << "an indeterminate, moving bar";
    // Giving a percentage turns the moving bar into an ordinary one from 0 to 100 with its text
    // shown.
    bar.setGaugePercent(40);
    EXPECT_EQ(gauge->maximum(), 100);
    EXPECT_EQ(gauge->value(), 40);
    EXPECT_TRUE(gauge->isTextVisible());
    bar.setGaugeEnabled(false);
    // Switching off also clears the value and the text, so the next use does not begin with the
    // old 40.
    EXPECT_EQ(gauge->value(), 0);
    EXPECT_FALSE(gauge->isTextVisible());

    bar.setWordNote(QStringLiteral("A very long note about an unknown word that will not fit"));
    auto* note = qobject_cast<QLabel*>(bar.panel(6));
    // The label shows a shortened text that ends in an ellipsis, while wordNote() still returns
    // the whole note.
    EXPECT_TRUE(note->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(bar.wordNote(),
              QStringLiteral("A very long note about an unknown word that will not fit"));
}

TEST(BusyState, DisablesThePanesAndDoesNotNest) {
    ShellTestWindow w;
    connectAll(w);
    QToolBar* tbFile = w.shell->toolBars().toolBar(QStringLiteral("tbFile"));
    w.shell->setBusy(true);
    EXPECT_TRUE(w.shell->isBusy());
    EXPECT_EQ(w.shell->statusBar().simpleText(), QStringLiteral("Working...."));
    EXPECT_FALSE(w.editor->isEnabled());
    EXPECT_FALSE(w.tree->isEnabled());
    EXPECT_FALSE(tbFile->isEnabled());
    EXPECT_TRUE(w.shell->statusBar().gaugeEnabled());
    // The null check has to stop the test, because the next line uses the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(w.action("FileOpen")->isEnabled()) << "the main menu stays usable";

    // Qt keeps override cursors on a stack. If the second call put another wait cursor there, the
    // single "off" below would leave one behind.
    w.shell->setBusy(true); // a second "on" does not stack
    w.shell->setBusy(false);
    EXPECT_FALSE(w.shell->isBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the first off ends the busy state";
    EXPECT_TRUE(w.shell->statusBar().simpleText().isEmpty());
    EXPECT_TRUE(w.editor->isEnabled());
    EXPECT_TRUE(w.tree->isEnabled());
    EXPECT_TRUE(tbFile->isEnabled());
    EXPECT_FALSE(w.shell->statusBar().gaugeEnabled());
    // An "off" without an "on" must be harmless too: it leaves no cursor and takes none away.
    w.shell->setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ZoomBox, ChoosingAnEntryZoomsTheEditor) {
    ShellTestWindow w;
    ZoomBox* zoom = w.shell->toolBars().cboZoom();
    EXPECT_EQ(zoom->currentIndex(), -1) << "nothing chosen at start";
    EXPECT_EQ(zoom->count(), 21);
    // The order of the entries is part of what is checked: 200 at index 10 is followed directly by
    // 100.
    EXPECT_EQ(zoom->itemText(10), QStringLiteral("200"));
    EXPECT_EQ(zoom->itemText(11), QStringLiteral("100"));
    ASSERT_TRUE(zoom->choose(QStringLiteral("10")));
    // The box may go down to 10, while the View menu's zoom out stops at 30.
    EXPECT_EQ(w.editor->zoomPercent(), 10);
    // The percentage is measured from the page's normal size and not from the present zoom;
    // otherwise the same choice a second time would shrink the text further.
    ASSERT_TRUE(zoom->choose(QStringLiteral("10")));
    EXPECT_EQ(w.editor->zoomPercent(), 10) << "the same entry again changes nothing";
    // From 10 to 250 in one step, again measured from the normal size.
    ASSERT_TRUE(zoom->choose(QStringLiteral("250")));
    EXPECT_EQ(w.editor->zoomPercent(), 250);
}

TEST(ToolBars, AHiddenToolBarStaysHiddenAfterARestart) {
    {
        // The block ends the first window before the second is built, so the hidden tool bar is
        // known to the second one only through what was stored.
        ShellTestWindow w;
        QMenu* popTools = w.window->findChild<QMenu*>(QStringLiteral("popTools"));
        QAction* treeItem = popTools->findChild<QAction*>(QStringLiteral("popTools_Tree"));
        ASSERT_NE(treeItem, nullptr);
        treeItem->trigger();
        EXPECT_TRUE(w.shell->toolBars().toolBar(QStringLiteral("tbTree"))->isHidden());
        // close() returns true if the window accepted being closed, so a refused close would show
        // here.
        EXPECT_TRUE(w.window->close());
    }
    {
        ShellTestWindow w;
        QToolBar* tbTree = w.shell->toolBars().toolBar(QStringLiteral("tbTree"));
        EXPECT_TRUE(tbTree->isHidden());
        // Another tool bar is still shown, so the restart brought back the state of each bar and
        // did not hide them all.
        EXPECT_FALSE(w.shell->toolBars().toolBar(QStringLiteral("tbFile"))->isHidden());
        // Shown again, and kept so, for the tests that follow.
        QMenu* popTools = w.window->findChild<QMenu*>(QStringLiteral("popTools"));
        popTools->findChild<QAction*>(QStringLiteral("popTools_Tree"))->trigger();
        EXPECT_FALSE(tbTree->isHidden());
        EXPECT_TRUE(w.window->close());
    }
}

// On a 1024x768 screen at scale factor 2 the window has 512 logical pixels: every part of it
// (tool bars, status panels, the tree and the pages, the dock) has to give way down to that.
TEST(MainWindow, FitsASmallScreenAtScaleFactorTwo) {
    ShellTestWindow w;
    constexpr int kSmallScreenWidth = 512;
    // The minimum size hint is what the layout needs for all its parts together, so a single tool
    // bar or panel that will not shrink pushes it over the limit.
    EXPECT_LE(w.window->minimumSizeHint().width(), kSmallScreenWidth);
    auto* searchPane = w.window->findChild<QWidget*>(QStringLiteral("dockSearchResults"));
    ASSERT_NE(searchPane, nullptr);
    // The search pane takes room of its own once it is shown, so the limit is measured a second
    // time with it open.
    searchPane->show();
    EXPECT_LE(w.window->minimumSizeHint().width(), kSmallScreenWidth) << "with the search pane";
    // 384 is half of 768, as 512 is half of 1024. A window cannot be made narrower than its layout
    // allows, so its width after the call shows whether the size was really taken.
    w.window->resize(kSmallScreenWidth, 384);
    EXPECT_LE(w.window->width(), kSmallScreenWidth);
    // Shrunk status panels stay readable, not collapsed to nothing.
    EXPECT_GT(w.shell->statusBar().panel(2)->width(), 18);
}
