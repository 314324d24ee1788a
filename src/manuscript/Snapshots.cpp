/*
 * Keeps dated copies of a node's page as plain files and puts them back, with no index beside
 * them: the file name alone carries node id, time and sequence number. take() builds such a name
 * and list() reads it back, so both sides must agree on stamp format and suffixes. restore() joins
 * the two: it loads the chosen copy, keeps the present page through take(), and only then replaces
 * it. No state is held between calls; the folder is looked at afresh.
 */
#include "Snapshots.h"

#include "document/DocumentSession.h"
#include "formats/RtfFile.h"
#include "formats/RtfPictures.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Snapshots {

namespace {

// Each format letter stands for one digit, so a stamp is as long as the format itself (19
// characters); snapshotOf() relies on that to cut it out of a name.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kPageSuffix = QStringLiteral(".rtf");
const QString kNoteSuffix = QStringLiteral(".txt");

// Cuts the suffix by length without looking at it, so the path must end in ".rtf".
QString notePathOf(const QString& pagePath) {
    return pagePath.chopped(kPageSuffix.size()) + kNoteSuffix;
}

// A free page path for the node at `when`: a later number is added while one exists.
QString newPagePath(const DocumentSession& session, int nodeId, const QDateTime& when) {
    const QString base =
        folderOf(session) + QString::number(nodeId) + u'-' + when.toString(kStampFormat);
    QString path = base + kPageSuffix;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + u'-' + QString::number(n) + kPageSuffix;
    return path;
}

// Snapshots taken within the same millisecond are numbered from 2 on ("...-zzz-2.rtf").
int sequenceOf(const QString& pagePath) {
    const QString name = QFileInfo(pagePath).completeBaseName();
    const QStringList parts = name.split(u'-');
    // "7-20240305-101530-250" has four parts and gives 1; with "-2" added there are five, and the
    // last is the number.
    return parts.size() > 4 ? parts.last().toInt() : 1;
}

// The snapshot a file of the folder stands for; nodeId -1 when the name is none of ours.
Snapshot snapshotOf(const QFileInfo& file) {
    Snapshot snapshot;
    snapshot.nodeId = -1;
    const QString name = file.completeBaseName();
    const qsizetype dash = name.indexOf(u'-');
    bool isNumber = false;
    const int id = name.left(dash).toInt(&isNumber);
    // Taking only the stamp's length leaves out a sequence number behind it.
    const QDateTime taken =
        QDateTime::fromString(name.mid(dash + 1, kStampFormat.size()), kStampFormat);
    // `dash` is -1 for a name without a hyphen; left() and mid() accept that, so one check here
    // covers every malformed name.
    if (dash <= 0 || !isNumber || !taken.isValid())
        return snapshot;
    snapshot.nodeId = id;
    snapshot.taken = taken;
    snapshot.filePath = file.filePath();
    QFile note(notePathOf(file.filePath()));
    if (note.open(QIODevice::ReadOnly))
        snapshot.note = QString::fromUtf8(note.readAll());
    return snapshot;
}

} // namespace

QString folderOf(const DocumentSession& session) {
    return session.workDir() + kFolder + u'/';
}

bool take(const DocumentSession& session, int nodeId, const QTextDocument& page,
          const QString& note, const QDateTime& when, Snapshot* taken, QString* error) {
    // Without a workspace the folder path would be relative to the current directory, hence the
    // check before mkpath().
    if (session.workDir().isEmpty() || !QDir().mkpath(folderOf(session)))
        return Errors::fail(error, QCoreApplication::translate(
                                       "Snapshots", "The snapshot folder could not be made."));
    const QString path = newPagePath(session, nodeId, when);
    if (!RtfFile::save(path, page, FileWrite::Sync::Cache, error))
        return false;
    // A snapshot is kept with its note or not at all: when the note cannot be written, the page
    // file just saved is taken away again.
    if (!note.isEmpty() &&
        !FileWrite::replaceWhole(notePathOf(path), note.toUtf8(), FileWrite::Sync::Cache, error)) {
        QFile::remove(path);
        return false;
    }
    if (taken)
        *taken = {nodeId, when, note, path};
    return true;
}

QList<Snapshot> list(const DocumentSession& session, int nodeId) {
    // The hyphen belongs to the prefix, so that node 1 does not match the files of node 12.
    const QString prefix = QString::number(nodeId) + u'-';
    const QDir folder(folderOf(session));
    QList<Snapshot> snapshots;
    for (const QFileInfo& file :
         folder.entryInfoList({prefix + u'*' + kPageSuffix}, QDir::Files, QDir::Name)) {
        // The wildcard also lets through names whose rest is no stamp; those come back with nodeId
        // -1 and are passed over.
        const Snapshot snapshot = snapshotOf(file);
        if (snapshot.nodeId == nodeId)
            snapshots.append(snapshot);
    }
    // Sequence numbers are compared as numbers, so "-10" is newer than "-2", which the order of
    // names would not give.
    std::stable_sort(snapshots.begin(), snapshots.end(), [](const Snapshot& a, const Snapshot& b) {
        return a.taken != b.taken ? a.taken > b.taken
                                  : sequenceOf(a.filePath) > sequenceOf(b.filePath);
    });
    return snapshots;
}

bool load(const Snapshot& snapshot, QTextDocument& page, QString* error) {
    return RtfFile::load(snapshot.filePath, page, error);
}

bool remove(const Snapshot& snapshot, QString* error) {
    QFile::remove(notePathOf(snapshot.filePath));
    // A page file that is already gone counts as deleted; only one still there is a failure.
    if (!QFile::remove(snapshot.filePath) && QFileInfo::exists(snapshot.filePath))
        return Errors::fail(error,
                            QCoreApplication::translate("Snapshots", "%1 could not be deleted.")
                                .arg(snapshot.filePath));
    return true;
}

void removeAll(const DocumentSession& session, int nodeId) {
    for (const Snapshot& snapshot : list(session, nodeId))
        remove(snapshot);
}

bool restore(DocumentSession& session, const Snapshot& snapshot, const QDateTime& when,
             QString* error) {
    // Loaded into a document of its own first, so an unreadable snapshot ends the restore before
    // anything is changed.
    QTextDocument restored;
    if (!load(snapshot, restored, error))
        return false;
    const QString note =
        QCoreApplication::translate("Snapshots", "Before restoring the snapshot of %1")
            .arg(snapshot.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    const bool shown = snapshot.nodeId == session.currentNodeId();
    const QString pagePath = session.nodeFilePath(snapshot.nodeId, kPageSuffix);
    QTextDocument current;
    // A page that exists but cannot be read stops here, or an empty page would be kept as its
    // copy. A node without a page file goes on, with `current` empty.
    if (!shown && QFileInfo::exists(pagePath) && !RtfFile::load(pagePath, current, error))
        return false;
    if (!take(session, snapshot.nodeId, shown ? session.textPage() : current, note, when, nullptr,
              error))
        return false;
    if (shown) {
        RtfPictures::givePicturesTo(restored, session.textPage(),
                                    QStringLiteral("varnel-restored"));
        QTextCursor cursor(&session.textPage());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        // The whole page is still selected, so the fragment replaces the text instead of being
        // added to it.
        cursor.insertFragment(QTextDocumentFragment(&restored));
        cursor.endEditBlock();
    } else if (!RtfFile::save(pagePath, restored, FileWrite::Sync::Cache, error)) {
        return false;
    }
    session.setModified(true);
    return true;
}

} // namespace Snapshots
