/*
 * Drives a tree pane with keys, clicks, drops and direct calls, and checks the tree, the
 * selection, the page files and the undo steps that result. PaneFixture joins a session, a view
 * and the pane; the view's clicked signal, which normally loads pages, only notes the node and
 * makes it the session's current one. Tests write trees as text such as "A(A1,A2),B" and compare
 * the same notation afterwards. Prompts are scripted, so each expected question is queued before
 * the command that asks it. Where only later page switches matter, a test empties the recorded
 * calls after its first selection.
 */
#include "document/widgets/TreePane.h"
#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/widgets/THETreeView.h"
#include "formats/RtfFile.h"
#include "shell/widgets/CommandTable.h"

#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TreeShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A tree pane over a session whose pages count as loaded; the window's steps are recorded.
struct PaneFixture {
    // The order of the members matters: the session holds on to the prompter and the host, and the
    // pane works on the session and the view. Declared last, the pane is destroyed first, while
    // everything it uses still exists.
    ScriptedPrompter prompter;
    RecordingHost host;
    DocumentSession session{prompter, host};
    THETreeView view;
    QStringList calls;
    std::unique_ptr<TreePane> pane;

    explicit PaneFixture(const QString& shape) {
        session.setWorkDir(TestEnvironment::freshDir(QStringLiteral("pane")));
        build(shape);
        session.textPage().setPlainText(QStringLiteral("shown page"));
        // Only a change that leaves the page empty is recorded, so setting some text in a test
        // adds nothing to the calls.
        QObject::connect(&session.textPage(), &QTextDocument::contentsChanged, [this] {
            if (session.textPage().isEmpty())
                calls.append(QStringLiteral("clear"));
        });
        // The view's click loads a node's pages; here it only records which node is loaded.
        QObject::connect(&view, &QAbstractItemView::clicked, [this](const QModelIndex& index) {
            // An invalid index gives a null item. That is recorded as "switch none" and leaves the
            // session's current node alone, so a test can tell whether the pane itself reset it.
            QStandardItem* node = session.tree().itemFromIndex(index);
            calls.append(u"switch " + (node ? node->text() : QStringLiteral("none")));
            if (node)
                session.setCurrentNodeId(NodeTreeModel::nodeId(node));
        });
        pane = std::make_unique<TreePane>(session, &view);
        // The view needs a size and has to be shown so that its rows have rectangles that clicks
        // and drops can aim at.
        view.resize(300, 400);
        view.show();
    }

    // Ids are given in tree order from 0: in "A(A1,A2),B", A is 0, A1 is 1, A2 is 2 and B is 3.
    // The tests that read page files by number depend on this.
    void build(const QString& shape) { TreeShape::build(session.tree(), shape); }

    // The first node in the walk with exactly this caption, upper and lower case told apart, or
    // null. Tests look nodes up again by caption after each change instead of keeping pointers to
    // them.
    QStandardItem* node(const char* caption) {
        QStandardItem* found = nullptr;
        session.tree().forEachNode([&](QStandardItem* item) {
            if (!found && item->text() == QString::fromUtf8(caption))
                found = item;
        });
        return found;
    }
    QString shape() { return TreeShape::describe(session.tree().invisibleRootItem()); }
    // The text of the node's page file; "(none)" without one.
    QString writtenPage(int nodeId) {
        QTextDocument page;
        // The page is read back from the file in the work directory, not from the session, so this
        // shows what was really saved.
        if (!RtfFile::load(session.nodeFilePath(nodeId, QStringLiteral(".rtf")), page))
            return QStringLiteral("(none)");
        return page.toPlainText();
    }
    QString selected() {
        // With several nodes selected this is the current one, whose pages are shown; the whole
        // selection comes from selectedNodes().
        QStandardItem* item = view.selectedNode();
        return item ? item->text() : QStringLiteral("none");
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
};

} // namespace

