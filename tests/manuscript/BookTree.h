#pragma once

#include "document/NodeTreeModel.h"

// The small tree the manuscript tests share:
// Root > Book (1) > Chapter 1 (2) > Scene (3); Book > Chapter 2 (4); Root > Notes (5).
inline void addBookTree(NodeTreeModel& tree) {
    QStandardItem* book = tree.addNode(tree.item(0), QStringLiteral("Book"), 1);
    QStandardItem* one = tree.addNode(book, QStringLiteral("Chapter 1"), 2);
    tree.addNode(one, QStringLiteral("Scene"), 3);
    tree.addNode(book, QStringLiteral("Chapter 2"), 4);
    tree.addNode(tree.item(0), QStringLiteral("Notes"), 5);
}
