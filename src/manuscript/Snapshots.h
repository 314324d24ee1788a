#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class DocumentSession;
class QTextDocument;

// Dated copies of a node's text page kept inside the document: each is an RTF file in the
// workspace's folder "Snapshots/" named "<node id>-<yyyyMMdd-HHmmss-zzz>.rtf", with the note
// beside it as "<same name>.txt" (UTF-8) when there is one.
namespace Snapshots {

inline const QString kFolder = QStringLiteral("Snapshots");

struct Snapshot {
    int nodeId = 0;
    QDateTime taken;
    QString note;
    QString filePath; // the page file
};

// The snapshot folder of the session's workspace, ending with '/'.
QString folderOf(const DocumentSession& session);

// Keeps `page` as a snapshot of the node, taken at `when`; false with the reason when the file
// cannot be written.
bool take(const DocumentSession& session, int nodeId, const QTextDocument& page,
          const QString& note, const QDateTime& when, Snapshot* taken = nullptr,
          QString* error = nullptr);
// The node's snapshots, the newest first.
QList<Snapshot> list(const DocumentSession& session, int nodeId);
// Loads the snapshot's page into `page`.
bool load(const Snapshot& snapshot, QTextDocument& page, QString* error = nullptr);
// Deletes the snapshot and its note.
bool remove(const Snapshot& snapshot, QString* error = nullptr);
// Deletes every snapshot of the node (a new node that gets the id of a deleted one).
void removeAll(const DocumentSession& session, int nodeId);

// Puts the snapshot's text in the place of the node's page: the page as it is now becomes a
// snapshot first (taken at `when`), so nothing is lost. The page in the editor changes in one
// step its undo takes back; another node's page file is written. The document is then modified.
bool restore(DocumentSession& session, const Snapshot& snapshot, const QDateTime& when,
             QString* error = nullptr);

} // namespace Snapshots
