// The corkboard beside the editor and the tree's words column, in the real window: shown and hidden
// from the View menu, following the selection, worked by keys and drags, and writing the document
// the way the tree commands do.
#include "../../shell/widgets/KeyboardReach.h"
#include "../../shell/widgets/ShellTestWindow.h"

#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/widgets/THETreeView.h"
#include "manuscript/CardModel.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/widgets/CorkboardPane.h"
#include "manuscript/widgets/OutlinePane.h"
#include "manuscript/widgets/TfrmCard.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Root > Book (1) > Chapter 1 (2) > Scene (3); Book > Chapter 2 (4), Chapter 3 (5); Root > Cast
// (6) > Mara (7). Pages of 1 to 7 words.
struct BoardWindow {
    // Declared first because the three members below are initialised from it, and members are
    // built in the order of their declaration.
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    CorkboardPane* pane = w.window->findChild<CorkboardPane*>();
    THETreeView* view = qobject_cast<THETreeView*>(w.tree);

    BoardWindow() {
        QStandardItem* book = tree.addNode(tree.item(0), u"Book"_qs, 1);
        QStandardItem* one = tree.addNode(book, u"Chapter 1"_qs, 2);
        tree.addNode(one, u"Scene"_qs, 3);
        tree.addNode(book, u"Chapter 2"_qs, 4);
        tree.addNode(book, u"Chapter 3"_qs, 5);
        QStandardItem* cast = tree.addNode(tree.item(0), u"Cast"_qs, 6);
        tree.addNode(cast, u"Mara"_qs, 7);
        // Page id holds id words, so branch totals can be added up by hand: Book is 1 + 2 + 3 + 4
        // + 5 = 15.
        for (int id = 1; id <= 7; ++id) {
            QFile page(w.session.nodeFilePath(id, u".rtf"_qs));
            EXPECT_TRUE(page.open(QIODevice::WriteOnly));
            page.write("{\\rtf1\\ansi " + QByteArray("word ").repeated(id) + "}");
        }
        // Building the tree is not an edit under test. With the history empty and the document
        // unmodified, a test can expect a count of 1 after its first change.
        w.session.history().clear();
        w.session.setModified(false);
        QCoreApplication::processEvents();
    }
    CardModel& cards() { return pane->model(); }
    QListView& board() { return pane->view(); }
    QStandardItem* node(int id) const { return tree.findById(id); }
    // Goes through the tree's current index, as a click would, and then lets queued events run so
    // that the board has followed before the caller looks at it.
    void select(int id) {
        w.tree->setCurrentIndex(tree.indexFromItem(node(id)));
        QCoreApplication::processEvents();
    }
    // The command is a toggle, so it is triggered only while the pane is hidden; otherwise a
    // second call would hide the board again.
    void showBoard() {
        if (pane->isHidden())
            w.action("ViewCorkboard")->trigger();
        QCoreApplication::processEvents();
    }
    QStringList titles() {
        // Refreshes at once, so the titles do not depend on whether an update of the model is
        // still waiting.
        cards().refreshNow();
        QStringList out;
        for (int row = 0; row < cards().rowCount(); ++row)
            out.append(cards().index(row).data().toString());
        return out;
    }
    // The key goes straight to the board, whichever widget has the focus.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&board(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // Presses `key` on the board and hands the card dialog it opens to `use`.
    bool withCardDialog(int key, Qt::KeyboardModifiers modifiers,
                        const std::function<void(TfrmCard&)>& use) {
        bool seen = false;
        // Queued before the key is pressed: the dialog is modal and holds up the key press until
        // it closes, so the callback has to run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            // With no card dialog on top, `use` is not called and the function returns false,
            // which the tests take as a failure.
            auto* dialog = qobject_cast<TfrmCard*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            use(*dialog);
            // A callback that leaves the dialog open would block the test for good, so it is
            // cancelled here.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Returns once the dialog is closed, so the caller can check the outcome directly
        // afterwards. True means only that the dialog appeared, not that it was accepted.
        this->key(key, modifiers);
        return seen;
    }
};

} // namespace

