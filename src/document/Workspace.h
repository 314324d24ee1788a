#pragma once

#include <QSet>
#include <QString>

class DocumentSession;
class QStandardItem;

// The workspace of the open document: the private directories its node files live in, the
// node-id rule and the small file-system helpers the whole program shares. Directory paths end
// with '/'.
namespace Workspace {

// The largest node id in the tree, visiting every node; 0 for an empty tree or when no id is
// above 0.
int HighestNodeId(const DocumentSession& session);

// The node-id rule: gives `node`, already added to the tree, the id HighestNodeId() + 1 (its own
// id does not count) and returns it.
int AssignNewNodeId(DocumentSession& session, QStandardItem* node);
// Deletes the node files (text page, grid, picture, properties) and the page snapshots left in the
// document workspace by an earlier node that had the same id. New nodes call this right after
// getting their id.
void RemoveLeftoverNodeFiles(DocumentSession& session, int nodeId);
// Adds a node at the end of `parent`'s children (the top level when null), gives it a new id by
// the node-id rule and removes the leftover node files of that id.
QStandardItem* AddNewNode(DocumentSession& session, QStandardItem* parent, const QString& caption,
                          int iconIndex = 0);
// The ids that have node files or page snapshots in the workspace, or members left packed in
// the document file: the ids whose leftovers a new node must not inherit. One listing.
QSet<int> NodeIdsWithFiles(const DocumentSession& session);
// AddNewNode for many nodes in a row (an import): an id not among `idsWithFiles` (as
// NodeIdsWithFiles() gave them before the first) has no leftovers, so none are looked for.
QStandardItem* AddNewNode(DocumentSession& session, QStandardItem* parent, const QString& caption,
                          const QSet<int>& idsWithFiles);

// Makes the open document an empty new one holding the single node "Root" (id 0): deletes the
// files of the document workspace, removes it unless it is the workspace root, and points
// workDir() back at the root.
void ResetWorkspace(DocumentSession& session);

// Creates this run's workspace root (a private directory with an unpredictable name under the
// temporary folder) and makes it the document workspace too. Returns false when it could not be
// created; the fields are then empty.
bool CreateWorkspaceRoot(DocumentSession& session);
// Creates a fresh private document workspace for the file `documentPath` below the workspace
// root (named by the file's name and a random part) and makes it workDir(). Returns false on
// failure, leaving workDir() unchanged.
bool CreateDocumentWorkspace(DocumentSession& session, const QString& documentPath);
// Creates such a workspace for `documentPath` and returns its path (empty on failure) without
// making it workDir(): a document is unpacked and checked there before the open one is given up.
QString NewDocumentWorkspace(DocumentSession& session, const QString& documentPath);
// Deletes every file under the workspace root, then the root with everything still below it.
// Failures are ignored. workspaceRoot() and workDir() are cleared.
void RemoveWorkspaceRoot(DocumentSession& session);

// Deletes every file directly in `directory` (with `recursive`, also every file below it);
// failures are ignored. An empty path deletes nothing.
void DeleteFilesIn(const QString& directory, bool recursive = false);

// The system temporary folder, ending with '/'.
QString GetTempDirectory();

// `path` with its file-name part made safe for the file system. The directory part (up to and
// including the last '/') stays as it is; in the file-name part each of
//   \ / : * ? " < > | { } ~ # $ % & ( )
// and every character from U+00A7 to U+00BF (section sign to inverted question mark) becomes "_".
QString SafeFileName(const QString& path);

// Deletes `directory` with all its contents, silently; true on success. Refuses an empty path
// and the file-system root.
bool DeleteDirectoryTree(const QString& directory);

} // namespace Workspace
