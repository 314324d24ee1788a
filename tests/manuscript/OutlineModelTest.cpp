/*
 * Checks the flat table that shows one branch of the node tree, a row per node. Edits made in a
 * cell go to the node's property file or to the tree and are recorded in the undo history. Changes
 * in the tree's structure, undo and redo come back to the table after events have been processed,
 * so the tests let events through before they look at the rows again. Words come from a page index
 * that has to be told when a page was stored. Dragging a row moves the node behind it.
 */
#include "manuscript/OutlineModel.h"
#include "document/StructureHistory.h"
#include "document/TreeCommands.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/PageTextIndex.h"

#include "../document/DocumentTestSupport.h"
#include "BookTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Root > Book (1) > Chapter 1 (2) > Scene (3); Book > Chapter 2 (4); Root > Notes (5).
struct OutlineFixture : OpenDocumentFixture {
    // The index has to stand before the model, because members are built in this order and the
    // model is given the index. They are destroyed in reverse, so the index outlives the model.
    PageTextIndex index{session};
    OutlineModel model{session, index};
    // Building the tree must not count as an edit: the history is emptied and the modified mark
    // taken off, so each test counts its steps from zero. The branch is set last, when its nodes
    // exist; Notes lies outside it and has no row.
    OutlineFixture() {
        addBookTree(session.tree());
        session.history().clear();
        session.setModified(false);
        model.setBranch(1);
    }
    // The edit role gives the bare title, the display role the title indented by four spaces for
    // each level below the branch's first.
    QStringList column(int c, int role = Qt::EditRole) {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row, c).data(role).toString());
        return out;
    }
};

} // namespace

TEST(OutlineModel, OneRowPerNodeBelowTheBranchInTheTreesOrder) {
    OutlineFixture d;
    EXPECT_EQ(d.column(OutlineModel::Title), (QStringList{"Chapter 1", "Scene", "Chapter 2"}));
    EXPECT_EQ(d.column(OutlineModel::Title, Qt::DisplayRole),
              (QStringList{"Chapter 1", "    Scene", "Chapter 2"}));
    // A node added or removed shows once events are let through; nothing dangles meanwhile.
    d.session.tree().addNode(d.session.tree().findById(4), QStringLiteral("New"), 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.column(OutlineModel::Title),
              (QStringList{"Chapter 1", "Scene", "Chapter 2", "New"}));
    QStandardItem* one = d.session.tree().findById(2);
    // Removing the item deletes Chapter 1 together with its Scene. The table empties itself at
    // once, since its rows would otherwise refer to deleted items, and it is filled again when
    // events run.
    one->parent()->removeRow(one->row());
    EXPECT_EQ(d.model.rowCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.column(OutlineModel::Title), (QStringList{"Chapter 2", "New"}));
    // A new title needs no rebuilding, so it shows without letting events through.
    d.session.tree().findById(4)->setText(QStringLiteral("Renamed"));
    EXPECT_EQ(d.column(OutlineModel::Title), (QStringList{"Renamed", "New"}));
}

TEST(OutlineModel, AnEditWritesThePropertyFileAsOneUndoStep) {
    OutlineFixture d;
    const QModelIndex status = d.model.index(0, OutlineModel::Status);
    ASSERT_TRUE(d.model.setData(status, QStringLiteral("Revised")));
    ASSERT_TRUE(
        d.model.setData(d.model.index(2, OutlineModel::Synopsis), QStringLiteral("Two\nlines")));
    EXPECT_TRUE(d.session.isModified());
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, 2).status, "Revised");
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, 4).synopsis, "Two\nlines");
    // The cell shows the first line and an ellipsis; the whole text, line break included, is in
    // the file.
    EXPECT_EQ(d.model.index(2, OutlineModel::Synopsis).data().toString(), "Two …");
    EXPECT_EQ(d.session.history().count(), 2);
    EXPECT_EQ(d.session.history().undoText(), "Edit Synopsis");
    // The same value again is no step.
    ASSERT_TRUE(d.model.setData(status, QStringLiteral("Revised")));
    EXPECT_EQ(d.session.history().count(), 2);

    // The synopsis is undone first, being the newer step, then the status. Both files must then
    // read as the defaults. The single redo further down therefore brings back the status only.
    ASSERT_TRUE(d.session.history().undo());
    ASSERT_TRUE(d.session.history().undo());
    QCoreApplication::processEvents();
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, 2), ManuscriptFields{});
    EXPECT_EQ(ManuscriptFieldFiles::readNode(d.session, 4), ManuscriptFields{});
    EXPECT_EQ(d.column(OutlineModel::Status), (QStringList{"", "", ""}));
    ASSERT_TRUE(d.session.history().redo());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.column(OutlineModel::Status), (QStringList{"Revised", "", ""}));
}