TEST(TreePane, SetsTheViewUpAsTheTreePane) {
    PaneFixture f(QStringLiteral("Root"));
    EXPECT_EQ(f.view.model(), &f.session.tree());
    EXPECT_EQ(f.view.indentation(), 35);
    EXPECT_EQ(f.view.font().pixelSize(), 13);
    EXPECT_EQ(f.view.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.view.printOutTitle(), QStringLiteral("Browser"));
    EXPECT_EQ(f.view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(f.view.selectionMode(), QAbstractItemView::ExtendedSelection);
    // A bare view still selects one node, so it is the pane that turns on the extended mode.
    EXPECT_EQ(THETreeView().selectionMode(), QAbstractItemView::SingleSelection)
        << "other trees, such as the article picker's, select one node";
    for (const QString& name : TreePane::commandNames())
        EXPECT_TRUE(f.pane->handler(name)) << name.toStdString();
    // A name outside the pane's own commands gives an empty handler.
    EXPECT_FALSE(f.pane->handler(QStringLiteral("FileSave")));
}

TEST(TreePane, IdsAfterDeletesAndNoLeftoverPage) {
    PaneFixture f(QStringLiteral("n0,n1,n2"));
    // Id 5 leaves a gap after 0, 1 and 2. The next node gets 6, one more than the highest id in
    // use, and neither the free 3 nor the node count 4.
    f.session.tree().addNode(nullptr, QStringLiteral("n5"), 5);
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("six"));
    // Without a selection the new node goes to the top level.
    f.view.selectNode(nullptr);
    f.pane->addNode();
    ASSERT_NE(f.node("six"), nullptr);
    EXPECT_EQ(NodeTreeModel::nodeId(f.node("six")), 6);

    // Node 6 had a text page; after deleting it the next node gets 6 without that page.
    QFile page(f.session.nodeFilePath(6, QStringLiteral(".rtf")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("old");
    page.close();
    f.view.selectNode(f.node("six"));
    f.prompter.expectConfirm(QStringLiteral("Are you sure you wish to delete this node?"), true);
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.shape(), QStringLiteral("n0,n1,n2,n5"));
    EXPECT_EQ(f.selected(), QStringLiteral("n5"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("again"));
    f.view.selectNode(nullptr);
    f.pane->addNode();
    // With node 6 deleted the highest id is 5 again, so 6 is given out a second time. A page file
    // left from the first node 6 would then show up as the text of the new one.
    EXPECT_EQ(NodeTreeModel::nodeId(f.node("again")), 6);
    EXPECT_FALSE(QFile::exists(page.fileName()));
}

TEST(TreePane, AddWritesTheShownPageOfTheSelectedNodeFirst) {
    PaneFixture f(QStringLiteral("Plot"));
    f.view.selectNode(f.node("Plot"));
    // Plot has id 0, which the session already counts as current, so selecting it records no
    // switch. The text set here is what the add has to write to the page file of node 0.
    f.session.textPage().setPlainText(QStringLiteral("unchanged text"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Scene"));
    f.pane->addNode();
    EXPECT_EQ(f.shape(), QStringLiteral("Plot(Scene)"));
    EXPECT_TRUE(f.calls.isEmpty()) << "the page shown stays";
    EXPECT_EQ(f.writtenPage(0), QStringLiteral("unchanged text"));
    EXPECT_EQ(f.selected(), QStringLiteral("Plot")) << "the selection does not move";
}

// After a delete the selection goes to the node above in tree order, which is A2 for B in
// "A(A1,A2),B". With nothing above, it goes to the node that is now first, and in an empty tree to
// none. The question counts all descendants and has its own wording for none, for one and for
// several.
TEST(TreePane, DeletingTheFirstOrOnlyNode) {
    struct Case {
        const char* shape;
        const char* victim;
        const char* selectedAfter;
        const char* shapeAfter;
        const char* question;
    };
    const Case cases[] = {
        {"First(F1),Second,Third", "First", "Second", "Second,Third",
         "Are you sure you wish to delete this node? The node below it goes too."},
        {"Only(Child,Other)", "Only", "none", "",
         "Are you sure you wish to delete this node? The 2 nodes below it go too."},
        {"A(A1,A2),B", "B", "A2", "A(A1,A2)", "Are you sure you wish to delete this node?"},
    };
    for (const Case& c : cases) {
        PaneFixture f(QString::fromUtf8(c.shape));
        f.view.selectNode(f.node(c.victim));
        f.calls.clear(); // selecting loaded the victim's pages
        f.prompter.expectConfirm(QString::fromUtf8(c.question), true);
        f.pane->deleteNode();
        EXPECT_EQ(f.shape(), QString::fromUtf8(c.shapeAfter)) << c.shape;
        EXPECT_EQ(f.selected(), QString::fromUtf8(c.selectedAfter)) << c.shape;
        // The page is emptied before the next node is loaded; the other way round, the clear would
        // wipe the text just loaded. Deleting the only node still sends the click, with an index
        // that belongs to no node, hence "switch none".
        EXPECT_EQ(f.calls, QStringList({"clear", u"switch " + QString::fromUtf8(c.selectedAfter)}))
            << c.shape;
        EXPECT_TRUE(f.session.isModified());
        if (f.session.tree().rowCount() == 0) {
            // The fixture's click handler does nothing to the session for a null node, so this
            // value has to come from the delete itself.
            EXPECT_EQ(f.session.currentNodeId(), DocumentSession::kNoCurrentNode)
                << "the pages belong to no node any more";
        }
    }
}

TEST(TreePane, RenameAndSortThroughThePane) {
    PaneFixture f(QStringLiteral("Notes(beta,Alpha,alpha,Beta)"));
    f.view.selectNode(f.node("Notes"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("notes"));
    f.pane->renameNode();
    // A change of case alone counts as a new name.
    EXPECT_EQ(f.session.tree().item(0)->text(), QStringLiteral("notes"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("notes"));
    // The first rename marked the session as modified. The mark is taken off so that the check
    // below sees only the second rename.
    f.session.setModified(false);
    f.pane->renameNode();
    EXPECT_FALSE(f.session.isModified()) << "the same text changes nothing";
    f.view.expandAll();
    f.view.selectNode(f.node("Beta"));
    f.view.selectNode(f.node("notes"));
    f.pane->sortNode();
    // Case decides only between equal names, and lower case goes first. Alpha stood before alpha
    // in the input, so a sort that merely ignored case and kept ties in place would have left them
    // that way round.
    EXPECT_EQ(f.shape(), QStringLiteral("notes(alpha,Alpha,beta,Beta)"));
    EXPECT_EQ(f.selected(), QStringLiteral("notes"));
    EXPECT_TRUE(f.view.isNodeExpanded(f.node("notes"))) << "sorting keeps the branch open";
}

TEST(TreePane, ChangeIconOffersTheCurrentIcon) {
    PaneFixture f(QStringLiteral("Node"));
    NodeTreeModel::setIconIndex(f.node("Node"), 9);
    int offered = -1;
    // The hook takes the place of the icon dialog: it is given the node's current icon and returns
    // the chosen one. The -1 in offered stays as long as the hook has not been called.
    f.pane->chooseIcon = [&](int current) {
        offered = current;
        return std::optional<int>(98);
    };
    f.pane->changeIcon();
    EXPECT_EQ(offered, -1) << "no selection, no chooser";
    f.view.selectNode(f.node("Node"));
    f.pane->changeIcon();
    EXPECT_EQ(offered, 9);
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("Node")), 98);
}

TEST(TreePane, MovesAcrossLevelsKeepTheNodeSelectedAndOpenTheNewParent) {
    PaneFixture f(QStringLiteral("A(A1,A2),B(B1)"));
    f.view.expand(f.session.tree().indexFromItem(f.node("A")));
    // Ctrl+Up on A's first child puts it in front of A.
    f.view.selectNode(f.node("A1"));
    EXPECT_EQ(f.calls, QStringList{"switch A1"}) << "a selection shows the node's pages";
    f.calls.clear();
    f.key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f.shape(), QStringLiteral("A1,A(A2),B(B1)"));
    EXPECT_EQ(f.selected(), QStringLiteral("A1"));
    // Ctrl+Down from A1: the node below (A, collapsed or not) is at the top level.
    f.key(Qt::Key_Down, Qt::ControlModifier);
    // The node below A1 is A, so A1 goes to the end of A's level. That takes it past B as well,
    // not just behind A.
    EXPECT_EQ(f.shape(), QStringLiteral("A(A2),B(B1),A1"));
    // Moving B1's sibling-to-be up into the open branch B: in front of B1.
    f.view.expand(f.session.tree().indexFromItem(f.node("B")));
    // With B open, the node shown above A1 is B1, so A1 takes B1's place inside B.
    f.key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f.shape(), QStringLiteral("A(A2),B(A1,B1)"));
    EXPECT_TRUE(f.view.isNodeExpanded(f.node("B")));
    EXPECT_EQ(f.selected(), QStringLiteral("A1"));
    EXPECT_TRUE(f.session.isModified());
    EXPECT_TRUE(f.calls.isEmpty()) << "moves switch no pages";
}

TEST(TreePane, UpAndDownWalkTheTreeOrderAndClearTheSelectionAtTheEnds) {
    PaneFixture f(QStringLiteral("A(A1(A1a)),B"));
    // Selecting a node whose pages are already loaded sends no click. Making A current first keeps
    // "switch A" out of the calls, so the list below starts with A1.
    f.session.setCurrentNodeId(NodeTreeModel::nodeId(f.node("A")));
    f.view.selectNode(f.node("A"));
    // Down goes into collapsed branches too.
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.selected(), QStringLiteral("A1a"));
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.selected(), QStringLiteral("B"));
    EXPECT_EQ(f.calls, QStringList({"switch A1", "switch A1a", "switch B"}));
    // Down on the last node clears the selection; the pages of B stay loaded.
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.selected(), QStringLiteral("none"));
    EXPECT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("B")));
    EXPECT_EQ(f.calls.size(), 3);
    // Without a selection, Up does nothing.
    f.key(Qt::Key_Up);
    EXPECT_EQ(f.selected(), QStringLiteral("none"));
    // Up on the first node clears the selection too.
    f.view.selectNode(f.node("A"));
    f.key(Qt::Key_Up);
    EXPECT_EQ(f.selected(), QStringLiteral("none"));
    EXPECT_EQ(f.calls, QStringList({"switch A1", "switch A1a", "switch B", "switch A"}));
}

