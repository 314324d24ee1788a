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

// The deepest nesting a tree file may hold. Qt frees a tree's items recursively (and walks each
// freed subtree again), so a hostile file nested tens of thousands of levels deep would
// overflow the call stack and take time growing with the square of its depth; at this depth
// both stay small, and no writer nests articles anywhere near it. A deeper file is read as
// damaged at that depth.
constexpr int kMaxTreeDepth = 10000;

// The longest caption the tree file stores, in encoded bytes.
constexpr int kMaxCaptionBytes = 255;
// True when `caption` is stored whole (captions are cut to kMaxCaptionBytes).
bool captionFits(const QString& caption);

// How captions are stored. Windows-1252 as long as every caption fits it and its bytes cannot be
// mistaken for UTF-8 (a reader guesses, for files from the Windows program); otherwise every
// caption is UTF-8 and the member kUtf8CaptionsMarker beside the tree file says so.
enum class Captions { Cp1252OrGuess, Utf8 };
Captions captionEncodingFor(const NodeTreeModel& tree);
inline const QString kUtf8CaptionsMarker = QStringLiteral("Captions.utf8");

// The payload of "Items.Data": the top-level count, then every node record in pre-order.
// Captions longer than 255 bytes are cut without splitting a character.
QByteArray encodeNodeData(const NodeTreeModel& tree);
QByteArray encodeNodeData(const NodeTreeModel& tree, Captions captions);
// The whole file.
QByteArray encodeTreeStream(const NodeTreeModel& tree, const PaneGeometry& pane);
QByteArray encodeTreeStream(const NodeTreeModel& tree, const PaneGeometry& pane, Captions captions);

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
bool applyTreeStream(const QByteArray& stream, Captions captions, NodeTreeModel& tree,
                     StreamContents* contents = nullptr, QString* error = nullptr);

// Hands every node of the stream's node data to `visit` without building a tree (a listing of
// a large document needs no model); errors as for applyTreeStream, after the nodes read before
// the damage were visited.
bool readTreeStream(const QByteArray& stream, const NodeVisitor& visit,
                    StreamContents* contents = nullptr, QString* error = nullptr,
                    Captions captions = Captions::Cp1252OrGuess);

// SaveTreeFile: replaces `path` with the stream, and writes (or removes) the UTF-8 captions
// marker beside it. False (and `error`) when it cannot be written.
bool saveTreeFile(const NodeTreeModel& tree, const QString& path, const PaneGeometry& pane,
                  QString* error = nullptr);
// LoadTreeFile: applies the file's stream to `tree`, its captions as UTF-8 when the marker lies
// beside it; false when it cannot be read or is damaged.
bool loadTreeFile(const QString& path, NodeTreeModel& tree, StreamContents* contents = nullptr,
                  QString* error = nullptr);
// The same as readTreeStream for the file at `path` (captions as for loadTreeFile).
bool readTreeFile(const QString& path, const NodeVisitor& visit, StreamContents* contents = nullptr,
                  QString* error = nullptr);

} // namespace TreeFile
