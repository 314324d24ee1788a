#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace ZipWriter {
struct PackedMember;
}

// Pulling a few named members out of a large archive without the cost of opening it through
// libzip, which allocates an entry (and converts a time) for every member before the first can
// be read: the central directory is read in one piece and scanned for the wanted names, the way
// `unzip` does it. Only the plain form that documents use is read here (one disk, no
// encryption, members stored or deflated; the ZIP64 records of an archive past 65,535 members
// too); anything else is left to libzip.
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

// A document file open for reading members into memory, one at a time, without unpacking
// anything to disk: a search of a whole document reads every page but keeps none of them.
class Archive {
public:
    Archive();
    ~Archive();

    // Reads the central directory; false when the file is no archive in the plain form (every
    // member must be), which libzip is left to read.
    bool open(const QString& archivePath);
    // The members' names as an extraction writes them (ZipDocument::safeMemberPath), in archive
    // order; members under no safe name are left out.
    QStringList names() const;
    bool contains(const QString& name) const;
    // The size of the member's content as the directory gives it; -1 for a member missing.
    qint64 size(const QString& name) const;
    // The content of the member `name`, checked against its size and checksum; false with the
    // reason for a member missing or damaged. Safe to call from several threads at once.
    bool read(const QString& name, QByteArray* data, QString* error = nullptr) const;
    // The member `name` as it is stored, its data still compressed, to be written into another
    // archive as it is (its name there is the caller's to set). The data is not inflated, so its
    // checksum is not checked here. Safe to call from several threads at once.
    bool readStored(const QString& name, ZipWriter::PackedMember* member,
                    QString* error = nullptr) const;

private:
    struct Members;
    QFile m_file;
    qint64 m_size = 0;
    std::unique_ptr<Members> m_members;
};

} // namespace ZipCentralDirectory