TEST(TreePane, AltArrowsFollowWhatIsShownAndOtherKeysFoldTheTree) {
    PaneFixture f(QStringLiteral("A(A1(A1a)),B"));
    f.view.selectNode(f.node("A"));
    // A plain Down would enter the collapsed branch and reach A1; with Alt only the rows on screen
    // count.
    f.key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f.selected(), QStringLiteral("B")) << "A is collapsed";
    f.key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(f.selected(), QStringLiteral("A"));

    f.key(Qt::Key_Right);
    EXPECT_TRUE(f.view.isNodeExpanded(f.node("A")));
    EXPECT_FALSE(f.view.isNodeExpanded(f.node("A1"))) << "one level only";
    f.key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(f.view.isNodeExpanded(f.node("A1")));
    f.key(Qt::Key_Left);
    EXPECT_FALSE(f.view.isNodeExpanded(f.node("A")));
    EXPECT_FALSE(f.view.isNodeExpanded(f.node("A1"))) << "descendants collapse too";
    // The branch is opened fully again first, as Minus on a closed tree would prove nothing.
    f.key(Qt::Key_Asterisk, Qt::KeypadModifier);
    f.key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(f.view.isNodeExpanded(f.node("A1")));

    // Keys without a meaning in the pane are consumed and change nothing.
    f.key(Qt::Key_B);
    f.key(Qt::Key_End);
    EXPECT_EQ(f.selected(), QStringLiteral("A"));
}

