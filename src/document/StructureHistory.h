#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class DocumentSession;

// One change of the document's structure that can be taken back: nodes added, deleted, moved,
// renamed, sorted or given another icon, with the node files (pages, grids, pictures, property
// files, page snapshots) the change made or took away.
class StructureStep {
public:
    virtual ~StructureStep() = default;
    // What the Undo and Redo commands name ("Delete Node").
    virtual QString text() const = 0;
    // Take the change back and make it again. False (and `error`) when the document is no longer
    // in the state the step left it in; nothing has changed then.
    virtual bool undo(DocumentSession& session, QString* error) = 0;
    virtual bool redo(DocumentSession& session, QString* error) = 0;
    // The node shown after an undo and after a redo (DocumentSession::kNoCurrentNode: the first).
    virtual int shownAfterUndo() const = 0;
    virtual int shownAfterRedo() const = 0;
    // Whether undo or redo rewrites the files of `nodeId` (or adds or deletes the node): its
    // shown pages are then loaded again.
    virtual bool touches(int nodeId) const = 0;
};

// The shape of the node tree: each node with its id, caption, icon and the index (in this list)
// of its parent, in depth-first order.
struct TreeOutlineRecord {
    int id = 0;
    int parent = -1;
    QString caption;
    int icon = 0;
    bool operator==(const TreeOutlineRecord&) const = default;
};
using TreeOutline = QList<TreeOutlineRecord>;

namespace StructureSnapshot {
TreeOutline outlineOf(const DocumentSession& session);
// Replaces the session's tree by `outline`.
void rebuild(DocumentSession& session, const TreeOutline& outline);
// The node files of `ids` in the workspace, by file name relative to the workspace: the text
// page, grid, picture, property file and the page snapshots.
using NodeFiles = QMap<QString, QByteArray>;
NodeFiles captureFiles(const DocumentSession& session, const QSet<int>& ids);
// Makes the node files of `ids` those of `files`: files of those nodes not in `files` go.
bool restoreFiles(DocumentSession& session, const QSet<int>& ids, const NodeFiles& files,
                  QString* error);
} // namespace StructureSnapshot

// The document's history of structure changes, which the Undo and Redo commands walk together
// with the editor's own history of the shown page.
//
// How they interleave: Undo takes back the newest change. Typing (and every other edit of the
// shown page) made after the last structure change is undone first, step by step; once the page
// has no such edit left, Undo takes back the last structure change; once no structure change is
// left, the older edits of the shown page follow. Redo goes back the same way. A new edit of the
// page, like a new structure change, ends what could be redone of the structure. The history is
// the document's: it survives node switches (the page history does not: it begins again with
// every page shown), and New and Open clear it.
class StructureHistory : public QObject {
    Q_OBJECT
public:
    // The most steps kept; the oldest go first.
    static constexpr int kLimit = 100;

    explicit StructureHistory(DocumentSession& session, QObject* parent = nullptr);
    ~StructureHistory() override;

    // Records a step that has been done.
    void push(std::unique_ptr<StructureStep> step);
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < static_cast<int>(m_steps.size()); }
    QString undoText() const;
    QString redoText() const;
    int count() const { return static_cast<int>(m_steps.size()); }
    // Steps done (the next undo takes back step index() - 1).
    int index() const { return m_index; }
    // False (and `error`) when nothing could be undone or the step refused; a refusing step
    // means the tree was changed behind the history's back, which then forgets every step.
    bool undo(QString* error = nullptr);
    bool redo(QString* error = nullptr);
    void clear();
    // Steps undone can no longer be redone.
    void discardRedo();

    // Which history Undo and Redo walk next, by the rule above; `pageCanUndo` / `pageCanRedo`
    // say whether the editor has a step of the shown page to take back or make again.
    enum class Next { Nothing, Page, Structure };
    Next nextUndo(bool pageCanUndo) const;
    Next nextRedo(bool pageCanRedo) const;
    // The editor undid or redid a step of the shown page on Undo and Redo.
    void notePageUndone();
    void notePageRedone();

    // True while an undo or redo runs.
    bool isRestoring() const { return m_restoring; }

    // Before a change is recorded or undone: the shown pages are written to their node files.
    void requestStoredPages() { Q_EMIT storePagesRequested(); }

Q_SIGNALS:
    // The owner of the shown pages writes them to their node files now (connected directly).
    void storePagesRequested();
    // An undo or redo is about to rebuild the tree, and has done it: `nodeId` is to be shown
    // (DocumentSession::kNoCurrentNode: the first node).
    void aboutToRestore();
    void restored(int nodeId);
    // canUndo, canRedo or their texts may have changed.
    void stateChanged();

private:
    void pageEdited();
    bool walk(bool forward, QString* error);

    DocumentSession& m_session;
    std::vector<std::unique_ptr<StructureStep>> m_steps;
    int m_index = 0;
    // Edits of the shown page made since the last structure step was done, undone or redone.
    int m_newerPageSteps = 0;
    // What Undo took back, newest last: Redo goes back the same way.
    QList<Next> m_undone;
    bool m_restoring = false;
};

// Records one structure change as a snapshot step: made before the change (it stores the shown
// pages and captures the tree and the files of `touched` nodes), committed after it. Nodes that
// the change adds or deletes count as touched without being named; name the nodes whose pages the
// change rewrites, and the nodes of a branch it deletes (their pages are captured before the
// change, as they were shown). A change never committed records nothing.
class StructureChange {
public:
    StructureChange(DocumentSession& session, QString text, const QSet<int>& touched = {});
    // Pushes the step onto the session's history unless the tree and the touched files are as
    // before; returns whether a step was recorded.
    bool commit();
    // Another node whose files the change rewrites (captured now).
    void touch(int nodeId);

private:
    DocumentSession& m_session;
    QString m_text;
    QSet<int> m_touched;
    TreeOutline m_before;
    StructureSnapshot::NodeFiles m_filesBefore;
    int m_shownBefore;
    bool m_committed = false;
};