TEST(Corkboard, TheViewMenuShowsAndHidesItAndTheKeyConflictsWithNothing) {
    BoardWindow b;
    ASSERT_NE(b.pane, nullptr);
    EXPECT_TRUE(b.pane->isHidden());
    QAction* toggle = b.w.action("ViewCorkboard");
    EXPECT_EQ(toggle->shortcut(), QKeySequence(u"Ctrl+Shift+B"_qs));
    b.select(1);
    toggle->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.pane->isHidden());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(b.board().hasFocus()) << "shown, the board has the keys";
    // The board shows the direct children of the selected node; Scene, one level deeper, is not
    // among them.
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(b.pane->boardLabel().text(), u"Ca&rds of \"Book\""_qs);
    toggle->trigger();
    EXPECT_TRUE(b.pane->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    // Closed by its own button, the command is unchecked too.
    toggle->trigger();
    b.pane->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(toggle->isChecked());
}

TEST(Corkboard, ItFollowsTheSelectionOnlyWhileShown) {
    BoardWindow b;
    b.select(6);
    // Cast is selected by now, yet the board has taken no node.
    EXPECT_EQ(b.cards().board(), DocumentSession::kNoCurrentNode) << "hidden, it does nothing";
    // On being shown, the board catches up with the selection made while it was hidden: Cast,
    // whose only child is Mara.
    b.showBoard();
    EXPECT_EQ(b.titles(), (QStringList{"Mara"}));
    // A node with children shows them; one without shows among its siblings, made current.
    b.select(1);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    b.select(4);
    // Chapter 2 has no children, so the board is that of its parent, Book, and the card is the
    // second one, row 1.
    EXPECT_EQ(b.cards().board(), 1);
    EXPECT_EQ(b.pane->currentRow(), 1);
    // The page shown moved up in the tree: its card stays current.
    b.w.tree->setFocus();
    QTest::keyClick(b.w.tree, Qt::Key_Up, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    EXPECT_EQ(b.w.session.currentNodeId(), 4);
    // The current card is kept by node, not by row: Chapter 2 went from row 1 to row 0 and is
    // still current.
    EXPECT_EQ(b.pane->currentRow(), 0);
    // Puts Chapter 2 back, so that Chapter 1 is the first card again for the steps below.
    QTest::keyClick(b.w.tree, Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    b.select(2); // a card with children of its own
    EXPECT_EQ(b.titles(), (QStringList{"Scene"}));
    // Backspace (or Alt+Up) shows the cards of the node above, the card left current.
    b.key(Qt::Key_Backspace);
    // From the cards of Chapter 1 up to those of Book, where Chapter 1 is row 0.
    EXPECT_EQ(b.cards().board(), 1);
    EXPECT_EQ(b.pane->currentRow(), 0);
    b.key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(b.cards().board(), 0);
    // One level up, at Root, Book is the current card, so Alt+Down leads back to the board just
    // left.
    b.key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(b.cards().board(), 1) << "Alt+Down shows the current card's cards";
}

TEST(Corkboard, EnterOrADoubleClickOpensTheCardsPageAndTheBoardStays) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    b.pane->setCurrentRow(0); // Chapter 1, which has a child
    b.key(Qt::Key_Return);
    EXPECT_EQ(b.w.session.currentNodeId(), 2);
    // Selecting Chapter 1 in the tree would switch the board to its child Scene. Opening it from
    // its card must not, or the cards would vanish under the writer.
    EXPECT_EQ(b.cards().board(), 1) << "opened from the board, the card stays on it";
    EXPECT_EQ(b.pane->currentRow(), 0);
    EXPECT_TRUE(b.w.editor->hasFocus());
    // The page ends in a space after its second word, hence the trimming.
    EXPECT_EQ(b.w.editor->toPlainText().trimmed(), u"word word"_qs);
    const QRect card = b.board().visualRect(b.cards().index(2));
    // A real double click begins with a single one, so both are sent; the card in row 2 is Chapter
    // 3, node 5.
    QTest::mouseClick(b.board().viewport(), Qt::LeftButton, {}, card.center());
    QTest::mouseDClick(b.board().viewport(), Qt::LeftButton, {}, card.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(b.w.session.currentNodeId(), 5);
}

TEST(Corkboard, CtrlWithAnArrowMovesTheCardAsOneUndoStep) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    b.board().setFocus();
    b.pane->setCurrentRow(0);
    b.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    EXPECT_EQ(b.pane->currentRow(), 1) << "the moved card stays current";
    // Scene is still the child of Chapter 1: the move takes the node with its branch, not the
    // title alone.
    EXPECT_EQ(b.node(3)->parent(), b.node(2)) << "its branch goes with it";
    EXPECT_TRUE(b.w.session.isModified());
    EXPECT_EQ(b.w.session.history().count(), 1);
    b.key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 3", "Chapter 1"}));
    // A move that changes nothing must leave no undo step, or an undo would seem to do nothing.
    // The count of 3 below proves it: right, end and home.
    b.key(Qt::Key_Right, Qt::ControlModifier); // already the last: nothing
    b.key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(b.w.session.history().count(), 3);
    // Plain arrows go from card to card and move nothing.
    b.key(Qt::Key_Right);
    EXPECT_EQ(b.pane->currentRow(), 1);
    EXPECT_EQ(b.w.session.history().count(), 3);
    // Takes back the last step, Ctrl+Home, so Chapter 1 is at the end again.
    b.w.action("EditUndo1")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 3", "Chapter 1"}));
    // Ctrl+Z and Ctrl+Shift+Z on the board and on the outline beside it walk the same history,
    // as in the tree, whatever keys the menu shows for Undo and Redo.
    b.key(Qt::Key_Z, Qt::ControlModifier);
    // The second undo takes back Ctrl+End, which leaves only the first move to the right; the redo
    // that follows brings Ctrl+End back.
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    b.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 3", "Chapter 1"}));
    auto* outline = b.w.window->findChild<OutlinePane*>();
    ASSERT_NE(outline, nullptr);
    // The same undo and redo from the outline's view change the order on the board, since both
    // panes work on the one history of the session.
    QTest::keyClick(&outline->view(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    QTest::keyClick(&outline->view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 2", "Chapter 3", "Chapter 1"}));
}

TEST(Corkboard, ACardDraggedBetweenCardsLandsThere) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    // A set size gives the cards a known layout, so the drop point computed below falls on a card
    // that is really there.
    b.board().resize(600, 400);
    QCoreApplication::processEvents();
    // The caller owns what mimeData returns. It describes the card in row 2, Chapter 3.
    std::unique_ptr<QMimeData> data(b.cards().mimeData({b.cards().index(2)}));
    ASSERT_NE(data, nullptr);
    // On the left half of the first card: in front of it.
    const QPoint onFirst = b.board().visualRect(b.cards().index(0)).center() - QPoint(10, 0);
    // Enter, move and drop are sent in the order of a real drag, and to the viewport, which is
    // where an item view receives them.
    QDragEnterEvent enter(onFirst, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.board().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(onFirst, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.board().viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(onFirst), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.board().viewport(), &drop);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 3", "Chapter 1", "Chapter 2"}));
    // An item view that starts a drag removes the dragged rows when the drop reports a move. The
    // node has already been moved in the tree by then, so the drop must report another action.
    EXPECT_NE(drop.dropAction(), Qt::MoveAction) << "the drag's source removes nothing";
    // A second guard: even if the view asked for the rows to be removed, the model refuses.
    EXPECT_FALSE(b.cards().removeRows(0, 1)) << "nor could it";
    EXPECT_EQ(b.pane->currentRow(), 0);
    EXPECT_EQ(b.w.session.history().count(), 1);
    // Text from elsewhere is refused.
    QMimeData text;
    // The text equals a card's title, so the refusal must rest on the kind of data and not on its
    // content.
    text.setText(u"Chapter 1"_qs);
    QDragEnterEvent foreign(onFirst, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.board().viewport(), &foreign);
    EXPECT_FALSE(foreign.isAccepted());
}

TEST(Corkboard, InsertAddsACardBehindTheCurrentOneAndAltEnterEditsIt) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    b.pane->setCurrentRow(0);
    EXPECT_TRUE(b.withCardDialog(Qt::Key_Insert, Qt::NoModifier, [](TfrmCard& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"New Card"_qs);
        EXPECT_EQ(dialog.cboStatus->currentText(), u"To do"_qs) << "the first status";
        // OK stays disabled until there is a title, so a card without one cannot be accepted.
        EXPECT_FALSE(dialog.btnOK->isEnabled()) << "no title yet";
        dialog.edTitle->setText(u"Interlude"_qs);
        dialog.memSynopsis->setPlainText(u"Rain all day."_qs);
        dialog.btnOK->click();
    }));
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 1", "Interlude", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(b.pane->currentRow(), 1);
    // The program chose the new node's id, so it is read from the card; the later checks follow
    // the node by it.
    const int id = b.cards().index(1).data(CardModel::NodeIdRole).toInt();
    // The status and synopsis typed into the dialog are in the node's field file, and a new card
    // is included in the manuscript.
    EXPECT_EQ(ManuscriptFieldFiles::readNode(b.w.session, id),
              (ManuscriptFields{true, u"To do"_qs, u"Rain all day."_qs, {}}));
    EXPECT_TRUE(b.w.session.isModified());
    // The new node and its fields make one step together, so a single undo removes them both.
    EXPECT_EQ(b.w.session.history().count(), 1);

    // Alt+Enter works on the current card, which is the one just added in row 1.
    EXPECT_TRUE(b.withCardDialog(Qt::Key_Return, Qt::AltModifier, [](TfrmCard& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Edit Card"_qs);
        EXPECT_EQ(dialog.edTitle->text(), u"Interlude"_qs);
        EXPECT_EQ(dialog.memSynopsis->toPlainText(), u"Rain all day."_qs);
        dialog.edTitle->setText(u"The Calm"_qs);
        dialog.cboStatus->setCurrentIndex(dialog.cboStatus->findText(u"Revised"_qs));
        dialog.btnOK->click();
    }));
    EXPECT_EQ(b.node(id)->text(), u"The Calm"_qs);
    EXPECT_EQ(ManuscriptFieldFiles::readNode(b.w.session, id).status, u"Revised"_qs);
    // A changed title and a changed status from one dialog are again a single step, the second in
    // the history.
    EXPECT_EQ(b.w.session.history().count(), 2);
    // Cancelled, nothing changes.
    EXPECT_TRUE(b.withCardDialog(Qt::Key_Return, Qt::AltModifier, [](TfrmCard& dialog) {
        dialog.edTitle->setText(u"Never"_qs);
        dialog.reject();
    }));
    EXPECT_EQ(b.node(id)->text(), u"The Calm"_qs);
    // A cancelled dialog adds no step, although its title field had been changed.
    EXPECT_EQ(b.w.session.history().count(), 2);
    // Undo takes back the edit, then the new card.
    b.w.action("EditUndo1")->trigger();
    b.w.action("EditUndo1")->trigger();
    QCoreApplication::processEvents();
    // Book is selected again so that its cards are shown, whatever node the two undos left
    // current.
    b.select(1);
    EXPECT_EQ(b.titles(), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
}

TEST(Corkboard, ACardThatCannotBeWrittenIsReportedAndNothingChanges) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    b.pane->setCurrentRow(1);
    // A directory with the name of node 4's field file makes writing that file fail, without
    // depending on file permissions. Row 1, made current above, is that node's card.
    ASSERT_TRUE(QDir().mkpath(b.w.session.nodeFilePath(4, u".ini"_qs)));
    // Set before the dialog opens, because the error is reported while withCardDialog is still
    // running.
    b.w.prompter.expectMessage(ScriptedPrompter::Kind::Error, QString());
    EXPECT_TRUE(b.withCardDialog(Qt::Key_Return, Qt::AltModifier, [](TfrmCard& dialog) {
        dialog.cboStatus->setCurrentIndex(dialog.cboStatus->findText(u"Final"_qs));
        dialog.btnOK->click();
    }));
    EXPECT_TRUE(b.w.prompter.done()) << "the failure is reported";
    // The failed write leaves no undo step and no modified mark, so the document does not ask to
    // be saved for a change it never took.
    EXPECT_EQ(b.w.session.history().count(), 0);
    EXPECT_FALSE(b.w.session.isModified());
}

TEST(WordsColumn, ShowsThePagesAndBranchesWordsAndIsKeptForTheNextStart) {
    {
        // The inner scope destroys this window before the next one is built, so the second can
        // know of the column only from the stored settings.
        BoardWindow b;
        EXPECT_FALSE(b.view->hasSideText()) << "off at first";
        b.w.action("ViewWordsColumn")->trigger();
        ASSERT_TRUE(b.view->hasSideText());
        EXPECT_TRUE(b.w.action("ViewWordsColumn")->isChecked());
        QTest::qWait(50); // a count of the pages added may run
        // An ellipsis stands for a figure that is not known yet. Root's total needs the whole
        // tree, so the others can be read once it is there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !b.view->sideText(b.tree.indexFromItem(b.node(0))).contains(u"…"); },
            60000));
        const auto figure = [&b](int id) {
            return b.view->sideText(b.tree.indexFromItem(b.node(id)));
        };
        EXPECT_EQ(figure(4), u"4"_qs);
        // Chapter 1 has 2 words and its Scene 3. A node with children shows the sum of its branch,
        // marked with a sigma, where a leaf shows the plain number.
        EXPECT_EQ(figure(2), u"\u03a3 5"_qs) << "a node with children: its branch";
        EXPECT_EQ(figure(1), u"\u03a3 15"_qs);
        // Book's 15 with 6 for Cast and 7 for Mara make 28; Root's own page adds nothing.
        EXPECT_EQ(figure(0), u"\u03a3 28"_qs);
        // Typing counts again once the writer pauses.
        b.select(4);
        b.w.editor->setPlainText(u"one two three four five six seven eight nine ten"_qs);
        // The new count comes only after a pause in typing, so the figure is polled instead of
        // read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return figure(4) == u"10"_qs; }, 5000));
        // Chapter 2 went from 4 words to 10, so Book goes from 15 to 21: the branches above an
        // edited page follow it.
        EXPECT_EQ(figure(1), u"\u03a3 21"_qs);
    }
    BoardWindow next;
    EXPECT_TRUE(next.view->hasSideText()) << "kept in the settings";
    EXPECT_TRUE(next.w.action("ViewWordsColumn")->isChecked());
    next.w.action("ViewWordsColumn")->trigger();
    EXPECT_FALSE(next.view->hasSideText());
}

