#pragma once

#include "document/DocumentLock.h"
#include "document/TreeFile.h"

#include <QDateTime>

#include <QObject>
#include <QString>
#include <QStringList>

class DocumentSession;
class NodePages;

// The document file (".bnl"): a ZIP archive of the workspace files of every node in the tree,
// "Nodes.tree", "File.ini" and "Bookmarks.ini". Opening unpacks it into a fresh private
// workspace; saving packs the files into the temporary file ".~bnl" beside the target, flushes
// it and puts it in the target's place in one atomic rename.
class DocumentFile : public QObject {
    Q_OBJECT
public:
    DocumentFile(DocumentSession& session, NodePages& pages, QObject* parent = nullptr);

    // Asked when the temporary save file of the target is left from an interrupted save.
    static QString staleTemporaryQuestion();
    // Asked when Save would replace a file at the document's path that the document never
    // came from nor was saved to.
    static QString replaceOtherFileQuestion(const QString& path);

    // OpenDocument: the document is unpacked into a fresh workspace and checked there first;
    // false when no file exists at `path` or it cannot be opened (the error is shown), and the
    // open document then stays as it was. After opening, the first node's pages are shown.
    bool OpenDocument(const QString& path);
    // Opens `path` as OpenDocument does, read-only, for a command that only reads it: no lock is
    // taken or asked about, so it opens while another program edits it.
    bool OpenDocumentToRead(const QString& path);
    // Opens `path` as OpenDocument does for work that only adds nodes and pages (an import):
    // only the document's own files are unpacked, the nodes' pages stay packed in the document
    // file (DocumentSession::packedMembers()) and a save copies them from there as they are
    // stored. No node's pages are shown.
    bool OpenDocumentToAddTo(const QString& path);
    // Opens `path` chosen from the recent documents: offers to save a modified document first
    // (Cancel keeps it open and opens nothing). False when nothing was opened.
    bool openRecentDocument(const QString& path);
    // Gives up the open document for the one unpacked in `workDir`, whose tree file was checked:
    // `documentPath` becomes its file and `caption` the window caption; the first node is shown.
    void adoptWorkspace(const QString& workDir, const QString& documentPath,
                        const QString& caption);
    // True when `workDir` holds a readable tree file with nodes; `error` says why not.
    static bool holdsTree(const QString& workDir, QString* error);
    // "<path> could not be opened: <error>".
    void reportOpenFailure(const QString& path, const QString& error);
    // A chosen file that is not there: its folder went away, or its name holds bytes this
    // system's file names cannot show.
    void reportMissingFile(const QString& path);
    // SaveDocument: true when the document file was written. A failure is reported to the
    // person and leaves the document modified, its path as before and the old file untouched.
    bool SaveDocument(const QString& path);

    // The file commands with their questions and dialogs. FileSave and FileSaveAs return
    // whether the document was saved. New and Open ask about saving only a modified document; a
    // new document starts unmodified.
    void FileNew();
    void FileOpen();
    bool FileSave();
    bool FileSaveAs();
    // Asks "Do you wish to save the current file?" with Yes, No and Cancel and saves on Yes;
    // false on Cancel and when the save asked for did not happen (the caller then stops, so
    // nothing is lost).
    bool offerToSave();

    // The full paths of the files a save packs, sorted without regard to case: the node files
    // of every node in the tree, then "Nodes.tree", "File.ini", "Bookmarks.ini", "History.ini",
    // "Names.txt" and the UTF-8 captions marker of the tree file as present, and the page
    // snapshots of the nodes in the tree.
    QStringList memberList() const;
    // The temporary save file of `target`: its extension changed to ".~bnl".
    static QString temporaryPathFor(const QString& target);
    // The file a save to `path` replaces: `path`, or the file a symbolic link there names.
    static QString saveTargetFor(const QString& path);
    // Deletes what an interrupted save of the ZIP library left beside `temporary`: files named
    // `temporary` + "." + six letters or digits, and nothing else.
    static void removeInterruptedSaveLeftovers(const QString& temporary);

    // Whether an automatic save may write the document now without asking anything: it has a
    // file, open for writing under this program's lock, still writable and unchanged on disk
    // since it was opened or saved, no save runs and no temporary file of an earlier save lies
    // beside it. False with `reason` otherwise: the person's own Save then decides.
    bool mayAutoSave(QString* reason = nullptr) const;
    // Saves the document to its file when mayAutoSave allows it, by the same atomic save as
    // FileSave, but leaves the shown pages (caret, undo steps, shown tab) as they are and emits
    // autoSaved instead of saveStarted and saveFinished; false when it did not save.
    bool autoSave(QString* reason = nullptr);