TEST(TreePane, KeysThatStandForCommandsRunThemThroughTheWindow) {
    PaneFixture f(QStringLiteral("A,B"));
    QStringList run;
    QWidget window;
    CommandTable table(&window);
    // The handlers only note their names. If the pane also carried out a command itself, the tree
    // would change, which the last check would catch.
    for (const char* name : {"TreeMoveUp", "TreeMoveDown", "TreeDeleteNode"})
        table.setHandler(QString::fromLatin1(name), [&run, name] { run.append(name); });
    THETreeView view;
    // This second pane shares the session but is given the command table. The fixture's pane has
    // none and carries its keys out directly.
    TreePane pane(f.session, &view, &table);
    view.selectNode(f.node("B"));
    QTest::keyClick(&view, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(run, QStringList({"TreeMoveUp", "TreeMoveDown", "TreeDeleteNode"}));
    EXPECT_EQ(f.shape(), QStringLiteral("A,B"));
}

TEST(TreePane, DragAndDropMovesTheSelectedNodeAfterWritingItsPage) {
    PaneFixture f(QStringLiteral("A(A1,A2),B"));
    f.view.expandAll();
    f.view.selectNode(f.node("B"));
    f.calls.clear(); // selecting loaded B's pages
    // The drag is put together from events, since a real one would run its own event loop. They go
    // to the viewport, where an item view takes its drops, with the enter event sent ahead of the
    // drop.
    const auto dropAt = [&](const QPoint& pos) {
        const std::unique_ptr<QMimeData> data(
            f.session.tree().mimeData({f.session.tree().indexFromItem(f.view.selectedNode())}));
        QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.view.viewport(), &enter);
        QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.view.viewport(), &drop);
    };
    // Worked out anew for each drop, because every move shifts the rows.
    const auto rect = [&](const char* caption) {
        return f.view.visualRect(f.session.tree().indexFromItem(f.node(caption)));
    };
    // Onto A1's caption: B becomes A1's last child.
    dropAt(rect("A1").center());
    EXPECT_EQ(f.shape(), QStringLiteral("A(A1(B),A2)"));
    EXPECT_TRUE(f.calls.isEmpty()) << "the moved node's pages stay loaded";
    // B is node 3. The text on screen was never saved before, so its file exists only because the
    // drop wrote it.
    EXPECT_EQ(f.writtenPage(3), QStringLiteral("shown page"));
    EXPECT_EQ(f.selected(), QStringLiteral("B"));
    EXPECT_TRUE(f.session.isModified());
    // Onto the indent area left of A2: in front of A2.
    dropAt(QPoint(rect("A2").left() - 8, rect("A2").center().y()));
    EXPECT_EQ(f.shape(), QStringLiteral("A(A1,B,A2)"));
    // Below every node: the end of the top level.
    dropAt(QPoint(rect("A2").center().x(), rect("A2").bottom() + 60));
    EXPECT_EQ(f.shape(), QStringLiteral("A(A1,A2),B"));
    // A node never lands in its own subtree.
    f.view.selectNode(f.node("A"));
    dropAt(rect("A2").center());
    EXPECT_EQ(f.shape(), QStringLiteral("A(A1,A2),B"));
}

