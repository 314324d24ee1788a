/*
 * Keeps a crashed run's edits on disk and brings them back at a later start. While the window
 * runs, Keeper's signals and timers lead to storeNow(), which puts pages and tree into the
 * document workspace, or to writeMarkerNow(), which refreshes only the JSON marker in the
 * workspace root. At start-up offerRecovery() goes through the roots from findStaleWorkspaces(),
 * drops those marked unmodified and asks about the others. recover() copies the chosen workspace
 * below the current root, has DocumentFile adopt the copy and only then deletes the old root. The
 * marker links the two runs, so markerObject() and markerFrom() must agree on its keys.
 */
#include "WorkspaceRecovery.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Host.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>

#include <algorithm>
#include <unistd.h>

namespace WorkspaceRecovery {

namespace {

const QString kMarkerName = QStringLiteral("varnel-recovery.json");
const QString kTreeFileName = QStringLiteral("Nodes.tree");
// Workspace roots are made with this prefix (see Workspace::CreateWorkspaceRoot).
const QString kRootPattern = QStringLiteral("varnel-*");
// Once the writing pauses this long, what was written is stored too (a few seconds, as editors
// with swap files do: a crash loses at most the last sentence).
constexpr int kPauseStoreMs = 4 * 1000;

// The start ticks go out as decimal text because Qt's JSON integers are signed and could not hold
// every unsigned 64-bit count. markerFrom() reads them back with toULongLong().
QJsonObject markerObject(const Marker& marker) {
    return {
        {QStringLiteral("documentPath"), marker.documentPath},
        {QStringLiteral("workDir"), marker.workDir},
        {QStringLiteral("documentSize"), marker.diskState.size},
        {QStringLiteral("documentModified"), marker.diskState.modified.toString(Qt::ISODateWithMs)},
        {QStringLiteral("user"), marker.owner.user},
        {QStringLiteral("host"), marker.owner.host},
        {QStringLiteral("pid"), marker.owner.processId},
        {QStringLiteral("start"), QString::number(marker.owner.startTicks)},
        {QStringLiteral("stored"), marker.stored.toString(Qt::ISODateWithMs)},
        {QStringLiteral("modified"), marker.modified},
    };
}

// Missing keys are no error: strings come back empty, numbers 0 (the document size -1) and
// modified false. A marker without its modified key thus counts as one without changes, which
// offerRecovery() discards unasked.
Marker markerFrom(const QJsonObject& object) {
    Marker marker;
    marker.documentPath = object.value(QStringLiteral("documentPath")).toString();
    marker.workDir = object.value(QStringLiteral("workDir")).toString();
    if (!marker.documentPath.isEmpty())
        marker.diskState = {
            marker.documentPath, object.value(QStringLiteral("documentSize")).toInteger(-1),
            QDateTime::fromString(object.value(QStringLiteral("documentModified")).toString(),
                                  Qt::ISODateWithMs)};
    marker.owner.user = object.value(QStringLiteral("user")).toString();
    marker.owner.host = object.value(QStringLiteral("host")).toString();
    marker.owner.processId = object.value(QStringLiteral("pid")).toInteger();
    marker.owner.startTicks = object.value(QStringLiteral("start")).toString().toULongLong();
    marker.stored =
        QDateTime::fromString(object.value(QStringLiteral("stored")).toString(), Qt::ISODateWithMs);
    marker.modified = object.value(QStringLiteral("modified")).toBool();
    return marker;
}

// The marker's document workspace, when it lies inside the root (the root itself for a
// document never saved); empty otherwise.
QString workDirInside(const StaleWorkspace& stale) {
    // Both paths are cleaned first, so that ".." parts count: with root /tmp/varnel-a, the marker
    // path /tmp/varnel-a/../b becomes /tmp/b and is refused.
    const QString root = QDir::cleanPath(stale.root);
    const QString workDir = QDir::cleanPath(stale.marker.workDir);
    // The slash added to the root keeps siblings out: /tmp/varnel-ab starts with /tmp/varnel-a,
    // but not with /tmp/varnel-a/.
    if (workDir == root || workDir.startsWith(root + u'/'))
        return workDir + u'/';
    return {};
}

// Copies the files directly in `from` (not the marker) into `to`.
bool copyFilesOf(const QString& from, const QString& to, QString* error) {
    // `to` must end with '/', since names are appended to it directly. QFile::copy() does not
    // overwrite, so a name already present in `to` ends the copying with an error; files copied
    // before that stay.
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        // For a document never saved the workspace is the root itself, so the old run's marker
        // lies among the node files.
        if (name == kMarkerName)
            continue;
        QFile file(source.filePath(name));
        if (!file.copy(to + name))
            return Errors::fail(error, QStringLiteral("%1: %2").arg(name, file.errorString()));
    }
    return true;
}

// Copies a document workspace: its files and the page snapshots in its one sub-folder.
bool copyWorkspace(const QString& from, const QString& to, QString* error) {
    if (!copyFilesOf(from, to, error))
        return false;
    const QString snapshots = ZipDocument::kMemberFolder + u'/';
    if (!QFileInfo(from + snapshots).isDir())
        return true;
    if (!QDir().mkpath(to + snapshots))
        return Errors::fail(error, snapshots);
    return copyFilesOf(from + snapshots, to + snapshots, error);
}

QString recoveryQuestion(const Marker& marker) {
    const QString what = marker.documentPath.isEmpty()
                             ? QCoreApplication::translate("WorkspaceRecovery", "a new document")
                             : QFileInfo(marker.documentPath).fileName();
    return QCoreApplication::translate(
               "WorkspaceRecovery",
               "Varnel was closed unexpectedly while editing %1. Recover the unsaved "
               "changes?\n\nYes recovers them, No discards them, Cancel asks again at "
               "the next start.")
        .arg(what);
}

} // namespace

