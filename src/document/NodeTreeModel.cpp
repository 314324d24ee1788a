#include "NodeTreeModel.h"

#include <algorithm>

NodeTreeModel::NodeTreeModel(QObject* parent) : QStandardItemModel(parent) {}

QStandardItem* NodeTreeModel::addNode(QStandardItem* parent, const QString& caption, int id,
                                      int icon) {
    auto* item = new QStandardItem(caption);
    item->setEditable(false);
    setNodeId(item, id);
    setIconIndex(item, icon);
    (parent ? parent : invisibleRootItem())->appendRow(item);
    return item;
}

int NodeTreeModel::nodeId(const QStandardItem* item) {
    return item ? item->data(NodeRole::NodeId).toInt() : -1;
}

void NodeTreeModel::setNodeId(QStandardItem* item, int id) {
    item->setData(id, NodeRole::NodeId);
}

int NodeTreeModel::iconIndex(const QStandardItem* item) {
    return item ? item->data(NodeRole::IconIndex).toInt() : -1;
}

void NodeTreeModel::setIconIndex(QStandardItem* item, int icon) {
    item->setData(icon, NodeRole::IconIndex);
}

QString NodeTreeModel::caption(const QStandardItem* item) {
    return item ? item->text() : QString();
}

void NodeTreeModel::forEachNode(const std::function<void(QStandardItem*)>& visit) const {
    // An explicit stack keeps deep trees from exhausting the call stack.
    std::vector<QStandardItem*> stack;
    QStandardItem* root = invisibleRootItem();
    for (int row = root->rowCount() - 1; row >= 0; --row)
        stack.push_back(root->child(row));
    while (!stack.empty()) {
        QStandardItem* item = stack.back();
        stack.pop_back();
        visit(item);
        for (int row = item->rowCount() - 1; row >= 0; --row)
            stack.push_back(item->child(row));
    }
}

QStandardItem* NodeTreeModel::findById(int id) const {
    std::vector<QStandardItem*> stack;
    QStandardItem* root = invisibleRootItem();
    for (int row = root->rowCount() - 1; row >= 0; --row)
        stack.push_back(root->child(row));
    while (!stack.empty()) {
        QStandardItem* item = stack.back();
        stack.pop_back();
        if (nodeId(item) == id)
            return item;
        for (int row = item->rowCount() - 1; row >= 0; --row)
            stack.push_back(item->child(row));
    }
    return nullptr;
}

int NodeTreeModel::highestNodeId() const {
    int highest = 0;
    forEachNode([&](QStandardItem* item) { highest = std::max(highest, nodeId(item)); });
    return highest;
}

int NodeTreeModel::nodeCount() const {
    int count = 0;
    forEachNode([&](QStandardItem*) { ++count; });
    return count;
}
