#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The ZIP container of a document: members at the archive root under their bare file names,
// except those of the one folder a document keeps (its page snapshots).
namespace ZipDocument {

// The folder of a workspace whose files are stored under "<folder>/<name>".
inline const QString kMemberFolder = QStringLiteral("Snapshots");

// The file name under which an archive member may be written into a workspace, or an empty
// text when it must be skipped. Member names are outside input: the directory part is dropped
// (as either separator), and what is left must be a plain file name (not empty, not "." or "..",
// no control characters), so nothing lands outside the target folder.
QString safeMemberName(const QString& storedName);
// The relative path under which a stored member is written: "Snapshots/<name>" for a member
// stored so, with a safe plain name; otherwise safeMemberName().
QString safeMemberPath(const QString& storedName);
// The name under which the file at `path` is stored: "Snapshots/<name>" for a file in a folder of
// that name, otherwise the bare file name.
QString memberNameFor(const QString& path);

// What a file of a workspace looked like when its content was known to be that of the member
// of its name in the document file: while the file still looks so, the member can be copied as
// it is stored instead of reading the file and compressing it again.
struct FileStamp {
    qint64 size = -1; // -1: no regular file
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};
// Stamps by member name (memberNameFor()).
using FileStamps = QHash<QString, FileStamp>;
// The stamp of the file at `path` now.
FileStamp stampOf(const QString& path);

// What an extraction wrote and what it left out.
struct ExtractedMembers {
    QStringList written; // file names written, in archive order
    QStringList skipped; // stored names of members that were not written
    // The stamps of the files written (each is given its member's time, as `unzip` does), all
    // but those whose time is too close to now to prove anything later.
    FileStamps stamps;
};

// Extracts every member into `directory` (which must exist) under safeMemberPath(), making the
// snapshot folder when needed, replacing existing files without
// asking. A damaged member is skipped (its partial file removed) and the others still extracted.
// False, with the first failure in `error`, when the archive cannot be read or a member could
// not be written. Sizes are checked while unpacking, declared and actual (UnpackBudget): an
// archive that passes the budget stops the extraction at once and leaves nothing written.
bool extractAll(const QString& archivePath, const QString& directory, QString* error = nullptr);
// The same for the members whose file names are listed in `only` (every member when it is
// empty); `members`, when given, receives what was written and what was skipped. Without
// `members`, the named members of a plain archive are read straight from its central directory,
// which takes a fraction of the time in a document of many thousand members.
bool extractAll(const QString& archivePath, const QString& directory, const QStringList& only,
                ExtractedMembers* members, QString* error = nullptr);

// Whether the member `name` is a page of a node: "<id>.rtf", ".matrix", ".jpg" or ".ini", or a
// page snapshot in the member folder.
bool isPageMember(const QString& name);
// extractAll for every member but the pages (isPageMember()): their names go to `left`, and
// they stay in the archive. `members->written` receives the names written.
bool extractAllButPages(const QString& archivePath, const QString& directory,
                        ExtractedMembers* members, QStringList* left, QString* error);

// How far a long archive operation has come, in percent (0 to 100). It is called often, with the
// same percentage too, and may let the window repaint.
using Progress = std::function<void(int percent)>;

// extractAll for every member, telling `progress` after each one.
bool extractAll(const QString& archivePath, const QString& directory, ExtractedMembers* members,
                const Progress& progress, QString* error);

// Writes `files` into the archive at `archivePath`, each under memberNameFor(), in update
// mode: into an existing archive it adds the files it lacks and replaces members whose file is
// newer; a new archive gets all of them, deflated.
bool writeArchive(const QString& archivePath, const QStringList& files, QString* error = nullptr);
// The same, telling `progress` while the members are compressed and written.
bool writeArchive(const QString& archivePath, const QStringList& files, const Progress& progress,
                  QString* error);

// The same, taking from the archive `source` (the document file the files were unpacked from;
// none when empty) the stored data of every member whose content is still exactly that of its
// file, as it is stored there, instead of compressing it again. Each such member is read whole
// and checked against its checksum first: a damaged one is compressed from its file instead.
// (Into an existing archive, in update mode, every file taken is compressed.)
bool writeArchive(const QString& archivePath, const QStringList& files, const QString& source,
                  const Progress& progress, QString* error);

// The document file a save copies unchanged members from, and the files known by their stamps
// to hold what its members hold.
struct Source {
    QString path;
    FileStamps sameAsStored;
    // Members of the source that have no file (they were never unpacked): each is taken as it
    // is stored, after the files; the write fails when one cannot be read.
    QStringList keptAsStored;
    // Files outside the workspace packed under the member names given (name, file), last.
    QList<std::pair<QString, QString>> packedFrom;
};
// The same with stamps: a file whose stamp is in `source.sameAsStored` as it is now is copied
// from the source without a look at its content. A new archive is written in one pass (members
// packed on several threads, under a private name until complete); `written`, when given,
// receives the stamps of the files whose members the new archive holds (but those changed too
// recently for a stamp to prove anything).
bool writeArchive(const QString& archivePath, const QStringList& files, const Source& source,
                  FileStamps* written, const Progress& progress, QString* error);

// Makes the written archive durable, then puts it in the place of `target` in one atomic
// rename, so a crash or a full disk never leaves the user without a document.
bool replaceTarget(const QString& writtenArchive, const QString& target, QString* error = nullptr);

} // namespace ZipDocument
