// The figures of the tree's words column: a node's page and its branch, kept between paints and
// taken again after the changes that make them stale.
#include "manuscript/TreeWordCounts.h"
#include "document/StructureHistory.h"
#include "document/TreeCommands.h"
#include "manuscript/PageTextIndex.h"

#include "../document/DocumentTestSupport.h"
#include "BookTree.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QByteArray page(int words) {
    return "{\\rtf1\\ansi " + QByteArray("word ").repeated(words) + "}";
}

// Root (0) > Book (1: 1 word) > Chapter 1 (2: 2) > Scene (3: 3); Book > Chapter 2 (4: 4);
// Root > Notes (5: 5).
struct CountFixture : OpenDocumentFixture {
    PageTextIndex index{session};
    TreeWordCounts counts{session, index};
    CountFixture() {
        addBookTree(session.tree());
        for (int id = 1; id <= 5; ++id)
            write(id, id);
        settle();
    }
    void write(int id, int words) {
        ASSERT_TRUE(putFile(session.nodeFilePath(id, QStringLiteral(".rtf")), page(words)));
    }
    // The count a change of the tree starts has ended.
    void settle() {
        QCoreApplication::processEvents();
        if (index.isCounting()) {
            QSignalSpy counted(&index, &PageTextIndex::documentCounted);
            ASSERT_TRUE(counted.wait(60000));
        }
    }
    QStandardItem* node(int id) const { return session.tree().findById(id); }
    int branch(int id) { return counts.branchWords(node(id)).value_or(-1); }
};

} // namespace

TEST(TreeWordCounts, PageAndBranchFiguresAreKeptUntilAPageChanges) {
    CountFixture d;
    EXPECT_EQ(d.counts.nodeWords(d.node(2)), 2);
    EXPECT_EQ(d.branch(3), 3);
    EXPECT_EQ(d.branch(2), 5);
    EXPECT_EQ(d.branch(1), 1 + 2 + 3 + 4);
    EXPECT_EQ(d.branch(0), 15);
    const int asked = d.counts.pagesAsked();
    EXPECT_EQ(asked, 6) << "each page once";
    EXPECT_EQ(d.branch(0), 15);
    EXPECT_EQ(d.counts.nodeWords(d.node(4)), 4);
    EXPECT_EQ(d.counts.pagesAsked(), asked) << "kept figures read nothing";

    // A page rewritten outside the editor (Replace All tells the index): its node and the
    // branches above it follow, the others are kept.
    QSignalSpy changed(&d.counts, &TreeWordCounts::countsChanged);
    d.write(3, 10);
    d.index.invalidate(3);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(d.branch(0), 22);
    EXPECT_EQ(d.branch(2), 12);
    EXPECT_EQ(d.branch(4), 4);
    EXPECT_EQ(d.counts.pagesAsked(), asked + 1) << "only the page changed is read";
}

TEST(TreeWordCounts, ThePageShownCountsAsTheEditorHoldsItOnceToldItChanged) {
    CountFixture d;
    ASSERT_TRUE(d.pages.SelectNodeById(4));
    EXPECT_EQ(d.branch(1), 10);
    d.session.textPage().setPlainText(QStringLiteral("one two three four five six"));
    EXPECT_EQ(d.branch(1), 10) << "kept until told";
    d.counts.pageChanged(4);
    EXPECT_EQ(d.branch(1), 12);
    EXPECT_EQ(d.counts.nodeWords(d.node(4)), 6);
    // Leaving the page stores it: the figure stays right.
    ASSERT_TRUE(d.pages.SelectNodeById(5));
    EXPECT_EQ(d.counts.nodeWords(d.node(4)), 6);
    EXPECT_EQ(d.branch(0), 1 + 2 + 3 + 6 + 5);
}

TEST(TreeWordCounts, BranchTotalsFollowNodesMovedAddedAndDeleted) {
    CountFixture d;
    EXPECT_EQ(d.branch(1), 10);
    NodeTreeModel& tree = d.session.tree();
    // Chapter 2 moved under Notes.
    ASSERT_TRUE(TreeOps::moveNode(tree, d.node(4), d.node(5)));
    d.settle();
    EXPECT_EQ(d.branch(1), 6);
    EXPECT_EQ(d.branch(5), 9);
    // Deleted, and a new node given its id: the new node has a page of its own.
    d.node(5)->removeRow(0);
    d.settle();
    EXPECT_EQ(d.branch(5), 5);
    d.write(4, 7);
    tree.addNode(d.node(1), QStringLiteral("New"), 4);
    d.settle();
    EXPECT_EQ(d.branch(1), 13);
    EXPECT_EQ(d.branch(0), 18);
}

TEST(TreeWordCounts, AnUndoOrARebuiltTreeTakesEveryFigureAgain) {
    CountFixture d;
    EXPECT_EQ(d.branch(0), 15);
    {
        StructureChange change(d.session, QStringLiteral("Delete"), {2, 3});
        d.node(1)->removeRow(0);
        ASSERT_TRUE(change.commit());
    }
    d.settle();
    EXPECT_EQ(d.branch(0), 10);
    QSignalSpy changed(&d.counts, &TreeWordCounts::countsChanged);
    ASSERT_TRUE(d.session.history().undo());
    d.settle();
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(d.branch(0), 15);
}

TEST(TreeWordCounts, BranchTotalsAreUnknownWhileTheDocumentIsCounted) {
    CountFixture d;
    d.index.startCounting();
    ASSERT_TRUE(d.index.isCounting());
    EXPECT_EQ(d.counts.branchWords(d.node(0)), std::nullopt);
    EXPECT_EQ(d.counts.nodeWords(d.node(3)), 3) << "a page alone is read when asked for";
    QSignalSpy changed(&d.counts, &TreeWordCounts::countsChanged);
    d.settle();
    EXPECT_GE(changed.size(), 1) << "the column is painted again once the count ends";
    EXPECT_EQ(d.branch(0), 15);
}
