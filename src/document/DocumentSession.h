#pragma once

#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/ZipDocument.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QStandardItemModel>
#include <QTextDocument>

class Prompter;
class Host;

// The one open document: its tree, the pages of the current node and the document fields the
// whole program works with. The main window owns one session; tests and the command-line tool
// make their own. Operations on it (workspace, open and save, node pages ...) live in the files
// of their subsystem and take the session as their subject.
class DocumentSession : public QObject {
    Q_OBJECT
public:
    // No node's pages are loaded (right after a document was opened or imported).
    static constexpr int kNoCurrentNode = -9999;

    DocumentSession(Prompter& prompter, Host& host, QObject* parent = nullptr);
    ~DocumentSession() override;

    Prompter& prompter() const { return m_prompter; }
    Host& host() const { return m_host; }

    NodeTreeModel& tree() { return m_tree; }
    const NodeTreeModel& tree() const { return m_tree; }

    // The pages of the node `currentNodeId()`: the editor, grid and image views show these.
    QTextDocument& textPage() { return m_textPage; }
    // The history of structure changes that Undo and Redo walk (cleared by New and Open).
    StructureHistory& history() { return m_history; }
    QStandardItemModel& matrixPage() { return m_matrixPage; }
    // The image page as shown and the JPEG bytes it was loaded from (written back unchanged
    // unless a new picture replaces it).
    QImage imagePage;
    QByteArray imageBytes;

    // Full path of a node file in the document workspace: workDir() + id + extension (".rtf").
    QString nodeFilePath(int nodeId, const QString& extension) const;

    // The document fields. Directory paths end with '/'.
    // The document file; empty while the document has never been saved.
    const QString& documentPath() const { return m_documentPath; }
    void setDocumentPath(const QString& path) { m_documentPath = path; }
    // This run's private workspace root.
    const QString& workspaceRoot() const { return m_workspaceRoot; }
    void setWorkspaceRoot(const QString& path) { m_workspaceRoot = path; }
    // The document workspace holding the node files.
    const QString& workDir() const { return m_workDir; }
    void setWorkDir(const QString& path) { m_workDir = path; }
    // The node whose pages are loaded; kNoCurrentNode for none.
    int currentNodeId() const { return m_currentNodeId; }
    // Names the node whose pages are loaded and tells the window, which selects that node.
    void setCurrentNodeId(int id);
    bool isModified() const { return m_modified; }
    // Sets the modified flag and tells the window (save indicator, command states).
    void setModified(bool modified);
    // Tells the parts that follow the document's properties that "File.ini" was written.
    void documentPropertiesWritten() { Q_EMIT documentPropertiesChanged(); }
    // The members of the document file the workspace was unpacked from or last saved to, as far
    // as the workspace should still hold them: a save takes a missing one from that file.
    const QSet<QString>& documentMembers() const { return m_documentMembers; }
    void setDocumentMembers(const QSet<QString>& names) { m_documentMembers = names; }
    // The workspace file `name` was removed on purpose (a new node reusing an id).
    void forgetDocumentMember(const QString& name) {
        m_documentMembers.remove(name);
        m_memberStamps.remove(name);
        m_packedMembers.remove(name);
        m_stagedPages.remove(name);
    }
    // The members of the document file that were left in it, not unpacked (a document opened
    // to add to): a save takes those of the nodes still in the tree from that file as they are
    // stored, unless the workspace has a file of the name by then.
    const QSet<QString>& packedMembers() const { return m_packedMembers; }
    void setPackedMembers(const QSet<QString>& names) { m_packedMembers = names; }
    // Pages that stay in files outside the workspace until the save packs them under their
    // member names (an import by the command-line tool, which saves at once): name -> file.
    // Only a session that stagesImportedPages() has them.
    const QHash<QString, QString>& stagedPages() const { return m_stagedPages; }
    void stagePage(const QString& name, const QString& path) { m_stagedPages.insert(name, path); }
    void setStagedPages(const QHash<QString, QString>& pages) { m_stagedPages = pages; }
    bool stagesImportedPages() const { return m_stagesImportedPages; }
    void setStagesImportedPages(bool stages) { m_stagesImportedPages = stages; }
    // Drops the packed members whose names start with `prefix` (the snapshots of a node whose
    // id a new node takes).
    void forgetPackedMembersStartingWith(const QString& prefix) {
        m_packedMembers.removeIf([&](const QString& name) { return name.startsWith(prefix); });
    }
    // The stamps of the workspace files that held, when they were taken, what the members of
    // their names in the document file (as `documentPath()` was when it was opened or last
    // saved) hold: a save copies those members as they are while the files keep their stamps.
    const ZipDocument::FileStamps& memberStamps() const { return m_memberStamps; }
    // `document` is the stamp of the document file as the stamps know it: while the file at
    // documentPath() still has it, a page whose file keeps its stamp can be read from there.
    void setMemberStamps(const ZipDocument::FileStamps& stamps,
                         const ZipDocument::FileStamp& document = {}) {
        m_memberStamps = stamps;
        m_stampedDocument = document;
    }
    const ZipDocument::FileStamp& stampedDocument() const { return m_stampedDocument; }
    // A save is running: the window must not close.
    bool isSaving() const { return m_saving; }
    void setSaving(bool saving) { m_saving = saving; }

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // The pages now belong to the node `id` (kNoCurrentNode: to none).
    void currentNodeChanged(int id);
    // The window caption and the application title change to `caption`.
    void captionChanged(const QString& caption);
    // A command has ended: the editor takes the focus when it can.
    void focusEditorRequested();
    // The document changed in a way the enabled and checked commands follow.
    void commandStatesChanged();
    // The document's properties ("File.ini": title, language ...) were written anew.
    void documentPropertiesChanged();
    // The document was made an empty new one (ResetWorkspace): only "Root" is left, and its
    // text page is empty, as a new node's is.
    void documentReset();

private:
    Prompter& m_prompter;
    Host& m_host;
    NodeTreeModel m_tree;
    QTextDocument m_textPage;
    StructureHistory m_history{*this};
    QStandardItemModel m_matrixPage;
    QString m_documentPath;
    QString m_workspaceRoot;
    QString m_workDir;
    QSet<QString> m_documentMembers;
    ZipDocument::FileStamps m_memberStamps;
    ZipDocument::FileStamp m_stampedDocument;
    QSet<QString> m_packedMembers;
    QHash<QString, QString> m_stagedPages;
    bool m_stagesImportedPages = false;
    int m_currentNodeId = 0;
    bool m_modified = false;
    bool m_saving = false;
};