TEST(Corkboard, TheLabelFollowsTheBoardsTitleAndARightClickOffersWhatTheKeysDo) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    // The title is changed on the tree's item directly, without a command of the board, and the
    // label must still notice.
    b.node(1)->setText(u"Tom & Jerry"_qs);
    EXPECT_EQ(b.pane->boardLabel().text(), u"Ca&rds of \"Tom && Jerry\""_qs)
        << "the title's ampersand is no underlined letter";

    // The card menu, chosen on the first card: its cards.
    QStringList offered;
    // Queued before the right click, because the open menu keeps control until it is closed; the
    // callback finds it as the active popup.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            offered.append(item->text());
            if (item->text() == u"Show Its &Cards"_qs)
                chosen = item;
        }
        // The menu is closed by hand because triggering an action from code does not close it. The
        // action is triggered afterwards, so its command runs with the menu out of the way.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    const QPoint onFirst = b.board().visualRect(b.cards().index(0)).center();
    // The event carries the point twice, in the viewport's coordinates to find the card and in
    // screen coordinates to place the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, onFirst,
                            b.board().viewport()->mapToGlobal(onFirst));
    QCoreApplication::sendEvent(b.board().viewport(), &click);
    QCoreApplication::processEvents();
    EXPECT_EQ(offered, (QStringList{"&Open Page", "&Edit Card...", "&New Card...",
                                    "Show Its &Cards", "Show the Cards &Above"}));
    // The click was on Chapter 1, node 2, so the command has gone down to its cards.
    EXPECT_EQ(b.cards().board(), 2);
    EXPECT_EQ(b.titles(), (QStringList{"Scene"}));
}

TEST(Corkboard, EveryControlOfTheBoardAndTheCardDialogHasALetterAndAName) {
    BoardWindow b;
    b.select(1);
    b.showBoard();
    b.pane->setCurrentRow(0);
    QCoreApplication::processEvents();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the controls at fault.
    EXPECT_EQ(KeyboardReach::walk(b.pane).problems(), QStringList());
    EXPECT_EQ(KeyboardReach::unnamedControls(b.pane), QStringList());
    EXPECT_EQ(b.pane->boardLabel().buddy(), &b.board()) << "its letter leads to the cards";

    // Built directly and shown without its own event loop, so the test keeps control and can walk
    // through the open dialog.
    TfrmCard dialog(TfrmCard::Use::Edit, b.cards().cardAt(0), b.cards().statuses(),
                    b.w.window.get());
    dialog.show();
    EXPECT_EQ(KeyboardReach::walk(&dialog).problems(), QStringList());
    EXPECT_EQ(KeyboardReach::unnamedControls(&dialog), QStringList());
}