QString markerPath(const QString& workspaceRoot) {
    return QDir(workspaceRoot).filePath(kMarkerName);
}

bool writeMarker(const QString& workspaceRoot, const Marker& marker, QString* error) {
    const QByteArray text = QJsonDocument(markerObject(marker)).toJson();
    return FileWrite::replaceWhole(markerPath(workspaceRoot), text, FileWrite::Sync::Cache, error);
}

bool readMarker(const QString& workspaceRoot, Marker* marker, QString* error) {
    QFile file(markerPath(workspaceRoot));
    if (!file.open(QIODevice::ReadOnly))
        return Errors::fail(error, file.errorString());
    QJsonParseError parseError;
    // At most 1 MiB (1 << 20 = 1,048,576 bytes) is read, which bounds the memory used; a longer
    // marker is cut off, no longer parses and is refused. `marker` is assigned only after the
    // object check, so a failure leaves it unchanged.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20), &parseError);
    if (!document.isObject())
        return Errors::fail(error, parseError.errorString());
    *marker = markerFrom(document.object());
    return true;
}

QList<StaleWorkspace> findStaleWorkspaces(const QString& tempDir) {
    QList<StaleWorkspace> found;
    // Walked unsorted: the temporary folder may hold thousands of entries of other programs.
    QDirIterator roots(tempDir, {kRootPattern}, QDir::Dirs | QDir::NoDotAndDotDot);
    while (roots.hasNext()) {
        const QFileInfo root = roots.nextFileInfo();
        // The temporary folder can be shared, so other users' roots are passed over, and so are
        // links: a root accepted here may later be deleted by discard().
        if (root.ownerId() != getuid() || root.isSymLink())
            continue;
        Marker marker;
        // A root whose marker is missing or unreadable is left alone, neither offered nor deleted.
        if (!readMarker(root.filePath(), &marker, nullptr))
            continue;
        // A process id means something only on the host it came from, and the root of a running
        // program is still in use.
        if (!marker.owner.isOnThisHost() || marker.owner.isRunning())
            continue;
        found.append({root.filePath() + u'/', marker});
    }
    // offerRecovery() recovers at most one workspace, so this order makes it ask about the latest
    // work first.
    std::sort(found.begin(), found.end(), [](const StaleWorkspace& a, const StaleWorkspace& b) {
        return a.marker.stored > b.marker.stored;
    });
    return found;
}

bool recover(const StaleWorkspace& stale, DocumentSession& session, DocumentFile& file,
             QString* error) {
    const QString workDir = workDirInside(stale);
    if (workDir.isEmpty())
        return Errors::fail(error,
                            QCoreApplication::translate("WorkspaceRecovery",
                                                        "its marker names no folder of its own"));
    // The tree is checked before anything is created, so a failure up to here leaves nothing to
    // undo.
    if (!DocumentFile::holdsTree(workDir, error))
        return false;
    const QString& documentPath = stale.marker.documentPath;
    const QString newWorkDir = Workspace::NewDocumentWorkspace(
        session, documentPath.isEmpty() ? QStringLiteral("recovered") : documentPath);
    if (newWorkDir.isEmpty())
        return Errors::fail(error,
                            QCoreApplication::translate("WorkspaceRecovery",
                                                        "no workspace folder could be created"));
    // The files are copied, not moved: when one fails, the partial copy is deleted and the stale
    // root still has everything for another try.
    if (!copyWorkspace(workDir, newWorkDir, error)) {
        Workspace::DeleteDirectoryTree(newWorkDir);
        return false;
    }
    file.adoptRecoveredWorkspace(newWorkDir, documentPath, stale.marker.diskState);
    // This comes last because it deletes the source of the copy, marker included.
    discard(stale);
    return true;
}

void discard(const StaleWorkspace& stale) {
    Workspace::DeleteDirectoryTree(stale.root);
}

