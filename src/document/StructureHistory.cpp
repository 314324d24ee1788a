/*
 * Turns changes of the node tree into steps that can be undone and redone, and decides whether
 * Undo and Redo act on the tree or on the shown page. StructureChange captures the tree and the
 * touched node files before a change; its commit captures them again and pushes a step with both
 * states. Walking a step swaps one state for the other, files first and then the tree. m_index
 * divides done from undone steps, while m_newerPageSteps and m_undone keep the order between page
 * edits and steps. Captures read the workspace, so shown pages must be stored first.
 */
#include "StructureHistory.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/ZipDocument.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextDocument>

#include <vector>

namespace StructureSnapshot {

namespace {

// A node's files are its id plus one of these endings. A kind missing here would be neither
// captured nor removed by a step.
constexpr const char* kNodeFileExtensions[] = {".rtf", ".matrix", ".jpg", ".ini"};

// The names (relative to the workspace) of the files of `id` present now.
QStringList presentFilesOf(const DocumentSession& session, int id) {
    QStringList names;
    const QDir workDir(session.workDir());
    for (const char* extension : kNodeFileExtensions) {
        const QString name = QString::number(id) + QLatin1String(extension);
        if (QFileInfo(workDir.filePath(name)).isFile())
            names.append(name);
    }
    // The dash in the pattern keeps ids apart: "7-*" does not match a snapshot of node 70. The
    // folder stays in the name, so it resolves against the workspace like the other names.
    const QDir snapshots(session.workDir() + ZipDocument::kMemberFolder);
    for (const QString& name :
         snapshots.entryList({QString::number(id) + QStringLiteral("-*")}, QDir::Files))
        names.append(ZipDocument::kMemberFolder + u'/' + name);
    return names;
}

} // namespace

// Depth-first order puts a parent into indexOf before its children are looked up. A top-level item
// has a null parent, which is not in the hash and gives -1. Node 1 with child 2, followed by node
// 3, yields the parents -1, 0, -1.
TreeOutline outlineOf(const DocumentSession& session) {
    TreeOutline outline;
    QHash<const QStandardItem*, int> indexOf;
    session.tree().forEachNode([&](QStandardItem* item) {
        indexOf.insert(item, static_cast<int>(outline.size()));
        outline.append({NodeTreeModel::nodeId(item), indexOf.value(item->parent(), -1),
                        item->text(), NodeTreeModel::iconIndex(item)});
    });
    return outline;
}

// Deletes the present items and creates new ones, so item pointers held from before are dangling
// afterwards. Parents precede their children in the list, hence items[record.parent] already
// exists; an index out of range puts the node at the top level.
void rebuild(DocumentSession& session, const TreeOutline& outline) {
    NodeTreeModel& tree = session.tree();
    tree.removeRows(0, tree.rowCount());
    std::vector<QStandardItem*> items;
    items.reserve(static_cast<size_t>(outline.size()));
    for (const TreeOutlineRecord& record : outline) {
        QStandardItem* parent = record.parent >= 0 && record.parent < static_cast<int>(items.size())
                                    ? items[static_cast<size_t>(record.parent)]
                                    : nullptr;
        items.push_back(tree.addNode(parent, record.caption, record.id, record.icon));
    }
}

// A file that cannot be opened is left out, which looks the same as a file that does not exist.
NodeFiles captureFiles(const DocumentSession& session, const QSet<int>& ids) {
    NodeFiles files;
    // An empty path would make QDir mean the current directory.
    if (session.workDir().isEmpty())
        return files;
    const QDir workDir(session.workDir());
    for (int id : ids) {
        for (const QString& name : presentFilesOf(session, id)) {
            QFile file(workDir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
    }
    return files;
}

// Removes surplus files first and then writes the wanted ones. It stops at the first file that
// cannot be written and puts its path and the reason into `error`.
bool restoreFiles(DocumentSession& session, const QSet<int>& ids, const NodeFiles& files,
                  QString* error) {
    if (session.workDir().isEmpty())
        return true;
    const QDir workDir(session.workDir());
    for (int id : ids)
        for (const QString& name : presentFilesOf(session, id))
            if (!files.contains(name))
                QFile::remove(workDir.filePath(name));
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = workDir.filePath(file.key());
        // Page snapshots lie in a subfolder that may not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString reason;
        if (!FileWrite::replaceWhole(path, file.value(), FileWrite::Sync::Cache, &reason))
            return Errors::fail(error, QCoreApplication::translate("StructureHistory",
                                                                   "%1 could not be written: %2")
                                           .arg(QDir::toNativeSeparators(path), reason));
    }
    return true;
}

} // namespace StructureSnapshot

namespace {

QSet<int> idsOf(const TreeOutline& outline) {
    QSet<int> ids;
    for (const TreeOutlineRecord& record : outline)
        ids.insert(record.id);
    return ids;
}

// A step kept as the tree and the touched node files before and after the change.
class SnapshotStep : public StructureStep {
public:
    SnapshotStep(QString text, TreeOutline before, TreeOutline after, QSet<int> touched,
                 StructureSnapshot::NodeFiles filesBefore, StructureSnapshot::NodeFiles filesAfter,
                 int shownBefore, int shownAfter)
        : m_text(std::move(text)), m_before(std::move(before)), m_after(std::move(after)),
          m_touched(std::move(touched)), m_filesBefore(std::move(filesBefore)),
          m_filesAfter(std::move(filesAfter)), m_shownBefore(shownBefore),
          m_shownAfter(shownAfter) {}

