#pragma once

#include "document/TreeCommands.h"

#include <QSet>
#include <QStandardItemModel>
#include <QTreeView>

#include <functional>

class QMimeData;

// The tree component of the program: a tree view over the node tree that shows each node's
// icon from the node icon list, sorts on request, carries a title for the printed tree and
// takes node drops. It scrolls while a node is dragged near its top or bottom edge.
class THETreeView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(TSortType SortType READ sortType WRITE setSortType)
    Q_PROPERTY(QString PrintOutTitle READ printOutTitle WRITE setPrintOutTitle)
public:
    enum class TSortType { stNone, stData, stText, stBoth };
    Q_ENUM(TSortType)
    // Compares two nodes for sorting by data: negative, zero or positive.
    using CompareHandler = std::function<int(const QStandardItem*, const QStandardItem*)>;

    // Distance from the top and bottom edge within which a drag scrolls the view.
    static constexpr int kDragScrollMargin = 20;

    explicit THETreeView(QWidget* parent = nullptr);

    // The view shows a QStandardItemModel (normally the document's NodeTreeModel).
    void setModel(QAbstractItemModel* model) override;
    QStandardItemModel* nodeModel() const { return m_model; }

    TSortType sortType() const { return m_sortType; }
    // Sorts the whole tree when the new value asks for text sorting, or for data sorting while
    // a compare handler is set.
    void setSortType(TSortType type);
    void setCompareHandler(CompareHandler handler) { m_compare = std::move(handler); }

    QString printOutTitle() const { return m_printOutTitle; }
    void setPrintOutTitle(const QString& title) { m_printOutTitle = title; }

    // Several nodes can be selected (Ctrl and Shift with a click or the arrows); the current node
    // among them is the one whose pages are shown and that the single-node commands act on.
    //
    // The current node when it is selected, else the first selected node; null without a
    // selection.
    QStandardItem* selectedNode() const;
    // Every selected node in depth-first order.
    QList<QStandardItem*> selectedNodes() const;
    // The selected nodes with the current one, as the tree commands take them.
    NodeSelection nodeSelection() const;
    bool isNodeSelected(const QStandardItem* node) const;
    // Selects `node` alone and makes it current; null clears the selection.
    void selectNode(QStandardItem* node);
    // Selects `nodes` and makes `current` (one of them) current.
    void selectNodes(const QList<QStandardItem*>& nodes, QStandardItem* current);
    // Makes the selected `node` current without changing the selection.
    void makeCurrent(QStandardItem* node);
    bool isNodeExpanded(const QStandardItem* node) const;
    // The expanded state as the tree operations ask for it.
    TreeOps::IsExpanded expandedState() const;
    // Expands `node`; null (the top level) does nothing.
    void expandNode(QStandardItem* node);
    // Expands or collapses `node` and every node below it.
    void setExpandedRecursively(QStandardItem* node, bool expanded);

    // Runs the pane's click handler for `node` as a click on it would (null: no node).
    void runClick(QStandardItem* node);

    // Where a drop at `pos` (viewport coordinates) puts the dragged node: in the indent area or
    // the upper quarter of a row in front of its node, in the lower quarter behind it (in front
    // of the first child of an open node), in the middle into the node, below the rows at the
    // end of the top level.
    TreeOps::DropTarget dropTargetAt(const QPoint& pos) const;
    // The drop indicator shown while a node is dragged (viewport coordinates; null when none):
    // a line where the node lands between rows, a box round the node it goes into.
    QRect dropIndicator() const { return m_dropIndicator; }
    bool dropIndicatorIsBox() const { return m_dropIndicatorIsBox; }
    QRect dropIndicatorRect(const TreeOps::DropTarget& target) const;

    // The nodes (by id) whose titles are drawn dimmed, as those left out of the manuscript. The
    // owner works the set out once per change; painting only looks it up.
    void setDimmedNodes(QSet<int> nodeIds);
    const QSet<int>& dimmedNodes() const { return m_dimmed; }
    bool isDimmed(const QModelIndex& index) const;

    // A figure drawn at the right end of each row, where a second column would show it (the
    // words column); the titles give way to it. Painting asks for the rows in sight only. A null
    // function draws none.
    using SideText = std::function<QString(const QModelIndex&)>;
    void setSideText(SideText text);
    bool hasSideText() const { return static_cast<bool>(m_sideText); }
    QString sideText(const QModelIndex& index) const;
    // The room the figures take: the widest figure drawn so far, so they line up. A figure wider
    // than any before widens it for every row.
    int sideTextWidth() const { return m_sideWidth; }
    void noteSideTextWidth(int width);

Q_SIGNALS:
    // Nodes were dropped on the view; the owner moves the selected nodes to `target`.
    void nodeDropped(const TreeOps::DropTarget& target);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // A drag carries nodes of the view's model; text dragged out of the editor or files from
    // elsewhere carry none and are refused, so they never move the selected nodes.
    bool carriesNodes(const QMimeData* data) const;
    void sortWholeTree();
    void showDropIndicator(const QRect& rect, bool box);

    QStandardItemModel* m_model = nullptr;
    TSortType m_sortType = TSortType::stNone;
    CompareHandler m_compare;
    QString m_printOutTitle;
    QRect m_dropIndicator;
    bool m_dropIndicatorIsBox = false;
    QSet<int> m_dimmed;
    SideText m_sideText;
    int m_sideWidth = 0;
};
