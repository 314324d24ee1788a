#pragma once

#include <QStandardItemModel>

#include <functional>
#include <optional>

// The document's tree of nodes: one item per node holding its caption (display role), its node
// id and its icon index. The tree pane shows this model; the core reads and writes it.
namespace NodeRole {
inline constexpr int NodeId = Qt::UserRole + 1;
inline constexpr int IconIndex = Qt::UserRole + 2;
} // namespace NodeRole

class NodeTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit NodeTreeModel(QObject* parent = nullptr);

    // Appends a node under `parent` (the top level when null) and returns it.
    QStandardItem* addNode(QStandardItem* parent, const QString& caption, int nodeId,
                           int iconIndex = 0);

    static int nodeId(const QStandardItem* item);
    static void setNodeId(QStandardItem* item, int nodeId);
    static int iconIndex(const QStandardItem* item);
    static void setIconIndex(QStandardItem* item, int iconIndex);
    static QString caption(const QStandardItem* item);

    // Every node in depth-first order (a node before its children, children in their order).
    void forEachNode(const std::function<void(QStandardItem*)>& visit) const;
    // The first node with `nodeId` in depth-first order, or null.
    QStandardItem* findById(int nodeId) const;
    // The largest node id of the tree, starting from 0. The value is kept between calls and
    // brought up to date by the model's change signals, so adding many nodes stays linear.
    int highestNodeId() const;
    int nodeCount() const;

private:
    void raiseHighestId(const QStandardItem* subtree);
    void noteIdsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                        const QList<int>& roles);

    mutable std::optional<int> m_highestId;
};
