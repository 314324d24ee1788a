/*
 * Builds small node trees in memory and checks id lookup, highest id, node count and visiting
 * order.
 */
#include "document/NodeTreeModel.h"

#include <gtest/gtest.h>

TEST(NodeTreeModel, FindsTheFirstNodeDepthFirstAndTheHighestId) {
    NodeTreeModel model;
    EXPECT_EQ(model.highestNodeId(), 0);
    QStandardItem* a = model.addNode(nullptr, QStringLiteral("A"), 0);
    QStandardItem* a1 = model.addNode(a, QStringLiteral("A1"), 5);
    model.addNode(nullptr, QStringLiteral("B"), 5);
    model.addNode(a1, QStringLiteral("deep"), 2);
    // A1 and B share id 5; a node's children come before its next sibling, so A1 is met first.
    EXPECT_EQ(model.findById(5), a1);
    EXPECT_EQ(model.findById(7), nullptr);
    EXPECT_EQ(model.highestNodeId(), 5);
    EXPECT_EQ(model.nodeCount(), 4);
    QStringList order;
    model.forEachNode([&](QStandardItem* item) { order.append(item->text()); });
    EXPECT_EQ(order.join(u','), QStringLiteral("A,A1,deep,B"));
}

TEST(NodeTreeModel, NegativeIdsCountFromZero) {
    NodeTreeModel model;
    model.addNode(nullptr, QStringLiteral("x"), -4);
    // An empty tree gives 0 too.
    EXPECT_EQ(model.highestNodeId(), 0);
}
