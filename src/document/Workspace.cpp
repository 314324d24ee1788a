/*
 * Manages the private directories that hold the open document's node files, and the ids those
 * files are named by. A run has one root directory, documents can get their own directory below
 * it, and the session's workDir() points at the one in use. A new node gets the highest id in the
 * tree plus one, so the id of a deleted node can come back; files and member entries left under
 * that id are cleared when the node is added. Paths and member lists live in the DocumentSession
 * passed in, and directories are joined to names directly, so their final '/' matters.
 */
#include "Workspace.h"

#include "document/DocumentSession.h"
#include "document/ZipDocument.h"
#include "platform/DirectoryRemoval.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/SignalCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Workspace {

namespace {

// Placeholder for a node whose id is not yet chosen; being negative, it cannot raise the highest
// id.
constexpr int kNewNodeId = -1;

// Stops at one character so that "/" survives: "/a//" gives "/a", and DeleteDirectoryTree() can
// still recognise the root.
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool isUnsafeFileNameChar(QChar c) {
    static const QString listed = QStringLiteral("\\/:*?\"<>|{}~#$%&()");
    return listed.contains(c) || (c.unicode() >= 0xA7 && c.unicode() <= 0xBF);
}

// Empties the tree and the text page and adds the node "Root" (id 0, icon 0).
void resetDocumentContent(DocumentSession& session) {
    session.tree().clear();
    session.history().clear();
    session.textPage().clear();
    session.textPage().setModified(false);
    session.setModified(false);
    session.tree().addNode(nullptr, QStringLiteral("Root"), 0, 0);
    session.setWorkDir(session.workspaceRoot());
    Q_EMIT session.captionChanged(QStringLiteral("Varnel"));
    session.setCurrentNodeId(0);
    // Emitted last, so that listeners find the new tree, work directory and current node in place.
    Q_EMIT session.documentReset();
}

} // namespace

int HighestNodeId(const DocumentSession& session) {
    return session.tree().highestNodeId();
}

int AssignNewNodeId(DocumentSession& session, QStandardItem* node) {
    // The node is already in the tree, so its old id would count towards the maximum. With ids 0,
    // 1 and 5 on the other nodes and 9 on this one, the result is 6 rather than 10.
    NodeTreeModel::setNodeId(node, kNewNodeId);
    const int id = HighestNodeId(session) + 1;
    NodeTreeModel::setNodeId(node, id);
    return id;
}

void RemoveLeftoverNodeFiles(DocumentSession& session, int nodeId) {
    if (session.workDir().isEmpty())
        return;
    // The text page, grid, picture and properties of that earlier node are none of the new one's.
    for (const char* extension : {".rtf", ".matrix", ".jpg", ".ini"}) {
        const QString path = session.nodeFilePath(nodeId, QLatin1String(extension));
        if (QFileInfo(path).isFile())
            QFile::remove(path);
        // Runs even when no file was found on disk, since the session keeps its member names
        // separately from the directory.
        session.forgetDocumentMember(QFileInfo(path).fileName());
    }
    // The snapshots of that earlier page are no history of the new node.
    session.forgetPackedMembersStartingWith(ZipDocument::kMemberFolder + u'/' +
                                            QString::number(nodeId) + u'-');
    // The dash closes the id, here and in the prefix above: node 1 clears "1-*" and leaves the
    // snapshots of node 12 alone.
    QDir snapshots(session.workDir() + ZipDocument::kMemberFolder);
    for (const QString& name :
         snapshots.entryList({QString::number(nodeId) + QStringLiteral("-*")}, QDir::Files))
        snapshots.remove(name);
}

QStandardItem* AddNewNode(DocumentSession& session, QStandardItem* parent, const QString& caption,
                          int iconIndex) {
    QStandardItem* node = session.tree().addNode(parent, caption, kNewNodeId, iconIndex);
    // The id is assigned while the argument is evaluated, so the clean-up sees the final id and
    // not the placeholder.
    RemoveLeftoverNodeFiles(session, AssignNewNodeId(session, node));
    return node;
}

