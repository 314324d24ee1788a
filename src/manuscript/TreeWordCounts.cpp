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
    // are taken again. A node moved is taken out and added again, and keeps its figures.
    connect(&tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                const QStandardItem* holder =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    m_taken.insert(holder->child(row));
                // Items removed for good are deleted: none is taken for one added later.
                QMetaObject::invokeMethod(
                    this, [this] { m_taken.clear(); }, Qt::QueuedConnection);
            });
    connect(&tree, &QAbstractItemModel::rowsInserted, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                const QStandardItem* holder =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    if (!m_taken.remove(holder->child(row)))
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
    // The totals left unknown while the count ran are worked out now.
    connect(&index, &PageTextIndex::documentCounted, this, &TreeWordCounts::countsChanged);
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
    const int id = NodeTreeModel::nodeId(node);
    const auto found = m_branchWords.constFind(id);
    if (found != m_branchWords.constEnd())
        return found.value();
    // While the count runs, a page not known yet would be read here: the total waits for it.
    if (m_index.isCounting() && !m_pageWords.contains(id))
        return std::nullopt;
    qint64 words = nodeWords(node);
    for (int row = 0; row < node->rowCount(); ++row) {
        const std::optional<int> below = branchWords(node->child(row));
        if (!below)
            return std::nullopt;
        words += *below;
    }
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