// Find Next goes from match to match and stays open; no match is said, not passed over.
TEST(TreePane, FindNextGoesFromMatchToMatchAndSaysWhenNothingMatches) {
    PaneFixture f(QStringLiteral("Plot(Scene one,Scene two),Cast(scene notes)"));
    // The call returns with the dialog open, so the test can go on and work its controls.
    f.pane->findNode();
    QDialog* dialog = f.pane->findDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("dlgFind"));
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("edtFindText"));
    auto* matchCase = dialog->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"));
    auto* findNext = dialog->findChild<QPushButton*>(QStringLiteral("btnFindNext"));
    ASSERT_TRUE(text && matchCase && findNext);
    text->setText(QStringLiteral("SCENE"));
    QStringList found;
    // Four clicks on three matches show that the search starts over from the top. Plot and Cast do
    // not match and are skipped.
    for (int i = 0; i < 4; ++i) {
        findNext->click();
        found.append(f.selected());
    }
    EXPECT_EQ(found, QStringList({"Scene one", "Scene two", "scene notes", "Scene one"}));
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for the next Find Next";

    matchCase->setChecked(true);
    text->setText(QStringLiteral("scene"));
    // The search goes on from Scene one. Scene two no longer matches with its capital S, so the
    // next hit is scene notes.
    findNext->click();
    EXPECT_EQ(f.selected(), QStringLiteral("scene notes"));

    f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             QStringLiteral("No article's name contains \"absent\"."));
    text->setText(QStringLiteral("absent"));
    findNext->click();
    EXPECT_EQ(f.selected(), QStringLiteral("scene notes")) << "nothing found, nothing moves";
    // Six clicks make five switches, as the search for "absent" loads nothing.
    EXPECT_EQ(f.calls, QStringList({"switch Scene one", "switch Scene two", "switch scene notes",
                                    "switch Scene one", "switch scene notes"}));
    dialog->close();
}

