// The outline dock as a person uses it: rows dropped on the view and moved with keys move their
// nodes, the filters offer what the rows hold, a node without children shows its siblings, and
// Enter or a double-click asks for the node's page.
#include "../../document/DocumentTestSupport.h"
#include "../../shell/widgets/ShellTestWindow.h"

#include "manuscript/ManuscriptFields.h"
#include "manuscript/OutlineModel.h"
#include "manuscript/PageTextIndex.h"
#include "manuscript/widgets/OutlinePane.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Root > Book (1) > Chapter 1 (2) > Scene (3); Book > Chapter 2 (4), Chapter 3 (5).
struct OutlinePaneFixture : OpenDocumentFixture {
    PageTextIndex index{session};
    std::unique_ptr<OutlinePane> pane;

    OutlinePaneFixture() {
        NodeTreeModel& tree = session.tree();
        QStandardItem* book = tree.addNode(tree.item(0), QStringLiteral("Book"), 1);
        QStandardItem* one = tree.addNode(book, QStringLiteral("Chapter 1"), 2);
        tree.addNode(one, QStringLiteral("Scene"), 3);
        tree.addNode(book, QStringLiteral("Chapter 2"), 4);
        tree.addNode(book, QStringLiteral("Chapter 3"), 5);
        const ManuscriptFields fields[] = {
            {true, QStringLiteral("Final"), {}, QStringLiteral("Ann")},
            {true, QStringLiteral("To do"), {}, {}},
            {true, QStringLiteral("Abandoned"), {}, QStringLiteral("Zed")},
            {true, QStringLiteral("First draft"), {}, QStringLiteral("Ann")}};
        for (int id = 2; id <= 5; ++id)
            EXPECT_TRUE(ManuscriptFieldFiles::writeNode(session, id, fields[id - 2]));
        session.history().clear();
        session.setModified(false);
        pane = std::make_unique<OutlinePane>(session, index);
        pane->resize(700, 400);
        pane->show();
        pane->followNode(1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }

    QTreeView& view() { return pane->view(); }
    // The titles as the view shows them, top to bottom.
    QStringList shownTitles() {
        QStringList titles;
        const QAbstractItemModel* shown = view().model();
        for (int row = 0; row < shown->rowCount(); ++row)
            titles << shown->index(row, OutlineModel::Title).data(Qt::EditRole).toString();
        return titles;
    }
    QStringList childTitles(int id) {
        QStringList titles;
        const QStandardItem* item = session.tree().findById(id);
        for (int row = 0; row < item->rowCount(); ++row)
            titles << NodeTreeModel::caption(item->child(row));
        return titles;
    }
    QModelIndex shownRow(const QString& title, int column = OutlineModel::Title) {
        const int row = static_cast<int>(shownTitles().indexOf(title));
        return row < 0 ? QModelIndex() : view().model()->index(row, column);
    }
    // Drops the row of `title` on the view at the top quarter of the row of `onto` (in front of
    // it), or below every row when `onto` is empty, the way a mouse drag ends.
    void dropRow(const QString& title, const QString& onto, bool acceptable = true) {
        std::unique_ptr<QMimeData> data(view().model()->mimeData({shownRow(title)}));
        ASSERT_NE(data, nullptr);
        QPoint at(20, view().viewport()->height() - 5);
        if (!onto.isEmpty()) {
            const QRect rect = view().visualRect(shownRow(onto));
            at = QPoint(rect.left() + 20, rect.top() + 1);
        }
        // The application sends the moves and the drop to the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view().viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view().viewport(), &move);
        EXPECT_EQ(move.isAccepted(), acceptable) << "the view shows whether it takes the drop";
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view().viewport(), &drop);
        QCoreApplication::processEvents();
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        view().setFocus();
        QTest::keyClick(&view(), key, modifiers);
        QCoreApplication::processEvents();
    }
};

} // namespace