QSet<int> NodeIdsWithFiles(const DocumentSession& session) {
    QSet<int> ids;
    // Reads an optional minus and the digits after it: "12.rtf" and "12-x.rtf" both give 12,
    // "-1.ini" gives -1. A name with no leading number, or one too large for an int, fails the
    // conversion and is skipped.
    const auto take = [&ids](const QString& name) {
        // "<id>.<extension>" and "<id>-<when>.rtf" alike begin with the id.
        qsizetype end = 0;
        if (end < name.size() && name.at(end) == u'-')
            ++end;
        while (end < name.size() && name.at(end).isDigit())
            ++end;
        bool isNumber = false;
        const int id = name.left(end).toInt(&isNumber);
        if (isNumber)
            ids.insert(id);
    };
    const QString folder = ZipDocument::kMemberFolder + u'/';
    for (const QString& name :
         QDir(session.workDir())
             .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        take(name);
    for (const QString& name :
         QDir(session.workDir() + folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        take(name);
    // Packed snapshots carry their folder in the name; it is cut off so that the id comes first,
    // as in the directory listings.
    for (const QString& name : session.packedMembers())
        take(name.startsWith(folder) ? name.mid(folder.size()) : name);
    for (const QString& name : session.documentMembers())
        take(name);
    return ids;
}

QStandardItem* AddNewNode(DocumentSession& session, QStandardItem* parent, const QString& caption,
                          const QSet<int>& idsWithFiles) {
    QStandardItem* node = session.tree().addNode(parent, caption, kNewNodeId, 0);
    const int id = AssignNewNodeId(session, node);
    // The set lookup spares the file-system work for most imports: with ids {3, 7} in the set, a
    // new node 8 touches no files, while a new node 7 is cleaned up first.
    if (idsWithFiles.contains(id))
        RemoveLeftoverNodeFiles(session, id);
    return node;
}

void DeleteFilesIn(const QString& directory, bool recursive) {
    // An empty path would name the current directory.
    if (directory.isEmpty())
        return;
    // The encoded path is a temporary that lives until the call returns, so the pointer must not
    // be kept beyond it.
    DirectoryRemoval::removeFiles(QFile::encodeName(directory).constData(), recursive);
}

void ResetWorkspace(DocumentSession& session) {
    Host& host = session.host();
    host.setBusy(true);
    // Has to come before resetDocumentContent(), which points workDir() at the root; after that
    // the old document directory could no longer be found through the session.
    DeleteFilesIn(session.workDir());
    session.setDocumentMembers({});
    session.setMemberStamps({});
    session.setPackedMembers({});
    session.setStagedPages({});
    // The root stays: it is this run's home for the next document and is removed at close.
    if (!session.workDir().isEmpty() && session.workDir() != session.workspaceRoot())
        QDir().rmdir(withoutTrailingSlash(session.workDir()));
    resetDocumentContent(session);
    session.setModified(false);
    host.setBusy(false);
    Q_EMIT session.commandStatesChanged();
}

bool CreateWorkspaceRoot(DocumentSession& session) {
    SignalCleanup::forgetFolder(session.workspaceRoot()); // a root that went missing
    session.setWorkspaceRoot(PrivateTempDir::create(QStringLiteral("varnel-")));
    // Replaces workDir() even while a document is open, which is why NewDocumentWorkspace() saves
    // the old value and puts it back.
    session.setWorkDir(session.workspaceRoot());
    if (session.workspaceRoot().isEmpty())
        return false;
    // A program ended by a signal removes the root (and every document workspace below it).
    SignalCleanup::removeOnFatalSignal(session.workspaceRoot());
    return true;
}

QString NewDocumentWorkspace(DocumentSession& session, const QString& documentPath) {
    // The root is checked on disk as well as in the session, because a temporary directory can
    // disappear during a long run.
    if (session.workspaceRoot().isEmpty() || !QFileInfo(session.workspaceRoot()).isDir()) {
        // A new root takes over as workDir() only when the old one was gone with it.
        const QString workDir = session.workDir();
        if (!CreateWorkspaceRoot(session))
            return {};
        if (QFileInfo(workDir).isDir())
            session.setWorkDir(workDir);
    }
    return PrivateTempDir::create(QFileInfo(documentPath).fileName(), session.workspaceRoot());
}

bool CreateDocumentWorkspace(DocumentSession& session, const QString& documentPath) {
    const QString workDir = NewDocumentWorkspace(session, documentPath);
    if (workDir.isEmpty())
        return false;
    session.setWorkDir(workDir);
    return true;
}

void RemoveWorkspaceRoot(DocumentSession& session) {
    // Copied first, because the session's fields are cleared before the deletion that still needs
    // the path.
    const QString root = session.workspaceRoot();
    session.setWorkspaceRoot({});
    session.setWorkDir({});
    if (root.isEmpty())
        return;
    // The folder stays registered for signal clean-up until the deletion has returned, so a fatal
    // signal in the middle still finds it listed.
    DeleteDirectoryTree(root);
    SignalCleanup::forgetFolder(root);
}

QString GetTempDirectory() {
    return PrivateTempDir::systemTempPath();
}

QString SafeFileName(const QString& path) {
    // Without a '/' lastIndexOf() gives -1, so the name starts at 0 and the whole string is
    // treated as a file name. Characters are replaced one for one: "/tmp/a:b?.rtf" becomes
    // "/tmp/a_b_.rtf".
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    QString result = path;
    for (qsizetype i = nameStart; i < result.size(); ++i) {
        if (isUnsafeFileNameChar(result.at(i)))
            result[i] = u'_';
    }
    return result;
}

bool DeleteDirectoryTree(const QString& directory) {
    const QString path = withoutTrailingSlash(directory);
    // Checked after the slashes are stripped, so "//" is reduced to "/" and refused as well.
    if (path.isEmpty() || QDir(path).isRoot())
        return false;
    return DirectoryRemoval::removeTree(QFile::encodeName(path).constData());
}

} // namespace Workspace
