/*
 * Unpacks archives into a directory and writes new or updated ones, reporting failure as false
 * with a text in `error`. The extractAll overloads all end in extractMembers, which tries
 * ZipCentralDirectory when a few names are wanted and no result list is, and otherwise walks every
 * entry through libzip under an UnpackBudget. The writeArchive overloads end in the one taking a
 * Source, which writes a missing archive in one pass on several threads and updates an existing
 * one through libzip. File stamps join the two halves: a stamp known to match a stored member lets
 * a later write copy that member still compressed. replaceTarget then puts a finished archive in
 * the document's place.
 */
#include "ZipDocument.h"

#include "ZipCentralDirectory.h"
#include "ZipWriter.h"
#include "document/UnpackBudget.h"
#include "platform/Errors.h"
#include "platform/FileRead.h"
#include "platform/ParallelFor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ZipDocument {

namespace {

// One buffer of this size serves a whole extraction, so the budget is consulted at least once per
// 262,144 unpacked bytes.
constexpr qint64 kChunkSize = 256 * 1024;
constexpr zip_uint32_t kDeflateLevel = 6;
// Writing reports progress in steps of one percent.
constexpr double kProgressPrecision = 0.01;

// Declared ahead because the public extractAll overloads stand before its definition.
bool extractMembers(const QString& archivePath, const QString& directory, const QStringList& only,
                    ExtractedMembers* members, const Progress& progress, QString* error);

// The seconds are widened before multiplying, so the product is made in 64 bits: 2 s and 5 ns give
// 2000000005.
qint64 nanosecondsOf(const timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The real-time clock is used because the result is compared with file modification times, which
// count from the same epoch.
qint64 nowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanosecondsOf(now);
}

// A file changed this close to the moment its stamp is taken may be written again within the
// same step of the file system's coarse clock, keeping its time: such a stamp proves nothing.
constexpr qint64 kUnsettledNs = 2000000000;

// Discards instead of closing, so that each early return drops pending changes and leaves the
// archive on disk as it was. A path that closes the archive itself must release the handle
// afterwards.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// For a failed zip_open, which leaves a code but no archive to ask. The text belongs to the
// temporary error object, so it is copied before that is finalized.
QString openErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString archiveErrorText(zip_t* archive) {
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

// Copies one member into `target`; false (and `error`) on a read or write failure, or when
// the member passes the budget (`overBudget` is then set: the whole extraction must stop).
bool extractMember(zip_t* archive, zip_uint64_t index, const QString& target, QByteArray& buffer,
                   UnpackBudget& budget, bool& overBudget, FileStamp& stamp, QString& error) {
    // The declared size allows a refusal before anything is unpacked. A member without one goes on
    // to the running check in the loop. The clamp to INT64_MAX keeps a huge unsigned size from
    // turning negative in the cast.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        !budget.allowsMember(static_cast<qint64>(std::min<zip_uint64_t>(stat.size, INT64_MAX)),
                             error)) {
        overBudget = true;
        return false;
    }
    // Failing here leaves `overBudget` unset, so the caller skips this member and goes on with the
    // next.
    zip_file_t* member = zip_fopen_index(archive, index, 0);
    if (!member) {
        error = archiveErrorText(archive);
        return false;
    }
    QFile::remove(target); // never write through whatever is at that name
    QFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    if (!ok)
        error = out.errorString();
    qint64 written = 0;
    // Skipped when the file could not be opened; control then still passes through the close and
    // removal below. Reading goes on until 0 is returned, since libzip reports a checksum mismatch
    // only when the end of the data is reached.
    while (ok) {
        const zip_int64_t n = zip_fread(member, buffer.data(), buffer.size());
        if (n < 0) {
            error = QString::fromUtf8(zip_file_strerror(member));
            ok = false;
        } else if (n == 0) {
            // `written + n` is the member's size with this chunk included, so a member that
            // unpacks to more than it declared is stopped too.
            break;
        } else if (!budget.take(n, written + n, error)) {
            overBudget = true; // checked before writing: nothing beyond the budget reaches disk
            ok = false;
        } else if (out.write(buffer.constData(), n) != n) {
            error = out.errorString();
            ok = false;
        } else {
            written += n;
        }
    }
    zip_fclose(member);
    // Qt's buffer must reach the system before the time is set below; a write at close would move
    // the modification time again.
    if (ok && !out.flush()) {
        error = out.errorString();
        ok = false;
    }
    struct stat info {};
    if (ok && (stat.valid & ZIP_STAT_MTIME)) {
        // The file carries its member's time, as `unzip` gives it.
        const timespec times[2] = {{stat.mtime, 0}, {stat.mtime, 0}};
        ::futimens(out.handle(), times);
    }
    // Taken last and through the open handle, because setting the times changes the change time as
    // well. When it fails the stamp stays as the caller passed it, and its negative size tells
    // that there is none.
    if (ok && ::fstat(out.handle(), &info) == 0)
        stamp = {qint64(info.st_size), nanosecondsOf(info.st_mtim), nanosecondsOf(info.st_ctim),
                 quint64(info.st_ino), quint64(info.st_dev)};
    out.close();
    // A partly written file is removed, so that a file found under the name after a failure is not
    // mistaken for the whole member.
    if (!ok)
        QFile::remove(target);
    return ok;
}

