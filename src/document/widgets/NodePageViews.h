#pragma once

#include <QWidget>

class DocumentSession;
class NodePages;
class QLabel;
class QTableView;

// The matrix page: the "Add Row" and "Add Column" buttons above the grid `sgMatrix`, a table of
// text cells edited in place with range selection, over the session's grid model.
class TMatrixPageView : public QWidget {
    Q_OBJECT
public:
    TMatrixPageView(DocumentSession& session, NodePages& pages, QWidget* parent = nullptr);
    QTableView* sgMatrix() const { return m_grid; }
    // The grid takes edits only while it belongs to a node.
    void setPageEditable(bool editable);

private:
    QTableView* m_grid = nullptr;
    QList<QAction*> m_commands;
};

// The image page: the "Import JPEG Image" and "Export JPEG Image" buttons above the picture
// `imgEditor`, shown at its size in a scroll area.
class TImagePageView : public QWidget {
    Q_OBJECT
public:
    TImagePageView(DocumentSession& session, NodePages& pages, QWidget* parent = nullptr);
    QLabel* imgEditor() const { return m_picture; }
    // Shows the session's current picture.
    void showPicture();
    // A picture can be imported only while the page belongs to a node.
    void setPageEditable(bool editable);

private:
    DocumentSession& m_session;
    QLabel* m_picture = nullptr;
    QAction* m_import = nullptr;
};
