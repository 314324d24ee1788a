#pragma once

#include <QDockWidget>

class DocumentSession;
class OutlineModel;
class PageTextIndex;
class QComboBox;
class QSortFilterProxyModel;
class QStandardItem;
class QTreeView;

// The outline of the selected branch beside the editor: one row per node with its manuscript
// fields, sorted by a column and filtered by status or POV without changing the tree. Enter or a
// double-click shows the node's page; the fields are edited in place; a row dragged, or moved with
// Ctrl+Up and Ctrl+Down, moves its node in the tree.
class OutlinePane : public QDockWidget {
    Q_OBJECT
public:
    OutlinePane(DocumentSession& session, PageTextIndex& index, QWidget* parent = nullptr);

    OutlineModel& model() { return *m_model; }
    QTreeView& view() { return *m_view; }
    QComboBox& statusFilter() { return *m_status; }
    QComboBox& povFilter() { return *m_pov; }
    // Follows the node shown in the editor: a node of the outline is selected in it, any other
    // node becomes the outline's branch (one without children shows its parent's, selected).
    void followNode(int nodeId);
    // Shows the pane and gives the outline the focus.
    void showAndFocus();

Q_SIGNALS:
    // The person asked for the node's page.
    void openRequested(QStandardItem* node);
    void failed(const QString& message);

private:
    void fillFilters(bool rows);
    void applyFilters();
    void open(const QModelIndex& index);
    void showMoved(int nodeId);

    DocumentSession& m_session;
    OutlineModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QTreeView* m_view;
    QComboBox* m_status;
    QComboBox* m_pov;
    int m_currentColumn = 0;
};
