#pragma once

#include <QByteArray>
#include <QString>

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

// Applies a stream to `tree`: when it holds node data, the tree is replaced by the nodes read;
// a damaged or cut-off stream keeps the nodes read before the damage and gives false.
bool applyTreeStream(const QByteArray& stream, NodeTreeModel& tree,
                     StreamContents* contents = nullptr, QString* error = nullptr);

// SaveTreeFile: replaces `path` with the stream. False (and `error`) when it cannot be written.
bool saveTreeFile(const NodeTreeModel& tree, const QString& path, const PaneGeometry& pane,
                  QString* error = nullptr);
// LoadTreeFile: applies the file's stream to `tree`; false when it cannot be read or is damaged.
bool loadTreeFile(const QString& path, NodeTreeModel& tree, StreamContents* contents = nullptr,
                  QString* error = nullptr);

} // namespace TreeFile