    QString text() const override { return m_text; }
    bool undo(DocumentSession& session, QString* error) override {
        // m_filesAfter goes in as `current` and is overwritten with what the files hold now, so a
        // later redo brings back page edits made after the change.
        return apply(session, m_after, m_before, m_filesAfter, m_filesBefore, error);
    }
    bool redo(DocumentSession& session, QString* error) override {
        return apply(session, m_before, m_after, m_filesBefore, m_filesAfter, error);
    }
    int shownAfterUndo() const override { return m_shownBefore; }
    int shownAfterRedo() const override { return m_shownAfter; }
    bool touches(int nodeId) const override { return m_touched.contains(nodeId); }

private:
    bool apply(DocumentSession& session, const TreeOutline& expected, const TreeOutline& wanted,
               StructureSnapshot::NodeFiles& current, const StructureSnapshot::NodeFiles& files,
               QString* error) {
        // The comparison covers order, ids, parents, captions and icons. It comes before the first
        // write, so a mismatch leaves both files and tree untouched.
        if (StructureSnapshot::outlineOf(session) != expected)
            return Errors::fail(error, QCoreApplication::translate(
                                           "StructureHistory",
                                           "The tree was changed in a way the history does not "
                                           "know, so earlier changes can no longer be undone."));
        // What the touched pages hold now (edited since, perhaps) comes back on the way back.
        current = StructureSnapshot::captureFiles(session, m_touched);
        if (!StructureSnapshot::restoreFiles(session, m_touched, files, error))
            return false;
        StructureSnapshot::rebuild(session, wanted);
        return true;
    }