// A node added under a closed branch is shown: the branch opens, the selection stays.
TEST(TreePane, AddingUnderAClosedNodeOpensIt) {
    PaneFixture f(QStringLiteral("Plot(Scene)"));
    f.view.selectNode(f.node("Plot"));
    // If the branch were open already, the check after the add would show nothing.
    ASSERT_FALSE(f.view.isNodeExpanded(f.node("Plot")));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Another"));
    f.pane->addNode();
    EXPECT_TRUE(f.view.isNodeExpanded(f.node("Plot")));
    EXPECT_EQ(f.selected(), QStringLiteral("Plot"));
}

namespace {

void clickNode(PaneFixture& f, const char* caption, Qt::KeyboardModifiers modifiers = {}) {
    // The node has to be on screen: one in a collapsed branch has an empty rectangle, and the
    // click would miss it.
    const QRect rect = f.view.visualRect(f.session.tree().indexFromItem(f.node(caption)));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, modifiers, rect.center());
}

} // namespace

// Ctrl and Shift with a click or the arrows select several nodes; the current one is shown.
TEST(TreePane, CtrlAndShiftSelectSeveralNodesAndTheCurrentOneIsShown) {
    PaneFixture f(QStringLiteral("C1,C2(s1,s2),C3,C4,C5"));
    clickNode(f, "C1");
    clickNode(f, "C3", Qt::ControlModifier);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C1,C3"));
    EXPECT_EQ(f.selected(), QStringLiteral("C3")) << "the node clicked last is the current one";
    EXPECT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("C3")));
    // Shift takes in the nodes shown from the anchor on, a collapsed branch's children not.
    clickNode(f, "C5", Qt::ShiftModifier);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C1,C3,C4,C5"));
    EXPECT_EQ(f.selected(), QStringLiteral("C5"));
    // Ctrl with a click on a selected node that is not shown takes it out; the node shown stays.
    f.calls.clear();
    clickNode(f, "C4", Qt::ControlModifier);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C1,C3,C5"));
    EXPECT_EQ(f.selected(), QStringLiteral("C5")) << "the node shown stays the current one";
    // Qt makes a row clicked with Ctrl the current one even when the click deselects it. The view
    // has to keep the current index on C5, or it would point at a node that is no longer selected.
    EXPECT_EQ(f.view.currentIndex(), f.session.tree().indexFromItem(f.node("C5")));
    EXPECT_FALSE(f.calls.contains(QStringLiteral("switch C1")));
    EXPECT_FALSE(f.calls.contains(QStringLiteral("switch C3")));

    // A plain click selects one node again; Shift with the arrows extends over the nodes shown.
    clickNode(f, "C2");
    // The range grows from the anchor C2. As C2 is collapsed, the next row is C3 and not s1.
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C2,C3,C4"));
    EXPECT_EQ(f.selected(), QStringLiteral("C4"));
    EXPECT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("C4")));
    // Going back up shrinks the range towards the anchor and makes C3 current, which is why the
    // plain Down below lands on C4.
    f.key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C2,C3"));
    // A plain arrow goes back to one node.
    f.key(Qt::Key_Down);
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C4"));
}