// Flushes a file or, with O_DIRECTORY in `flags`, a directory to the disk. A read-only descriptor
// is enough for fsync.
bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// Keeps what follows the last separator of either kind: "a/b\c.rtf" gives "c.rtf" and "../x" gives
// "x". Without a separator lastIndexOf gives -1 and the whole name is taken. A folder entry such
// as "a/" gives an empty name, which callers take as a member to skip.
QString safeMemberName(const QString& storedName) {
    const qsizetype slash = std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    const QString name = storedName.mid(slash + 1);
    if (name.isEmpty() || name == u"." || name == u"..")
        return {};
    // Control characters refuse the whole name; dropping them instead could make two different
    // members share one.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    return name;
}

// Lets a single folder level through, and only the members' own folder. A name with a further
// separator behind that folder loses all its folders, as does one whose last part is ".." or holds
// a control character, which then comes out empty.
QString safeMemberPath(const QString& storedName) {
    const QString prefix = kMemberFolder + u'/';
    if (storedName.startsWith(prefix)) {
        const QString rest = storedName.mid(prefix.size());
        if (!rest.contains(u'/') && !rest.contains(u'\\') && safeMemberName(rest) == rest)
            return prefix + rest;
    }
    return safeMemberName(storedName);
}

// The counterpart of safeMemberPath for writing: only the name of the file's immediate parent
// folder counts, so the workspace may lie anywhere.
QString memberNameFor(const QString& path) {
    const QFileInfo info(path);
    if (info.dir().dirName() == kMemberFolder)
        return kMemberFolder + u'/' + info.fileName();
    return info.fileName();
}

bool extractAll(const QString& archivePath, const QString& directory, QString* error) {
    return extractMembers(archivePath, directory, {}, nullptr, {}, error);
}

// An empty `only` means every member. Asking for `members` leads through libzip, since the shorter
// way gives back neither names nor stamps.
bool extractAll(const QString& archivePath, const QString& directory, const QStringList& only,
                ExtractedMembers* members, QString* error) {
    return extractMembers(archivePath, directory, only, members, {}, error);
}

bool extractAll(const QString& archivePath, const QString& directory, ExtractedMembers* members,
                const Progress& progress, QString* error) {
    return extractMembers(archivePath, directory, {}, members, progress, error);
}