// A title edited in its cell renames the node in the tree, one undo step like the tree's Rename;
// an empty title is refused and the same title is no step.
TEST(OutlineModel, ATitleEditedRenamesTheNodeAsOneUndoStep) {
    OutlineFixture d;
    const QModelIndex title = d.model.index(2, OutlineModel::Title);
    EXPECT_TRUE(d.model.flags(title).testFlag(Qt::ItemIsEditable));
    // The title is trimmed before it is used, so spaces alone count as empty below and are refused
    // with false, while the unchanged title is accepted with true.
    ASSERT_TRUE(d.model.setData(title, QStringLiteral("  Interlude ")));
    EXPECT_EQ(d.session.tree().findById(4)->text(), "Interlude");
    EXPECT_EQ(d.column(OutlineModel::Title), (QStringList{"Chapter 1", "Scene", "Interlude"}));
    EXPECT_TRUE(d.session.isModified());
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_EQ(d.session.history().undoText(), "Rename Node");
    EXPECT_FALSE(d.model.setData(title, QStringLiteral("   ")));
    EXPECT_TRUE(d.model.setData(title, QStringLiteral("Interlude")));
    EXPECT_EQ(d.session.history().count(), 1);
    ASSERT_TRUE(d.session.history().undo());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.session.tree().findById(4)->text(), "Chapter 2");
    EXPECT_EQ(d.column(OutlineModel::Title), (QStringList{"Chapter 1", "Scene", "Chapter 2"}));
}

// A page stored again is counted again: the Words cell follows it while the outline is open.
TEST(OutlineModel, TheWordsOfAPageStoredAgainAreCountedAgain) {
    OutlineFixture d;
    // Writes the page file without going through the session, so the index learns nothing of it
    // until it is told. The file is closed when the lambda ends, before anything counts its words.
    const auto writePage = [&d](const QByteArray& text) {
        QFile page(d.session.nodeFilePath(4, QStringLiteral(".rtf")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("{\\rtf1\\ansi " + text + "}");
    };
    writePage("one two");
    d.index.invalidate(4);
    const QModelIndex words = d.model.index(2, OutlineModel::Words);
    EXPECT_EQ(words.data().toInt(), 2);
    // The spy is set up after the first count, so it sees only the second change. One signal must
    // arrive directly from the invalidation, without events being processed.
    QSignalSpy changed(&d.model, &QAbstractItemModel::dataChanged);
    writePage("one two three four five");
    d.index.invalidate(4);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(words.data().toInt(), 5);
}

TEST(OutlineModel, ANodeLeftOutDimsItsBranch) {
    OutlineFixture d;
    // A row is dimmed when it answers the foreground role with a colour; a normal row gives an
    // invalid value and keeps the view's own.
    const auto dimmed = [&d] {
        QList<bool> out;
        for (int row = 0; row < d.model.rowCount(); ++row)
            out.append(d.model.index(row, 0).data(Qt::ForegroundRole).isValid());
        return out;
    };
    EXPECT_EQ(dimmed(), (QList<bool>{false, false, false}));
    ASSERT_TRUE(d.model.setData(d.model.index(0, OutlineModel::Include), Qt::Unchecked,
                                Qt::CheckStateRole));
    EXPECT_EQ(dimmed(), (QList<bool>{true, true, false}));
    // Scene's own box stays ticked although the row is dimmed: the cell shows the node's own
    // field, while isIncludedRow also takes the nodes above into account. Ticking Chapter 1 again
    // would thus bring Scene back with no edit of its own.
    EXPECT_EQ(d.model.index(1, OutlineModel::Include).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_FALSE(d.model.isIncludedRow(1));
    EXPECT_FALSE(ManuscriptFieldFiles::readNode(d.session, 2).include);
    // The branch's own top left out leaves out every row.
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(d.session, 1, {false, {}, {}, {}}));
    // The field was written past the model and the branch's top has no row, so the branch is set
    // again to have it read.
    d.model.setBranch(1);
    EXPECT_EQ(dimmed(), (QList<bool>{true, true, true}));
}

TEST(OutlineModel, ARowDraggedMovesItsNodeAsOneUndoStep) {
    OutlineFixture d; // rows: Chapter 1, Scene, Chapter 2
    const auto titles = [&d] { return d.column(OutlineModel::Title); };
    // Dropped on "Chapter 1": Chapter 2 goes in front of it.
    std::unique_ptr<QMimeData> data(d.model.mimeData({d.model.index(2, 0)}));
    ASSERT_NE(data, nullptr);
    // Row and column of -1 with a valid parent is how Qt reports a drop on an item and not between
    // two.
    d.model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, d.model.index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{"Chapter 2", "Chapter 1", "Scene"}));
    EXPECT_EQ(d.session.tree().findById(4)->parent(), d.session.tree().findById(1));
    EXPECT_EQ(d.session.history().count(), 1);
    EXPECT_TRUE(d.session.isModified());
    // Below the last row: behind the last node at the branch's first level.
    EXPECT_TRUE(d.model.moveRowBefore(0, d.model.rowCount()));
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{"Chapter 1", "Scene", "Chapter 2"}));
    // Into its own branch, or onto itself: refused, nothing recorded.
    EXPECT_FALSE(d.model.moveRowBefore(0, 1));
    EXPECT_FALSE(d.model.moveRowBefore(2, 2));
    EXPECT_EQ(d.session.history().count(), 2);
    ASSERT_TRUE(d.session.history().undo());
    ASSERT_TRUE(d.session.history().undo());
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{"Chapter 1", "Scene", "Chapter 2"}));
    // The titles alone would not show the level; row 1 is the chapter's place among its siblings,
    // behind Chapter 1.
    EXPECT_EQ(d.session.tree().findById(4)->row(), 1);
}
