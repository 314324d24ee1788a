#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class NodeTreeModel;

// "Nodes.tree": the tree pane written as a binary component stream behind a 16-bit resource
// header. Only the node data (the property "Items.Data") has a lasting effect when read; the
// other properties carry the tree pane's fixed settings.
namespace TreeFile {

// Where the tree pane sits in the window; written into the file, ignored when read.
struct PaneGeometry {
    int left = 0;
    int top = 79;
    int width = 220;
    int height = 457;
};

// The longest caption the tree file stores, in encoded bytes.
constexpr int kMaxCaptionBytes = 255;
// True when `caption` is stored whole (captions are cut to kMaxCaptionBytes).
bool captionFits(const QString& caption);

// The payload of "Items.Data": the top-level count, then every node record in pre-order.
// Captions longer than 255 bytes are cut without splitting a character.
QByteArray encodeNodeData(const NodeTreeModel& tree);
// The whole file.
QByteArray encodeTreeStream(const NodeTreeModel& tree, const PaneGeometry& pane);

// What a stream held, as far as it was read.
struct StreamContents {
    bool hadNodeData = false; // the stream held "Items.Data" (the tree was replaced)
    int nodesRead = 0;
};

// One node as the tree file stores it, read in pre-order.
struct NodeRecord {
    int depth = 0; // 0 for a top-level node
    QString caption;
    int nodeId = 0;
    int iconIndex = 0;
};
using NodeVisitor = std::function<void(const NodeRecord&)>;

// Applies a stream to `tree`: when it holds node data, the tree is replaced by the nodes read;
// a damaged or cut-off stream keeps the nodes read before the damage and gives false.
bool applyTreeStream(const QByteArray& stream, NodeTreeModel& tree,
                     StreamContents* contents = nullptr, QString* error = nullptr);

// Hands every node of the stream's node data to `visit` without building a tree (a listing of
// a large document needs no model); errors as for applyTreeStream, after the nodes read before
// the damage were visited.
bool readTreeStream(const QByteArray& stream, const NodeVisitor& visit,
                    StreamContents* contents = nullptr, QString* error = nullptr);

// SaveTreeFile: replaces `path` with the stream. False (and `error`) when it cannot be written.
bool saveTreeFile(const NodeTreeModel& tree, const QString& path, const PaneGeometry& pane,
                  QString* error = nullptr);
// LoadTreeFile: applies the file's stream to `tree`; false when it cannot be read or is damaged.
bool loadTreeFile(const QString& path, NodeTreeModel& tree, StreamContents* contents = nullptr,
                  QString* error = nullptr);
// The same as readTreeStream for the file at `path`.
bool readTreeFile(const QString& path, const NodeVisitor& visit, StreamContents* contents = nullptr,
                  QString* error = nullptr);

} // namespace TreeFile