// A row dropped in front of another moves its node there in the tree, as one undo step; the
// view sorted by status shows the tree's order again with the moved row current.
TEST(OutlinePane, ARowDroppedOnTheViewMovesItsNode) {
    OutlinePaneFixture d;
    d.view().sortByColumn(OutlineModel::Status, Qt::AscendingOrder);
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3", "Scene"}));
    d.dropRow(QStringLiteral("Chapter 3"), QStringLiteral("Chapter 1"));
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 3", "Chapter 1", "Chapter 2"}));
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 3", "Chapter 1", "Scene", "Chapter 2"}));
    EXPECT_EQ(d.view().currentIndex().data(Qt::EditRole).toString(), QStringLiteral("Chapter 3"));
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_TRUE(d.session.isModified());
    // Below every row: behind the last node of the branch's first level.
    d.dropRow(QStringLiteral("Chapter 3"), QString());
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    // Into its own branch: nothing moves.
    d.dropRow(QStringLiteral("Chapter 1"), QStringLiteral("Scene"), false);
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(d.session.history().count(), 2);
    ASSERT_TRUE(d.session.history().undo());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 3", "Chapter 1", "Chapter 2"}));
}

// Ctrl+Up and Ctrl+Down move the current row's node among its siblings, one undo step each,
// and the row stays current; at the end of its level nothing happens.
TEST(OutlinePane, CtrlUpAndDownMoveTheNodeByKeys) {
    OutlinePaneFixture d;
    d.view().setCurrentIndex(d.shownRow(QStringLiteral("Chapter 2"), OutlineModel::Status));
    d.pressKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    EXPECT_EQ(d.view().currentIndex(),
              d.shownRow(QStringLiteral("Chapter 2"), OutlineModel::Status));
    d.pressKey(Qt::Key_Up, Qt::ControlModifier); // the first of its level already
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 2", "Chapter 1", "Chapter 3"}));
    d.pressKey(Qt::Key_Down, Qt::ControlModifier);
    d.pressKey(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 1", "Chapter 3", "Chapter 2"}));
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 1", "Scene", "Chapter 3", "Chapter 2"}));
    EXPECT_EQ(d.session.history().count(), 3);
    // A scene moves only among the scenes of its chapter.
    d.view().setCurrentIndex(d.shownRow(QStringLiteral("Scene")));
    d.pressKey(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(d.childTitles(2), (QStringList{"Scene"}));
    EXPECT_EQ(d.session.history().count(), 3);
}

// The filters offer the statuses and POVs the rows hold beside the document's list and the
// cast, once they are opened or reached with the keyboard; a choice shows only its rows.
TEST(OutlinePane, FiltersOfferWhatTheRowsHold) {
    OutlinePaneFixture d;
    QComboBox& status = d.pane->statusFilter();
    QComboBox& pov = d.pane->povFilter();
    pov.setFocus();
    QCoreApplication::processEvents();
    ASSERT_GE(pov.findText(QStringLiteral("Zed")), 0);
    EXPECT_GE(pov.findText(QStringLiteral("Ann")), 0);
    status.setFocus();
    QCoreApplication::processEvents();
    EXPECT_GE(status.findText(QStringLiteral("Revised")), 0);   // the document's list
    ASSERT_GE(status.findText(QStringLiteral("Abandoned")), 0); // held by a row only
    pov.setCurrentIndex(pov.findText(QStringLiteral("Ann")));
    Q_EMIT pov.activated(pov.currentIndex());
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 1", "Chapter 3"}));
    status.setCurrentIndex(status.findText(QStringLiteral("Final")));
    Q_EMIT status.activated(status.currentIndex());
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 1"}));
    // "(none)": the rows without a POV.
    status.setCurrentIndex(0);
    Q_EMIT status.activated(0);
    pov.setCurrentIndex(1);
    Q_EMIT pov.activated(1);
    EXPECT_EQ(d.shownTitles(), (QStringList{"Scene"}));
    // The chosen filter stays when the list is made again.
    pov.setCurrentIndex(pov.findText(QStringLiteral("Zed")));
    Q_EMIT pov.activated(pov.currentIndex());
    d.view().setFocus();
    pov.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(pov.currentText(), QStringLiteral("Zed"));
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 2"}));
}

// The outline follows the node shown: a node with children is the branch, a node without shows
// its siblings with it current, a node of the outline is selected in it.
TEST(OutlinePane, FollowsTheNodeShownAndANodeWithoutChildrenShowsItsSiblings) {
    OutlinePaneFixture d;
    d.pane->followNode(4);
    EXPECT_EQ(d.pane->model().branch(), 1);
    EXPECT_EQ(d.view().currentIndex(), d.shownRow(QStringLiteral("Chapter 2")));
    d.pane->followNode(2);
    EXPECT_EQ(d.pane->model().branch(), 1) << "a node of the outline keeps the branch";
    d.pane->followNode(0);
    EXPECT_EQ(d.pane->model().branch(), 0);
    d.pane->followNode(3);
    EXPECT_EQ(d.pane->model().branch(), 0) << "shown in the outline of the root already";
    d.pane->model().setBranch(2);
    d.pane->followNode(5); // not in the outline of Chapter 1, and without children
    EXPECT_EQ(d.pane->model().branch(), 1);
    EXPECT_EQ(d.shownTitles(), (QStringList{"Chapter 1", "Scene", "Chapter 2", "Chapter 3"}));
    EXPECT_EQ(d.view().currentIndex(), d.shownRow(QStringLiteral("Chapter 3")));
}

// Enter and a double-click ask for the page of the row's node.
TEST(OutlinePane, EnterAndDoubleClickOpenThePage) {
    OutlinePaneFixture d;
    QList<int> opened;
    QObject::connect(d.pane.get(), &OutlinePane::openRequested,
                     [&opened](QStandardItem* node) { opened << NodeTreeModel::nodeId(node); });
    d.view().setCurrentIndex(d.shownRow(QStringLiteral("Chapter 2"), OutlineModel::Words));
    d.pressKey(Qt::Key_Return);
    const QRect rect = d.view().visualRect(d.shownRow(QStringLiteral("Scene")));
    // A click, then the second press that the platform reports as a double-click.
    QWidget* viewport = d.view().viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rect.center());
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(rect.center()),
                      QPointF(viewport->mapToGlobal(rect.center())), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(opened, (QList<int>{4, 3}));
}

// F2 edits the current row's cell even where the window gives F2 to another command (the tree's
// Rename), which would rename a node the writer is not looking at.
TEST(OutlinePane, F2EditsTheCurrentCellAndNotTheWindowsCommand) {
    OutlinePaneFixture d;
    int renames = 0;
    QAction rename(QStringLiteral("Rename"));
    rename.setShortcut(Qt::Key_F2);
    rename.setShortcutContext(Qt::WindowShortcut);
    QObject::connect(&rename, &QAction::triggered, [&renames] { ++renames; });
    d.pane->addAction(&rename);
    d.view().setCurrentIndex(d.shownRow(QStringLiteral("Chapter 2"), OutlineModel::Title));
    d.pressKey(Qt::Key_F2);
    EXPECT_EQ(renames, 0);
    auto* editor = d.view().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "F2 opens the cell's editor";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Interlude"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.childTitles(1), (QStringList{"Chapter 1", "Interlude", "Chapter 3"}));
    EXPECT_EQ(d.session.history().count(), 1);
}

// In the window F2 is also the tree's Rename: in the outline it edits the row's title, and the
// node the tree shows keeps its name.
TEST(OutlinePane, InTheWindowF2RenamesTheRowAndNotTheTreesNode) {
    ShellTestWindow w;
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* book = tree.addNode(tree.item(0), QStringLiteral("Book"), 1);
    tree.addNode(book, QStringLiteral("Chapter 1"), 2);
    tree.addNode(book, QStringLiteral("Chapter 2"), 3);
    w.tree->setCurrentIndex(tree.indexFromItem(book));
    w.table().run(QStringLiteral("ToolsOutline"));
    QCoreApplication::processEvents();
    auto* pane = w.window->findChild<OutlinePane*>();
    ASSERT_NE(pane, nullptr);
    QTreeView& view = pane->view();
    const QAbstractItemModel* shown = view.model();
    const QModelIndexList rows = shown->match(shown->index(0, OutlineModel::Title), Qt::EditRole,
                                              QStringLiteral("Chapter 2"), 1, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    view.setCurrentIndex(rows.first());
    view.setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(&view, Qt::Key_F2);
    QCoreApplication::processEvents();
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "F2 opens the title's editor";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Interlude"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.findById(3)->text(), "Interlude");
    EXPECT_EQ(book->text(), "Book");
}
