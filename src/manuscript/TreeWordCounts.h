#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>

class DocumentSession;
class PageTextIndex;
class QStandardItem;

// The words of each node's page and of each branch, as the tree's words column shows them. A
// figure is worked out when it is first asked for and kept: painting a screenful of the tree asks
// for a few dozen kept numbers, never for the pages themselves. What a change makes stale goes:
// a page stored or edited takes its node's figure and the branch totals above it; nodes added,
// removed or moved take the branch totals (worked out again from the kept page figures); a tree
// rebuilt and an undo take everything.
//
// While the pages are counted on the second thread (a document just opened, nodes added), a
// branch total that needs a page not known yet is unknown (it would read the page here); a
// node's own page is read when asked for.
class TreeWordCounts : public QObject {
    Q_OBJECT
public:
    TreeWordCounts(DocumentSession& session, PageTextIndex& index, QObject* parent = nullptr);

    int nodeWords(const QStandardItem* node);
    // The node and every node below it; nothing while the count runs and a page below is not
    // known yet.
    std::optional<int> branchWords(const QStandardItem* node);

    // The page of `nodeId` changed (it was typed into, stored or rewritten).
    void pageChanged(int nodeId);
    void clear();

    // How many page figures were asked of the index so far (for tests and benchmarks).
    int pagesAsked() const { return m_pagesAsked; }

Q_SIGNALS:
    // Figures shown may be others now: the column is painted again.
    void countsChanged();

private:
    void forgetBranchTotals();
    void forgetNodes(const QStandardItem* subtree);

    DocumentSession& m_session;
    PageTextIndex& m_index;
    QHash<int, int> m_pageWords;   // by node id
    QHash<int, int> m_branchWords; // by node id
    // Nodes just taken out of the tree: added again, they were moved.
    QSet<const QStandardItem*> m_taken;
    int m_pagesAsked = 0;
};
