/*
 * Keeps a tree of captioned nodes in a standard item model, with the id and icon index of a node
 * stored under item roles of their own. Walks over the whole tree run on an explicit stack in
 * depth-first order. The largest id is counted when first asked for and then kept: the model's own
 * insert, remove, reset and change signals raise it or drop it, so edits made straight on the
 * items are noticed as well.
 */
#include "NodeTreeModel.h"

#include <algorithm>

NodeTreeModel::NodeTreeModel(QObject* parent) : QStandardItemModel(parent) {
    // Insertions can only raise the highest id; removals and resets may lower it.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!m_highestId)
                    return;
                QStandardItem* holder =
                    parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    raiseHighestId(holder->child(row));
            });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { m_highestId.reset(); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_highestId.reset(); });
    connect(this, &QAbstractItemModel::dataChanged, this, &NodeTreeModel::noteIdsChanged);
}

// A subtree appended in one piece is signalled just once, for its top row, so the nodes below it
// have to be visited here. Requires a kept value, as m_highestId is dereferenced.
void NodeTreeModel::raiseHighestId(const QStandardItem* subtree) {
    std::vector<const QStandardItem*> stack{subtree};
    while (!stack.empty()) {
        const QStandardItem* item = stack.back();
        stack.pop_back();
        if (!item)
            continue;
        m_highestId = std::max(*m_highestId, nodeId(item));
        for (int row = 0; row < item->rowCount(); ++row)
            stack.push_back(item->child(row));
    }
}

void NodeTreeModel::noteIdsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles) {
    if (!m_highestId || (!roles.isEmpty() && !roles.contains(NodeRole::NodeId)))
        return;
    // With 7 kept, an id changed to 9 makes it 9; one changed to 3 drops it, since the changed
    // node may have held the 7.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int id = nodeId(itemFromIndex(topLeft.siblingAtRow(row)));
        // A lower id may have replaced the highest one: count again when next asked.
        if (id >= *m_highestId)
            m_highestId = id;
        else
            m_highestId.reset();
        if (!m_highestId)
            return;
    }
}

QStandardItem* NodeTreeModel::addNode(QStandardItem* parent, const QString& caption, int id,
                                      int icon) {
    auto* item = new QStandardItem(caption);
    item->setEditable(false);
    // Id and icon go in while the item belongs to no model, so no change signal fires and
    // rowsInserted already sees the final id.
    setNodeId(item, id);
    setIconIndex(item, icon);
    (parent ? parent : invisibleRootItem())->appendRow(item);
    return item;
}

int NodeTreeModel::nodeId(const QStandardItem* item) {
    // An item without a stored id gives 0; -1 stands for no item.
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
    // Pushed last to first, so that row 0 is popped first.
    for (int row = root->rowCount() - 1; row >= 0; --row)
        stack.push_back(root->child(row));
    while (!stack.empty()) {
        QStandardItem* item = stack.back();
        stack.pop_back();
        visit(item);
        // The children are read after the visit, so `visit` may add some, but it must not delete
        // nodes still waiting on the stack.
        for (int row = item->rowCount() - 1; row >= 0; --row)
            stack.push_back(item->child(row));
    }
}

QStandardItem* NodeTreeModel::findById(int id) const {
    // Walks by itself because forEachNode cannot stop at a match.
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
    if (!m_highestId) {
        // Starts at 0, so a tree without nodes, or with negative ids alone, gives 0.
        int highest = 0;
        forEachNode([&](QStandardItem* item) { highest = std::max(highest, nodeId(item)); });
        m_highestId = highest;
    }
    return *m_highestId;
}

int NodeTreeModel::nodeCount() const {
    int count = 0;
    forEachNode([&](QStandardItem*) { ++count; });
    return count;
}
