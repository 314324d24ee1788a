/*
 * Checks the plain text form of the node tree that goes to the printer: its lines come depth
 * first, so a node's children stand before its next sibling, and its title is taken from the
 * document's path.
 */
#include "printing/TreePrintout.h"

#include "document/NodeTreeModel.h"

#include <gtest/gtest.h>

TEST(TreePrintout, OneLinePerNodeIndentedTwoSpacesPerLevel) {
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* first = tree.addNode(root, QStringLiteral("First"), 1);
    tree.addNode(first, QStringLiteral("Grandchild äö"), 2);
    tree.addNode(root, QStringLiteral("Second"), 3);
    tree.addNode(nullptr, QStringLiteral("Another top"), 4);
    const QStringList expected = {QStringLiteral("Root"), QStringLiteral("  First"),
                                  QStringLiteral("    Grandchild äö"), QStringLiteral("  Second"),
                                  QStringLiteral("Another top")};
    EXPECT_EQ(TreePrintout::lines(tree), expected);
    // A tree without nodes gives no lines at all, not one empty line.
    EXPECT_TRUE(TreePrintout::lines(NodeTreeModel()).isEmpty());
}

TEST(TreePrintout, TitleIsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(TreePrintout::titleFor(QStringLiteral("/home/ana/books/Saga.bnl")),
              QStringLiteral("Saga"));
    // Only the last extension is cut off, so dots inside the name survive.
    EXPECT_EQ(TreePrintout::titleFor(QStringLiteral("/x/the.long.story.bnl")),
              QStringLiteral("the.long.story"));
    EXPECT_EQ(TreePrintout::titleFor(QString()), QString());
}
