#pragma once

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

class DocumentSession;
class QStandardItem;
class QTextDocument;

// The pages of the node whose id is currentNodeId(): the text page, the matrix grid and the
// image. Choosing another node stores the pages of the node left into its files in the document
// workspace and loads those of the chosen node; nothing is loaded before a node is chosen.
class NodePages : public QObject {
    Q_OBJECT
public:
    explicit NodePages(DocumentSession& session, QObject* parent = nullptr);

    // SwitchNode: the tree pane's click; `selected` is the chosen node (null when none).
    void SwitchNode(QStandardItem* selected);
    // SelectNodeById: selects the first node with `id` in depth-first order and switches to it;
    // false (and nothing happens) when no node has the id.
    bool SelectNodeById(int id);
    // Selects the node shown in the tree pane again, without switching: after another view
    // moved nodes, which takes the tree pane's selection away. Nothing while no node is shown.
    void selectShownNode();
    // Stores the pages of the current node that differ from what was loaded into its files and
    // then marks the document modified; does nothing while no node is loaded. False (and
    // `error`) when a page could not be written: the pages then stay shown as they are.
    bool StoreCurrentPages(QString* error = nullptr);

    // Matrix commands.
    void ClearMatrix();
    void AddRow();
    void AddColumn();

    // Image commands with their file dialogs; false when cancelled or failed.
    bool ImportJpegImage();
    bool ExportJpegImage();
    // Replaces the image page with the picture in `bytes`; false when it is no picture. A
    // picture of another format is converted to JPEG, so the node's ".jpg" file is one.
    bool setImageFromBytes(const QByteArray& bytes);

    // The built-in 5 x 5 blank picture shown for a node without an image file.
    static const QByteArray& blankJpeg();

    // The editor's background from the node's property file; invalid for the window colour.
    QColor pageBackground() const { return m_background; }
    // The loaded node has a property file (the related-articles indicator).
    bool hasPropertyFile() const { return m_hasPropertyFile; }

    // The window caption for the loaded node: "<file> - (<caption>) - Varnel".
    static QString nodeCaption(const QString& documentPath, const QString& nodeTitle);

Q_SIGNALS:
    // The window selects this node in the tree pane (SelectNodeById).
    void selectNodeRequested(QStandardItem* node);
    void pageBackgroundChanged(const QColor& color);
    void propertyFileChanged(bool present);
    // A switch has finished: the window shows the "Editor" tab and runs its selection-change
    // handler.
    void nodeSwitched();
    void imageChanged();
    // A node without a text file got an empty text page. Connected directly, the style store
    // gives it the style "Normal"; unconnected, the page keeps the default format.
    void emptyPageCreated(QTextDocument& page);

private:
    // Stores the pages before another node is loaded. When they cannot be written the node
    // stays shown (and selected), and the person is told: loading another node would drop them.
    bool storeBeforeLeaving();
    void loadPages(int nodeId);
    void loadTextPage(int nodeId);
    void loadMatrixPage(int nodeId);
    void loadImagePage(int nodeId);
    void readPropertyFile(int nodeId);
    // Marks the document modified when a shown page is edited (not while pages load).
    void pageEdited();
    // What the pages hold now counts as unchanged.
    void rememberLoadedPages();

    DocumentSession& m_session;
    QColor m_background;
    bool m_hasPropertyFile = false;
    bool m_loading = false;
    QString m_loadedMatrix;
    QByteArray m_loadedImage;
};
