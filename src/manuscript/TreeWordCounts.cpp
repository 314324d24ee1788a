#include "TreeWordCounts.h"

#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"

#include <algorithm>
#include <limits>

TreeWordCounts::TreeWordCounts(DocumentSession& session, PageTextIndex& index, QObject* parent)
    : QObject(parent), m_session(session), m_index(index) {
    NodeTreeModel& tree = session.tree();
    // Nodes added may carry ids of nodes deleted before (their pages are others): their figures
    // are taken again, as are those of a node moved (taken out and added again).
    connect(&tree, &QAbstractItemModel::rowsInserted, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                const QStandardItem* holder =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    forgetNodes(holder->child(row));
                forgetBranchTotals();
            });
    connect(&tree, &QAbstractItemModel::rowsRemoved, this, &TreeWordCounts::forgetBranchTotals);
    connect(&tree, &QAbstractItemModel::rowsMoved, this, &TreeWordCounts::forgetBranchTotals);
    connect(&tree, &QAbstractItemModel::modelReset, this, &TreeWordCounts::clear);
    // A node given its id once it joined the tree.
    connect(&tree, &QAbstractItemModel::dataChanged, this,
            [this, &tree](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles) {
                if (!roles.isEmpty() && !roles.contains(NodeRole::NodeId))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    if (const QStandardItem* item = tree.itemFromIndex(topLeft.siblingAtRow(row)))
                        m_pageWords.remove(NodeTreeModel::nodeId(item));
                forgetBranchTotals();
            });
    // The page left was stored; the page shown is counted as the editor holds it.
    connect(&session, &DocumentSession::currentNodeChanged, this, &TreeWordCounts::pageChanged);
    connect(&index, &PageTextIndex::pageInvalidated, this, &TreeWordCounts::pageChanged);
    connect(&index, &PageTextIndex::countStarted, this, &TreeWordCounts::countsChanged);
    connect(&index, &PageTextIndex::documentCounted, this, &TreeWordCounts::clear);
    // An undo or redo may rewrite any page.
    connect(&session.history(), &StructureHistory::restored, this, &TreeWordCounts::clear);
}

int TreeWordCounts::nodeWords(const QStandardItem* node) {
    const int id = NodeTreeModel::nodeId(node);
    auto found = m_pageWords.constFind(id);
    if (found == m_pageWords.constEnd()) {
        ++m_pagesAsked;
        found = m_pageWords.insert(id, m_index.pageWords(id));
    }
    return found.value();
}

std::optional<int> TreeWordCounts::branchWords(const QStandardItem* node) {
    if (m_index.isCounting())
        return std::nullopt;
    const int id = NodeTreeModel::nodeId(node);
    const auto found = m_branchWords.constFind(id);
    if (found != m_branchWords.constEnd())
        return found.value();
    qint64 words = nodeWords(node);
    for (int row = 0; row < node->rowCount(); ++row)
        words += *branchWords(node->child(row));
    const int total = int(std::min<qint64>(words, std::numeric_limits<int>::max()));
    m_branchWords.insert(id, total);
    return total;
}

void TreeWordCounts::pageChanged(int nodeId) {
    if (nodeId == DocumentSession::kNoCurrentNode)
        return;
    m_pageWords.remove(nodeId);
    if (!m_branchWords.isEmpty()) {
        for (const QStandardItem* node = m_session.tree().findById(nodeId); node;
             node = node->parent())
            m_branchWords.remove(NodeTreeModel::nodeId(node));
    }
    Q_EMIT countsChanged();
}

void TreeWordCounts::clear() {
    m_pageWords.clear();
    m_branchWords.clear();
    Q_EMIT countsChanged();
}

void TreeWordCounts::forgetBranchTotals() {
    m_branchWords.clear();
}

void TreeWordCounts::forgetNodes(const QStandardItem* subtree) {
    if (!subtree)
        return;
    m_pageWords.remove(NodeTreeModel::nodeId(subtree));
    for (int row = 0; row < subtree->rowCount(); ++row)
        forgetNodes(subtree->child(row));
}