// Three chapters move, change icon and go together, each one step that Undo takes back.
TEST(TreePane, SeveralSelectedNodesMoveDeleteAndChangeIconTogether) {
    PaneFixture f(QStringLiteral("C1,C2,C3(s1),C4,C5"));
    // The second argument names the current node. It has to stay C3 through the moves, although it
    // is neither the first nor the last of the run.
    f.view.selectNodes({f.node("C2"), f.node("C3"), f.node("C4")}, f.node("C3"));
    f.calls.clear();
    f.key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f.shape(), QStringLiteral("C2,C3(s1),C4,C1,C5"));
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C2,C3,C4"));
    EXPECT_EQ(f.selected(), QStringLiteral("C3"));
    f.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(f.shape(), QStringLiteral("C2,C3(s1),C4,C1,C5")) << "no node above the run";
    f.key(Qt::Key_Down, Qt::ControlModifier);
    // The node below the run is C1 at the top level, so the run goes to the end of that level,
    // past C5 too.
    EXPECT_EQ(f.shape(), QStringLiteral("C1,C5,C2,C3(s1),C4"));
    EXPECT_TRUE(f.calls.isEmpty()) << "moves switch no pages";

    f.pane->chooseIcon = [](int) { return std::optional<int>(61); };
    f.pane->changeIcon();
    for (const char* name : {"C2", "C3", "C4"})
        EXPECT_EQ(NodeTreeModel::iconIndex(f.node(name)), 61) << name;
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("C5")), 0);

    // The four nodes are C2, C3, C4 and s1, which goes with its parent C3.
    f.prompter.expectConfirm(
        QStringLiteral("Are you sure you wish to delete these 3 branches (4 nodes in all)?"), true);
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.shape(), QStringLiteral("C1,C5"));
    EXPECT_EQ(f.selected(), QStringLiteral("C5"));
    EXPECT_EQ(f.calls, QStringList({"clear", "switch C5"}));

    StructureHistory& history = f.session.history();
    // The steps are the move up, the move down, the icons and the delete. Ctrl+Right changed
    // nothing and so must leave no step behind.
    EXPECT_EQ(history.count(), 4);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(f.shape(), QStringLiteral("C1,C5,C2,C3(s1),C4"));
    // Undoing the delete brings the nodes back with the icon they had when deleted; the older icon
    // returns only with the next undo.
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("C3")), 61);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("C3")), 0);
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(f.shape(), QStringLiteral("C1,C2,C3(s1),C4,C5"));
}