namespace {

// A damaged member does not stop the extraction: it is listed as skipped, the rest is still
// written, and the first failure is reported at the end. Only a member over the budget ends it at
// once.
bool extractMembers(const QString& archivePath, const QString& directory, const QStringList& only,
                    ExtractedMembers* members, const Progress& progress, QString* error) {
    if (!only.isEmpty() && !members) {
        // A few members of a plain archive: read without opening every entry through libzip.
        bool ok = false;
        QString failure;
        // NotHandled means that nothing was written, so libzip can start afresh below. Done is
        // final, even with a damaged member.
        if (ZipCentralDirectory::extractNamed(archivePath, directory, only, ok, failure) ==
            ZipCentralDirectory::Extraction::Done)
            return ok || Errors::fail(error, failure);
    }
    ExtractedMembers local;
    ExtractedMembers& result = members ? *members : local;
    int code = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive)
        return Errors::fail(error, openErrorText(code));
    const QDir target(directory);
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    // One budget covers all members, so many small ones count together; it is set up from the
    // archive's own size.
    UnpackBudget budget(QFileInfo(archivePath).size());
    QString firstFailure;
    // Taken before the first write, so that a file whose time falls within this run is recognized
    // as unsettled.
    const qint64 startedNs = nowNanoseconds();
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Counts the members already passed, so it runs from 0 to at most 99: at index 3 of 8 it
        // reports 37. The loop body needs a nonzero `count`, which rules out a division by zero.
        if (progress)
            progress(int(i * 100 / count));
        const char* raw =
            zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name libzip cannot give becomes empty, and so is skipped just below.
        const QString stored = raw ? QString::fromUtf8(raw) : QString();
        const QString name = safeMemberPath(stored);
        if (name.isEmpty()) {
            result.skipped.append(stored);
            continue;
        }
        // Compared after the name was made safe: `only` holds names as they are written, not as
        // they are stored.
        if (!only.isEmpty() && !only.contains(name))
            continue;
        QString memberError;
        bool overBudget = false;
        FileStamp stamp;
        // Only names in the members' own folder still hold a slash here, and that folder may not
        // exist yet.
        if (name.contains(u'/'))
            target.mkpath(QFileInfo(name).path());
        if (extractMember(archive.get(), static_cast<zip_uint64_t>(i), target.filePath(name),
                          buffer, budget, overBudget, stamp, memberError)) {
            result.written.append(name);
            // The file carries its member's time, so an older document's members pass. A member
            // without a time keeps the moment of writing, which is later than the limit, and gets
            // no stamp.
            if (stamp.size >= 0 && stamp.modifiedNs < startedNs - kUnsettledNs)
                result.stamps.insert(name, stamp);
            else
                result.stamps.remove(name); // an earlier member of the name is not what it holds
        } else if (overBudget) {
            // A bomb: nothing of it stays behind.
            for (const QString& written : std::as_const(result.written))
                QFile::remove(target.filePath(written));
            // The names move to `skipped` before the list is cleared, so the caller still learns
            // what is missing.
            result.skipped.append(result.written);
            result.skipped.append(stored);
            result.written.clear();
            result.stamps.clear();
            return Errors::fail(error, QStringLiteral("%1: %2").arg(stored, memberError));
        } else {
            result.skipped.append(stored);
            // An earlier member of the same name may have left a stamp, which no longer vouches
            // for what is on disk.
            result.stamps.remove(name);
            if (firstFailure.isEmpty())
                firstFailure = QStringLiteral("%1: %2").arg(stored, memberError);
        }
    }
    return firstFailure.isEmpty() || Errors::fail(error, firstFailure);
}

// libzip reports a fraction from 0 to 1, so 0.5 becomes 50. The state pointer is the caller's own
// Progress, which must live until zip_close returns.
void reportWriteProgress(zip_t*, double done, void* progress) {
    (*static_cast<const Progress*>(progress))(int(done * 100));
}

} // namespace

bool isPageMember(const QString& name) {
    if (name.startsWith(kMemberFolder + u'/'))
        return true;
    static const QSet<QString> extensions{QStringLiteral("rtf"), QStringLiteral("matrix"),
                                          QStringLiteral("jpg"), QStringLiteral("ini")};
    // Splits at the first dot, so "12.a.rtf" has the extension "a.rtf" and is no page. The
    // extensions match by exact case.
    const qsizetype dot = name.indexOf(u'.');
    if (dot <= 0 || !extensions.contains(name.mid(dot + 1)))
        return false;
    // The number must print back as it was written: "12.rtf" is a page, while "012.rtf" is not,
    // because 12 prints as "12".
    bool isNumber = false;
    const int id = name.left(dot).toInt(&isNumber);
    return isNumber && QString::number(id) == name.left(dot);
}

// Sorts the names into pages, returned in `left` and still packed, and the rest, which is
// extracted. An archive that is not in the plain form is extracted whole, and `left` then stays
// empty.
bool extractAllButPages(const QString& archivePath, const QString& directory,
                        ExtractedMembers* members, QStringList* left, QString* error) {
    left->clear();
    ZipCentralDirectory::Archive archive;
    if (!archive.open(archivePath))
        return extractMembers(archivePath, directory, {}, members, {}, error);
    QStringList wanted;
    for (const QString& name : archive.names())
        (isPageMember(name) ? *left : wanted).append(name);
    // This return is needed: to extractMembers an empty list means every member, so the pages
    // would be unpacked after all.
    if (wanted.isEmpty())
        return true;
    // Null for `members` opens the way that reads the named members alone; `written` is therefore
    // filled in by hand afterwards, without stamps.
    if (!extractMembers(archivePath, directory, wanted, nullptr, {}, error))
        return false;
    members->written = wanted;
    return true;
}