    QString m_text;
    TreeOutline m_before;
    TreeOutline m_after;
    QSet<int> m_touched;
    StructureSnapshot::NodeFiles m_filesBefore;
    StructureSnapshot::NodeFiles m_filesAfter;
    int m_shownBefore;
    int m_shownAfter;
};

} // namespace

StructureHistory::StructureHistory(DocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    // The document emits this signal when an edit adds a step to its own undo stack.
    connect(&session.textPage(), &QTextDocument::undoCommandAdded, this,
            &StructureHistory::pageEdited);
}

StructureHistory::~StructureHistory() = default;

void StructureHistory::pageEdited() {
    // Pages loaded during a walk must not count as typing, or the walk would discard its own redo
    // steps.
    if (m_restoring)
        return;
    ++m_newerPageSteps;
    m_undone.clear();
    discardRedo();
}

// The step's change has already been made; nothing is run here. Redo steps go first, so the new
// step lands at the end and m_index equals the size. With 100 steps kept, the 101st pushes out the
// oldest and m_index stays 100.
void StructureHistory::push(std::unique_ptr<StructureStep> step) {
    discardRedo();
    m_steps.push_back(std::move(step));
    if (m_steps.size() > static_cast<size_t>(kLimit))
        m_steps.erase(m_steps.begin());
    m_index = static_cast<int>(m_steps.size());
    m_newerPageSteps = 0;
    m_undone.clear();
    Q_EMIT stateChanged();
}

// With three steps and m_index 2, Undo names step 1 and Redo names step 2.
QString StructureHistory::undoText() const {
    return canUndo() ? m_steps[static_cast<size_t>(m_index - 1)]->text() : QString();
}

QString StructureHistory::redoText() const {
    return canRedo() ? m_steps[static_cast<size_t>(m_index)]->text() : QString();
}

void StructureHistory::discardRedo() {
    if (!canRedo())
        return;
    m_steps.erase(m_steps.begin() + m_index, m_steps.end());
    Q_EMIT stateChanged();
}

void StructureHistory::clear() {
    m_steps.clear();
    m_index = 0;
    m_newerPageSteps = 0;
    m_undone.clear();
    Q_EMIT stateChanged();
}

// Runs one step back or forward: store the pages, detach the shown node if the step touches it,
// run the step, choose the node to show and announce it. `step` refers into m_steps and is invalid
// once clear() has run, so what is needed from it is read before.
bool StructureHistory::walk(bool forward, QString* error) {
    if (forward ? !canRedo() : !canUndo())
        return Errors::fail(error, QCoreApplication::translate("StructureHistory",
                                                               "There is nothing to take back."));
    StructureStep& step = *m_steps[static_cast<size_t>(forward ? m_index : m_index - 1)];
    m_restoring = true;
    // The shown pages go to their files first, so the step captures and restores what was typed.
    Q_EMIT storePagesRequested();
    Q_EMIT aboutToRestore();
    // Pages whose files the step restores belong to no node until the restored tree shows one:
    // nothing stale is written over them. Other pages stay loaded, with their own history.
    const int shownBefore = m_session.currentNodeId();
    if (step.touches(shownBefore))
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    QString reason;
    const bool done = forward ? step.redo(m_session, &reason) : step.undo(m_session, &reason);
    if (done) {
        m_index += forward ? 1 : -1;
        m_session.setModified(true);
    }
    int shown = done ? (forward ? step.shownAfterRedo() : step.shownAfterUndo()) : shownBefore;
    // The recorded node may be missing from the tree now; the first top-level node takes its
    // place, or no node in an empty tree.
    if (!m_session.tree().findById(shown)) {
        const QStandardItem* first = m_session.tree().item(0);
        shown = first ? NodeTreeModel::nodeId(first) : DocumentSession::kNoCurrentNode;
    }
    if (!done) {
        // The step refused before changing anything; its pages stay shown.
        m_session.setCurrentNodeId(shownBefore);
        clear();
    }
    // m_restoring is still set here, so directly connected listeners can load pages without these
    // counting as edits.
    Q_EMIT restored(shown);
    m_newerPageSteps = 0;
    m_restoring = false;
    Q_EMIT stateChanged();
    Q_EMIT m_session.commandStatesChanged();
    return done || Errors::fail(error, reason);
}

bool StructureHistory::undo(QString* error) {
    const bool done = walk(false, error);
    if (done)
        m_undone.append(Next::Structure);
    return done;
}

bool StructureHistory::redo(QString* error) {
    const bool done = walk(true, error);
    if (done && !m_undone.isEmpty())
        m_undone.removeLast();
    return done;
}

// After a structure change and two page edits the answers are Page, Page, Structure. With no step
// left to undo, the older page edits follow.
StructureHistory::Next StructureHistory::nextUndo(bool pageCanUndo) const {
    if (pageCanUndo && (m_newerPageSteps > 0 || !canUndo()))
        return Next::Page;
    return canUndo() ? Next::Structure : Next::Nothing;
}

// If Undo took back a page edit and then a structure step, m_undone is Page, Structure, and Redo
// begins with Structure.
StructureHistory::Next StructureHistory::nextRedo(bool pageCanRedo) const {
    // The way Undo went, newest first; what can no longer be redone is passed over.
    for (qsizetype i = m_undone.size() - 1; i >= 0; --i) {
        if (m_undone[i] == Next::Page && pageCanRedo)
            return Next::Page;
        if (m_undone[i] == Next::Structure && canRedo())
            return Next::Structure;
    }
    if (pageCanRedo)
        return Next::Page;
    return canRedo() ? Next::Structure : Next::Nothing;
}

void StructureHistory::notePageUndone() {
    // Edits older than the last step can be undone too; they were not counted, so the count stops
    // at 0.
    if (m_newerPageSteps > 0)
        --m_newerPageSteps;
    m_undone.append(Next::Page);
}

void StructureHistory::notePageRedone() {
    ++m_newerPageSteps;
    for (qsizetype i = m_undone.size() - 1; i >= 0; --i)
        if (m_undone[i] == Next::Page) {
            m_undone.remove(i);
            break;
        }
}

StructureChange::StructureChange(DocumentSession& session, QString text, const QSet<int>& touched)
    : m_session(session), m_text(std::move(text)), m_touched(touched) {
    // Without this, text typed since the last store would be missing from the files captured
    // below.
    session.history().requestStoredPages();
    m_before = StructureSnapshot::outlineOf(session);
    m_filesBefore = StructureSnapshot::captureFiles(session, m_touched);
    m_shownBefore = session.currentNodeId();
}

// Must be called before the node's files are rewritten. A node already named keeps its earlier
// capture.
void StructureChange::touch(int nodeId) {
    if (m_touched.contains(nodeId))
        return;
    m_touched.insert(nodeId);
    const StructureSnapshot::NodeFiles files = StructureSnapshot::captureFiles(m_session, {nodeId});
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        m_filesBefore.insert(file.key(), file.value());
}

// Works once; later calls return false. With ids 1, 2, 3 before, 1, 3, 4 after and node 1 named,
// node 2 counts as deleted and node 4 as added, so the step touches 1, 2 and 4.
bool StructureChange::commit() {
    if (m_committed)
        return false;
    m_committed = true;
    // The change may have altered the shown page, and the capture of the files afterwards has to
    // include that.
    m_session.history().requestStoredPages();
    TreeOutline after = StructureSnapshot::outlineOf(m_session);
    const QSet<int> idsBefore = idsOf(m_before);
    const QSet<int> idsAfter = idsOf(after);
    QSet<int> touched = m_touched;
    StructureSnapshot::NodeFiles filesBefore = m_filesBefore;
    // Deleted nodes not named: their files are still in the workspace.
    const QSet<int> deleted = idsBefore - idsAfter - m_touched;
    const StructureSnapshot::NodeFiles deletedFiles =
        StructureSnapshot::captureFiles(m_session, deleted);
    for (auto file = deletedFiles.cbegin(); file != deletedFiles.cend(); ++file)
        filesBefore.insert(file.key(), file.value());
    touched += idsBefore - idsAfter;
    // Added nodes had no files before.
    touched += idsAfter - idsBefore;
    StructureSnapshot::NodeFiles filesAfter = StructureSnapshot::captureFiles(m_session, touched);
    if (after == m_before && filesAfter == filesBefore)
        return false;
    m_session.history().push(std::make_unique<SnapshotStep>(
        m_text, m_before, std::move(after), std::move(touched), std::move(filesBefore),
        std::move(filesAfter), m_shownBefore, m_session.currentNodeId()));
    return true;
}