TEST(TreePane, DraggingSeveralSelectedNodesMovesThemAll) {
    PaneFixture f(QStringLiteral("A(A1,A2),B,C"));
    f.view.expandAll();
    // C is listed first on purpose: the drop has to put the nodes under B in tree order, A1 before
    // C, whatever the order of selection.
    f.view.selectNodes({f.node("C"), f.node("A1")}, f.node("C"));
    const std::unique_ptr<QMimeData> data(
        f.session.tree().mimeData(f.view.selectionModel()->selectedRows()));
    const QPoint pos = f.view.visualRect(f.session.tree().indexFromItem(f.node("B"))).center();
    QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(f.view.viewport(), &enter);
    QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(f.view.viewport(), &drop);
    EXPECT_EQ(f.shape(), QStringLiteral("A(A2),B(A1,C)"));
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("A1,C"));
    EXPECT_EQ(f.selected(), QStringLiteral("C"));
    // Ids run A 0, A1 1, A2 2, B 3, C 4. C is the current node, so the text on screen belongs to
    // file 4.
    EXPECT_EQ(f.writtenPage(4), QStringLiteral("shown page")) << "the shown page of C";
    EXPECT_EQ(f.session.history().count(), 1);
}

// With several nodes selected, the commands of one node act on the current one.
TEST(TreePane, CommandsOfOneNodeActOnTheCurrentNodeOfSeveral) {
    PaneFixture f(QStringLiteral("A,B(b2,b1),C"));
    f.view.selectNodes({f.node("A"), f.node("B"), f.node("C")}, f.node("B"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Beta"));
    f.pane->renameNode();
    EXPECT_EQ(f.shape(), QStringLiteral("A,Beta(b2,b1),C"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("b3"));
    // The new node goes in as B's last child, after b1, and the sort then has three names to put
    // in order.
    f.pane->addNode();
    f.pane->sortNode();
    EXPECT_EQ(f.shape(), QStringLiteral("A,Beta(b1,b2,b3),C"));
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("A,Beta,C"));
    EXPECT_EQ(f.selected(), QStringLiteral("Beta"));
}

// A drag of several nodes begun on one that is not shown: the shown page goes to its own node's
// file, never to the node pressed, and the shown node stays the current one.
TEST(TreePane, ADragBegunOnAnotherSelectedNodeKeepsTheShownPageWithItsNode) {
    PaneFixture f(QStringLiteral("C1,C2,C3,C4"));
    const auto rect = [&](const char* caption) {
        return f.view.visualRect(f.session.tree().indexFromItem(f.node(caption)));
    };
    clickNode(f, "C2");
    clickNode(f, "C4", Qt::ControlModifier); // shows C4
    ASSERT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("C4")));
    // Set after C4 was loaded, so the text found in a page file tells whose page was written
    // there.
    f.session.textPage().setPlainText(QStringLiteral("page of C4"));
    // The press that starts the drag, on C2; the drag never releases the button on the view.
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, rect("C2").center());
    // Pressing on a node that is already selected changes neither the selection nor the node
    // shown; only the release of a plain click does. A drag therefore starts with C4 still
    // current.
    EXPECT_EQ(f.selected(), QStringLiteral("C4"));
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C2,C4"));
    const std::unique_ptr<QMimeData> data(
        f.session.tree().mimeData(f.view.selectionModel()->selectedRows()));
    const QPoint pos = rect("C1").center();
    QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(f.view.viewport(), &enter);
    QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(f.view.viewport(), &drop);
    EXPECT_EQ(f.shape(), QStringLiteral("C1(C2,C4),C3"));
    EXPECT_EQ(f.writtenPage(3), QStringLiteral("page of C4"));
    // C2 is node 1 and C4 is node 3. Had the press made C2 current without loading it, the text of
    // C4 would now be in file 1.
    EXPECT_EQ(f.writtenPage(1), QStringLiteral("(none)")) << "C2's page is not overwritten";
    EXPECT_EQ(f.selected(), QStringLiteral("C4"));
    EXPECT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("C4")));
    // A plain click (press and release) on one of them picks it alone and shows it.
    clickNode(f, "C2");
    EXPECT_EQ(TreeShape::captions(f.view.selectedNodes()), QStringLiteral("C2"));
    EXPECT_EQ(f.session.currentNodeId(), NodeTreeModel::nodeId(f.node("C2")));
}
