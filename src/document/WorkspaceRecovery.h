#pragma once

#include "document/DocumentFile.h"
#include "platform/ProcessIdentity.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class DocumentSession;
class NodePages;

// Crash recovery. While the window runs, its workspace root holds a small marker naming the
// document, the program's process and whether the document has unsaved changes; the current
// pages and the tree are stored into the document workspace every few minutes and at every node
// switch (never into the document file). A workspace left behind by a program that no longer
// runs is offered for recovery at the next start.
namespace WorkspaceRecovery {

// What a workspace root's marker says.
struct Marker {
    // The document file; empty for a document never saved.
    QString documentPath;
    // The document workspace holding the node files (inside the root).
    QString workDir;
    // The document file as it was when opened or last saved.
    DocumentFile::DiskState diskState;
    ProcessIdentity owner;
    QDateTime stored;
    bool modified = false;
};

// A workspace root of a program that no longer runs, with its marker.
struct StaleWorkspace {
    QString root;
    Marker marker;
};

// The marker file of a workspace root.
QString markerPath(const QString& workspaceRoot);
bool writeMarker(const QString& workspaceRoot, const Marker& marker, QString* error);
bool readMarker(const QString& workspaceRoot, Marker* marker, QString* error);

// The workspace roots with a marker under `tempDir` that belong to this user and to a program
// on this host that no longer runs, newest first.
QList<StaleWorkspace> findStaleWorkspaces(const QString& tempDir);

// Opens the unsaved work of `stale` as the open document (modified; saving writes its document
// file) and removes the stale root. False, with the reason in `error`, when its workspace holds
// no readable tree; everything then stays where it was.
bool recover(const StaleWorkspace& stale, DocumentSession& session, DocumentFile& file,
             QString* error);
// Deletes a stale workspace root with everything in it.
void discard(const StaleWorkspace& stale);

// The start-up step: stale workspaces without changes are removed quietly; for one with
// changes the person is asked whether to recover them (Yes), discard them (No) or decide at the
// next start (Cancel). At most one is recovered; true when one was.
bool offerRecovery(const QString& tempDir, DocumentSession& session, DocumentFile& file);

// Keeps the open document's workspace ready for recovery while the window runs.
class Keeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kStoreIntervalMs = 3 * 60 * 1000;

    Keeper(DocumentSession& session, NodePages& pages, DocumentFile& file,
           QObject* parent = nullptr);

    // Stores the current pages and the tree into the document workspace when the document is
    // modified, and writes the marker.
    void storeNow();
    // Writes the marker as the document stands now.
    void writeMarkerNow();
    // For a close by a signal: stores what is unsaved; true when the document has unsaved
    // changes, so its workspace is to be kept for recovery.
    bool keepForRecovery();
    QTimer& timer() { return m_timer; }

private:
    DocumentSession& m_session;
    NodePages& m_pages;
    DocumentFile& m_file;
    QTimer m_timer;
    // A store was asked for by the first change and runs once the event loop is back.
    bool m_storePending = false;
};

} // namespace WorkspaceRecovery