bool writeArchive(const QString& archivePath, const QStringList& files, QString* error) {
    return writeArchive(archivePath, files, {}, error);
}

bool writeArchive(const QString& archivePath, const QStringList& files, const Progress& progress,
                  QString* error) {
    return writeArchive(archivePath, files, QString(), progress, error);
}

namespace {

// How a member of a new archive is made.
enum class Making {
    Copy,    // its file is known to hold what the source's member holds: copied as stored
    Compare, // the source has a member of the same size: copied as stored if it holds the same
    Pack,    // deflated from its file
};

// The member for `path` under `name`: the source's stored data when `making` allows it (and
// the member reads, and for Compare holds exactly the file's content, checked against its
// checksum), otherwise the file deflated. False with the reason when the file cannot be read.
bool makeMember(const QString& path, const QByteArray& name, Making making,
                const ZipCentralDirectory::Archive& source, std::time_t modified,
                ZipWriter::PackedMember& member, QString& error) {
    const QString memberName = QString::fromUtf8(name);
    // A member that cannot be copied is no error: the file is there, so it is read and packed
    // below. readStored leaves the name to its caller, and the copy keeps the time stored in the
    // source, not the file's.
    if (making == Making::Copy && source.readStored(memberName, &member)) {
        member.name = name;
        return true;
    }
    QByteArray content;
    QString reason;
    if (!FileRead::whole(path, &content, &reason)) {
        error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    QByteArray stored;
    // read comes first because it checks the checksum, which readStored does not; only data proven
    // equal to the file is copied compressed.
    if (making == Making::Compare && source.read(memberName, &stored) && stored == content &&
        source.readStored(memberName, &member)) {
        member.name = name;
        return true;
    }
    member = ZipWriter::pack(name, content, modified);
    return true;
}

// The members written at a time, so that reading and packing run on several threads while the
// memory held stays small.
constexpr qsizetype kBatch = 256;

// Writes a new archive in one pass (the update mode is for an archive that exists).
bool writeNewArchive(const QString& archivePath, const QStringList& files, const Source& source,
                     FileStamps* written, const Progress& progress, QString* error) {
    // The time and the stamps are taken before any content is read, so a file changed during the
    // writing no longer matches its stamp afterwards.
    const qint64 startedNs = nowNanoseconds();
    QList<FileStamp> stamps(files.size());
    QList<QByteArray> names(files.size());
    // The lists have their full size already and each run fills only its own index, so no thread
    // resizes what another uses.
    ParallelFor::run(files.size(), [&](qsizetype i) {
        stamps[i] = stampOf(files.at(i));
        names[i] = memberNameFor(files.at(i)).toUtf8();
    });
    // A negative size stands for a missing path or one that is no regular file. Checking all of
    // them first means no writer is opened for a list that cannot be completed.
    for (qsizetype i = 0; i < files.size(); ++i)
        if (stamps.at(i).size < 0)
            return Errors::fail(error, QStringLiteral("%1: %2").arg(
                                           files.at(i), QCoreApplication::translate(
                                                            "ZipDocument", "the file is missing")));
    ZipCentralDirectory::Archive archive;
    // A source that cannot be opened only costs time for the workspace files, which are then all
    // packed. Members to be kept as stored have no other origin and fail further down.
    const bool haveSource = !source.path.isEmpty() && archive.open(source.path);
    QList<Making> making(files.size(), Making::Pack);
    if (haveSource) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString name = QString::fromUtf8(names.at(i));
            // Different sizes cannot hold the same content, so the file stays at Pack. A member
            // the source lacks has size -1, which no file has.
            if (archive.size(name) != stamps.at(i).size)
                continue;
            const auto known = source.sameAsStored.constFind(name);
            making[i] = known != source.sameAsStored.cend() && *known == stamps.at(i)
                            ? Making::Copy
                            : Making::Compare;
        }
    }
    ZipWriter::Writer writer(archivePath);
    if (!writer.open(error))
        return false;
    // The files, the members kept as they are stored, and the files from outside, in turn.
    const qsizetype total = files.size() + source.keptAsStored.size() + source.packedFrom.size();
    // Maps one running index onto the three lists. With 3 files, 2 kept members and 1 outside
    // file, index 4 becomes 4 - 3 = 1, the second kept member, and index 5 becomes 2, then 2 - 2 =
    // 0, the outside file. A failure is told by a text in `failure`, so the result of makeMember
    // is not needed.
    const auto make = [&](qsizetype i, ZipWriter::PackedMember& member, QString& failure) {
        if (i < files.size()) {
            makeMember(files.at(i), names.at(i), making.at(i), archive,
                       std::time_t(stamps.at(i).modifiedNs / 1000000000), member, failure);
            return;
        }
        i -= files.size();
        if (i < source.keptAsStored.size()) {
            const QString& name = source.keptAsStored.at(i);
            if (!haveSource)
                failure = QCoreApplication::translate("ZipDocument", "it cannot be read");
            else if (archive.readStored(name, &member, &failure))
                member.name = name.toUtf8();
            if (!failure.isEmpty())
                failure = QStringLiteral("%1: %2").arg(source.path, failure);
            return;
        }
        const auto& [name, path] = source.packedFrom.at(i - source.keptAsStored.size());
        makeMember(path, name.toUtf8(), Making::Pack, archive,
                   std::time_t(stampOf(path).modifiedNs / 1000000000), member, failure);
    };
    QList<ZipWriter::PackedMember> batch;
    QStringList failures;
    // For example, 600 members go in batches of 256, 256 and 88. Each batch is packed in full
    // before any of it is written.
    for (qsizetype first = 0; first < total; first += kBatch) {
        const qsizetype count = std::min(kBatch, total - first);
        batch.resize(count);
        failures = QStringList(count);
        ParallelFor::run(count, [&](qsizetype j) { make(first + j, batch[j], failures[j]); });
        // Adding happens on this thread in index order, so the archive's order does not depend on
        // which packing finished first.
        for (qsizetype j = 0; j < count; ++j) {
            if (!failures.at(j).isEmpty())
                return Errors::fail(error, failures.at(j));
            if (!writer.add(batch.at(j), error))
                return false;
            if (progress)
                progress(int((first + j + 1) * 100 / total));
        }
        // Frees the packed data and makes the next resize start from fresh members, with nothing
        // left over from this batch.
        batch.clear();
    }
    if (!writer.finish(error))
        return false;
    // Stamps are handed out only once the archive is finished. Files changed less than two seconds
    // before the start are left out, so the next write compares them instead of trusting the
    // stamp.
    if (written) {
        written->clear();
        for (qsizetype i = 0; i < files.size(); ++i)
            if (stamps.at(i).modifiedNs < startedNs - kUnsettledNs)
                written->insert(QString::fromUtf8(names.at(i)), stamps.at(i));
    }
    return true;
}

} // namespace

