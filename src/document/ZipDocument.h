#pragma once

#include <QString>
#include <QStringList>

// The ZIP container of a document: members at the archive root under their bare file names.
namespace ZipDocument {

// The file name under which an archive member may be written into a workspace, or an empty
// text when it must be skipped. Member names are outside input: the directory part is dropped
// (as either separator), and what is left must be a plain file name (not empty, not "." or "..",
// no control characters), so nothing lands outside the target folder.
QString safeMemberName(const QString& storedName);

// What an extraction wrote and what it left out.
struct ExtractedMembers {
    QStringList written; // file names written, in archive order
    QStringList skipped; // stored names of members that were not written
};

// Extracts every member into `directory` (which must exist), replacing existing files without
// asking. A damaged member is skipped (its partial file removed) and the others still extracted.
// False, with the first failure in `error`, when the archive cannot be read or a member could
// not be written.
bool extractAll(const QString& archivePath, const QString& directory, QString* error = nullptr);
// The same for the members whose file names are listed in `only` (every member when it is
// empty); `members`, when given, receives what was written and what was skipped. Without
// `members`, the named members of a plain archive are read straight from its central directory,
// which takes a fraction of the time in a document of many thousand members.
bool extractAll(const QString& archivePath, const QString& directory, const QStringList& only,
                ExtractedMembers* members, QString* error = nullptr);

// Writes `files` into the archive at `archivePath`, each under its bare file name, in update
// mode: into an existing archive it adds the files it lacks and replaces members whose file is
// newer; a new archive gets all of them, deflated.
bool writeArchive(const QString& archivePath, const QStringList& files, QString* error = nullptr);

// Makes the written archive durable, then puts it in the place of `target` in one atomic
// rename, so a crash or a full disk never leaves the user without a document.
bool replaceTarget(const QString& writtenArchive, const QString& target, QString* error = nullptr);

} // namespace ZipDocument