bool offerRecovery(const QString& tempDir, DocumentSession& session, DocumentFile& file) {
    Prompter& prompter = session.prompter();
    bool recovered = false;
    for (const StaleWorkspace& stale : findStaleWorkspaces(tempDir)) {
        // This test comes before the one on `recovered`, so roots without changes are cleared even
        // after a recovery. With A modified, B unmodified and C modified, a successful Yes to A
        // recovers A, deletes B and leaves C for the next start.
        if (!stale.marker.modified) {
            discard(stale);
            continue;
        }
        if (recovered)
            continue; // one document at a time: the others are offered at the next start
        switch (prompter.confirmOrCancel(recoveryQuestion(stale.marker))) {
        case Prompter::Answer::Yes: {
            QString error;
            recovered = recover(stale, session, file, &error);
            // `recovered` is still false here, so the loop goes on and offers the next workspace.
            if (!recovered)
                prompter.error(
                    QCoreApplication::translate("WorkspaceRecovery",
                                                "The unsaved changes could not be recovered: "
                                                "%1\nThey stay in %2.")
                        .arg(error, QDir::toNativeSeparators(stale.root)));
            break;
        }
        case Prompter::Answer::No:
            discard(stale);
            break;
        case Prompter::Answer::Cancel:
            break;
        }
    }
    return recovered;
}

Keeper::Keeper(DocumentSession& session, NodePages& pages, DocumentFile& file, QObject* parent)
    : QObject(parent), m_session(session), m_pages(pages), m_file(file) {
    m_timer.setInterval(kStoreIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Keeper::storeNow);
    m_timer.start();
    connect(&pages, &NodePages::nodeSwitched, this, &Keeper::storeNow);
    connect(&file, &DocumentFile::fileAccessChanged, this, &Keeper::writeMarkerNow);
    storeWhenWritingPauses();
    // The caption changes whenever the document or its file does (reset, open, save, switch).
    connect(&session, &DocumentSession::captionChanged, this, &Keeper::writeMarkerNow);
    // The marker is written at once, so that its modified flag is current even if the program ends
    // before the store runs; a root marked unmodified would be deleted unasked at the next start.
    connect(&session, &DocumentSession::modifiedChanged, this, [this](bool modified) {
        writeMarkerNow();
        if (!modified || m_storePending)
            return;
        // The first change is stored soon, not in the middle of the edit that made it.
        m_storePending = true;
        // m_storePending joins further signals that arrive before this call into one store. With
        // `this` as context, the call is dropped if the Keeper is destroyed first.
        QTimer::singleShot(0, this, [this] {
            m_storePending = false;
            storeNow();
        });
    });
}

// Each edit restarts the single-shot timer, so the store runs four seconds after the last one:
// edits at 0, 1 and 3 s lead to one store at 7 s. Writing without such a pause is left to the
// interval timer and the other triggers.
void Keeper::storeWhenWritingPauses() {
    auto* pause = new QTimer(this);
    pause->setObjectName(QStringLiteral("pauseStore"));
    pause->setSingleShot(true);
    pause->setInterval(kPauseStoreMs);
    connect(pause, &QTimer::timeout, this, &Keeper::storeNow);
    const auto edited = [this, pause] {
        if (m_session.isModified())
            pause->start();
    };
    // `pause` is the context object, so these connections end with the timer the lambda uses.
    connect(&m_session.textPage(), &QTextDocument::contentsChanged, pause, edited);
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(&m_session.matrixPage()),
                                      static_cast<QAbstractItemModel*>(&m_session.tree())}) {
        connect(model, &QAbstractItemModel::dataChanged, pause, edited);
        connect(model, &QAbstractItemModel::rowsInserted, pause, edited);
        connect(model, &QAbstractItemModel::rowsRemoved, pause, edited);
        connect(model, &QAbstractItemModel::rowsMoved, pause, edited);
    }
}

void Keeper::storeNow() {
    // Nothing is stored during a save; a later trigger does it. With an empty workDir() the tree
    // file's path would be relative and point into the current directory.
    if (m_session.isSaving() || m_session.workDir().isEmpty())
        return;
    if (m_session.isModified()) {
        m_pages.StoreCurrentPages();
        const QRect pane = m_session.host().treePaneGeometry();
        TreeFile::saveTreeFile(m_session.tree(), m_session.workDir() + kTreeFileName,
                               {pane.x(), pane.y(), pane.width(), pane.height()});
    }
    // Written last, so that its time is taken after the pages and tree were stored. Without
    // changes only the marker is refreshed.
    writeMarkerNow();
}

void Keeper::writeMarkerNow() {
    const QString root = m_session.workspaceRoot();
    // The root's path is empty once the workspace has been removed, and a signal or timer may
    // still arrive then.
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return;
    static const ProcessIdentity self = ProcessIdentity::current();
    Marker marker;
    marker.documentPath = m_session.documentPath();
    marker.workDir = m_session.workDir();
    marker.diskState = m_file.diskState();
    marker.owner = self;
    marker.stored = QDateTime::currentDateTime();
    marker.modified = m_session.isModified();
    writeMarker(root, marker, nullptr);
}

// During a save storeNow() returns early, and the answer rests on the modified flag alone.
bool Keeper::keepForRecovery() {
    storeNow();
    return m_session.isModified();
}

} // namespace WorkspaceRecovery
