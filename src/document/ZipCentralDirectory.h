#pragma once

#include <QString>
#include <QStringList>

// Pulling a few named members out of a large archive without the cost of opening it through
// libzip, which allocates an entry (and converts a time) for every member before the first can
// be read: the central directory is read in one piece and scanned for the wanted names, the way
// `unzip` does it. Only the plain form that documents use is read here (one disk, no ZIP64, no
// encryption, members stored or deflated); anything else is left to libzip.
namespace ZipCentralDirectory {

enum class Extraction {
    Done,      // every wanted member the archive holds was written, or `error` says what failed
    NotHandled // the archive is not in the plain form (or not an archive): nothing was written
};

// Writes the members whose file names (as ZipDocument::safeMemberName gives them) are listed in
// `names` into `directory`, replacing files of the same name; a name the archive lacks is not an
// error. On Done, `ok` tells whether every member was read whole (a damaged one is removed again
// and named in `error`).
Extraction extractNamed(const QString& archivePath, const QString& directory,
                        const QStringList& names, bool& ok, QString& error);

} // namespace ZipCentralDirectory
