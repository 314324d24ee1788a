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

struct ExtractResult {
    bool ok = false;       // every member was written
    QString error;         // the first failure, empty when ok
    QStringList extracted; // file names written, in archive order
    QStringList skipped;   // stored names of members that were not written
};

// Extracts every member into `directory` (which must exist), replacing existing files without
// asking. A damaged member is skipped (its partial file removed) and the others still extracted.
// With `only`, just the members whose file names are listed there.
ExtractResult extractAll(const QString& archivePath, const QString& directory,
                         const QStringList& only = {});

struct WriteResult {
    bool ok = false;
    QString error;
};

// Writes `files` into the archive at `archivePath`, each under its bare file name, in update
// mode: into an existing archive it adds the files it lacks and replaces members whose file is
// newer; a new archive gets all of them. Deflate at `level` (0 to 9).
WriteResult writeArchive(const QString& archivePath, const QStringList& files, int level = 6);

// Makes the written archive durable, then puts it in the place of `target` in one atomic
// rename, so a crash or a full disk never leaves the user without a document.
WriteResult replaceTarget(const QString& writtenArchive, const QString& target);

} // namespace ZipDocument