    // True while a save runs (the session's isSaving()): the window refuses to close meanwhile.
    bool isSaving() const;

    // The document file as it was on disk when it was opened or last saved: a save first checks
    // that nobody changed it since.
    struct DiskState {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const DiskState&) const = default;
    };
    static DiskState diskStateOf(const QString& path);
    const DiskState& diskState() const { return m_diskState; }
    // The document is open read-only (its file is read-only or another program holds its lock):
    // Save asks for a new name.
    bool isReadOnly() const { return m_readOnly; }
    // The lock this program holds on the open document file.
    const DocumentLock& lock() const { return m_lock; }
    // Opens the recovered workspace `workDir` of the document file `documentPath` (empty for a
    // document never saved) as a modified document; `diskState` is the file as the program that
    // left the workspace knew it. The file's lock is taken; when another program holds it, or
    // the file is read-only, the document opens read-only.
    void adoptRecoveredWorkspace(const QString& workDir, const QString& documentPath,
                                 const DiskState& diskState);

    // The open document has no file any more (New, a partly read document, an import): its lock
    // is released and what was known of its file on disk is forgotten.
    void forgetDocumentFile();

    // Tells that the document file at `path` was opened, imported or saved under a new name.
    void announceDocumentFile(const QString& path) { Q_EMIT documentFileUsed(path); }

Q_SIGNALS:
    // A document file was opened, imported or saved under a new name (the recent documents).
    void documentFileUsed(const QString& path);
    // Opening starts (the window hides the splitter) and has finished (the window restores the
    // tree pane's layout: no pop-up menu, aligned left, 220 pixels wide, splitter shown).
    void openStarted();
    void documentOpened();
    // A save starts (the window remembers the caret) and has finished (it shows the "Editor"
    // tab and puts the caret back).
    void saveStarted();
    void saveFinished(bool saved);
    // An automatic save has written the document file.
    void autoSaved();
    // The lock, the read-only state or the remembered disk state of the document file changed.
    void fileAccessChanged();

private:
    enum class Access { None, Write, ReadOnly };

    // A save the person asked for reads the text page back from the file and tells the window
    // (saveStarted, saveFinished); an automatic one leaves the shown pages alone.
    enum class SaveKind { Asked, Automatic };
    bool saveDocumentTo(const QString& path, SaveKind kind);

    enum class Opening { ToEdit, ToRead, ToAddTo };
    // OpenDocument with the lock (but ToRead) and every member unpacked (but ToAddTo).
    bool openDocumentFile(const QString& path, Opening opening);
    // The packed members (DocumentSession::packedMembers()) a save takes from the document file:
    // those of the nodes in the tree that have no file in the workspace.
    QStringList packedMemberList() const;
    // The staged pages (DocumentSession::stagedPages()) of the nodes in the tree, as (member
    // name, file).
    QList<std::pair<QString, QString>> stagedPageList() const;

    bool writeDocumentFile(const QString& path, const QString& sourceDocument);
    // Before a save: every member the document file had that still belongs to a node must be in
    // the workspace; a missing one is taken from `sourceDocument`. False (and the person told)
    // when one cannot be had, so no save writes a document with fewer pages unasked.
    bool restoreMissingMembers(const QString& sourceDocument);
    void finishSave(const QString& path, int rememberedNode);
    // How the file at `path` may be opened: its lock goes to `candidate` (unless this program
    // holds it already); asks whether to open it read-only when another program holds it.
    Access accessForOpening(const QString& path, DocumentLock& candidate);
    // The open document now lives in the file `path` with `access`.
    void settleAccess(const QString& path, Access access, DocumentLock& candidate);
    // Whether a save may write `path`: not read-only, not locked by another program (its lock
    // goes to `candidate`), and not changed on disk since it was opened (nor another file at the
    // document's path it never came from) unless the person says to overwrite it.
    bool mayWriteTo(const QString& path, DocumentLock& candidate);
    bool changedOnDiskIsOverwritten(const QString& path);

    DocumentSession& m_session;
    NodePages& m_pages;
    DocumentLock m_lock;
    DiskState m_diskState;
    bool m_readOnly = false;
};