// Follows symbolic links, and gives a default stamp, known by its negative size, for a missing
// path or anything but a regular file.
FileStamp stampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return {qint64(info.st_size), nanosecondsOf(info.st_mtim), nanosecondsOf(info.st_ctim),
            quint64(info.st_ino), quint64(info.st_dev)};
}

bool writeArchive(const QString& archivePath, const QStringList& files, const QString& source,
                  const Progress& progress, QString* error) {
    return writeArchive(archivePath, files, Source{source, {}, {}, {}}, nullptr, progress, error);
}

bool writeArchive(const QString& archivePath, const QStringList& files, const Source& source,
                  FileStamps* written, const Progress& progress, QString* error) {
    // Cleared first, so that after a failure or an update, which gives no stamps, the caller holds
    // none from an earlier write.
    if (written)
        written->clear();
    if (!QFileInfo::exists(archivePath))
        return writeNewArchive(archivePath, files, source, written, progress, error);
    // Update mode: the existing archive keeps its other members and those newer than their files.
    // Pages left packed in the source come from it as they are stored (the source stays open
    // until the archive is written), pages from outside files are added like the workspace's.
    int code = 0;
    // Declared before `archive` so that it is destroyed after it: the entries added from it are
    // read only when the archive is closed.
    ZipHandle packedSource;
    if (!source.keptAsStored.isEmpty()) {
        packedSource.reset(zip_open(QFile::encodeName(source.path).constData(), ZIP_RDONLY, &code));
        if (!packedSource)
            return Errors::fail(error,
                                QStringLiteral("%1: %2").arg(source.path, openErrorText(code)));
    }
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE, &code));
    if (!archive)
        return Errors::fail(error, openErrorText(code));
    for (const QString& member : source.keptAsStored) {
        const QByteArray name = member.toUtf8();
        const zip_int64_t from = zip_name_locate(packedSource.get(), name.constData(), 0);
        // ZIP_FL_COMPRESSED takes the data as it is stored, without inflating and deflating it
        // again; 0 and -1 select the whole member.
        zip_source_t* stored = from < 0
                                   ? nullptr
                                   : zip_source_zip(archive.get(), packedSource.get(),
                                                    zip_uint64_t(from), ZIP_FL_COMPRESSED, 0, -1);
        // libzip takes over the source only when adding succeeds; after a failure it still has to
        // be freed here.
        if (!stored || zip_file_add(archive.get(), name.constData(), stored,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (stored)
                zip_source_free(stored);
            return Errors::fail(error, QStringLiteral("%1: %2").arg(source.path, member));
        }
    }
    // `paths` and `names` run in parallel. An outside file brings its own member name, which need
    // not follow from its path.
    QStringList paths = files;
    QStringList names;
    for (const QString& path : files)
        names.append(memberNameFor(path));
    for (const auto& [name, file] : source.packedFrom) {
        paths.append(file);
        names.append(name);
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        const QFileInfo info(path);
        const QByteArray name = names.at(i).toUtf8();
        const zip_int64_t existing = zip_name_locate(archive.get(), name.constData(), 0);
        // Times are compared in whole seconds: with a member at second 100, a file from 100 is
        // passed over and one from 101 replaces the member.
        if (existing >= 0) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(existing), 0, &stat) == 0 &&
                (stat.valid & ZIP_STAT_MTIME) &&
                info.lastModified().toSecsSinceEpoch() <= static_cast<qint64>(stat.mtime))
                continue; // the member is as new as the file
        }
        // Only notes the path; the content is read when the archive closes, so the file must stay
        // in place until then.
        zip_source_t* file =
            zip_source_file(archive.get(), QFile::encodeName(path).constData(), 0, 0);
        const zip_int64_t index = file ? zip_file_add(archive.get(), name.constData(), file,
                                                      ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS)
                                       : -1;
        if (index < 0) {
            if (file)
                zip_source_free(file);
            return Errors::fail(
                error, QStringLiteral("%1: %2").arg(path, archiveErrorText(archive.get())));
        }
        // Concerns only members added from files; those taken over compressed keep the method they
        // were stored with.
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 kDeflateLevel);
    }
    // Compressing and writing happen while the archive closes.
    if (progress)
        zip_register_progress_callback_with_state(archive.get(), kProgressPrecision,
                                                  reportWriteProgress, nullptr,
                                                  const_cast<Progress*>(&progress));
    if (zip_close(archive.get()) != 0)
        return Errors::fail(error,
                            archiveErrorText(archive.get())); // the handle discards the archive
    // A successful zip_close has freed the archive, so the handle must let go of it or it would
    // discard freed memory.
    archive.release();
    return true;
}

// The order matters: permissions are set and the data is flushed under the old name, and only then
// does the rename swap the files. After a crash the target is thus the former document or the
// complete new one. Both paths must be on the same file system, as rename cannot cross to another.
// On failure the target is untouched.
bool replaceTarget(const QString& writtenArchive, const QString& target, QString* error) {
    // The document keeps the permissions it had (a private document stays private).
    struct stat existing;
    // A document saved for the first time has no target yet, so the new file keeps its own
    // permissions. The mask drops the file type bits from the mode.
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        ::chmod(QFile::encodeName(writtenArchive).constData(), existing.st_mode & 07777);
    if (!syncPath(writtenArchive, O_RDONLY))
        return Errors::fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(writtenArchive).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return Errors::fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    // Makes the rename itself last through a power loss. Its result is not reported, because the
    // document has already been replaced.
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

} // namespace ZipDocument
