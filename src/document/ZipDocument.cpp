#include "ZipDocument.h"

#include "ZipCentralDirectory.h"
#include "document/UnpackBudget.h"
#include "platform/Errors.h"
#include "platform/ParallelFor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ZipDocument {

namespace {

constexpr qint64 kChunkSize = 256 * 1024;
constexpr zip_uint32_t kDeflateLevel = 6;
// Writing reports progress in steps of one percent.
constexpr double kProgressPrecision = 0.01;

bool extractMembers(const QString& archivePath, const QString& directory, const QStringList& only,
                    ExtractedMembers* members, const Progress& progress, QString* error);

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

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
                   UnpackBudget& budget, bool& overBudget, QString& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        !budget.allowsMember(static_cast<qint64>(std::min<zip_uint64_t>(stat.size, INT64_MAX)),
                             error)) {
        overBudget = true;
        return false;
    }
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
    while (ok) {
        const zip_int64_t n = zip_fread(member, buffer.data(), buffer.size());
        if (n < 0) {
            error = QString::fromUtf8(zip_file_strerror(member));
            ok = false;
        } else if (n == 0) {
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
    if (ok && !out.flush()) {
        error = out.errorString();
        ok = false;
    }
    out.close();
    if (!ok)
        QFile::remove(target);
    return ok;
}

bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

QString safeMemberName(const QString& storedName) {
    const qsizetype slash = std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    const QString name = storedName.mid(slash + 1);
    if (name.isEmpty() || name == u"." || name == u"..")
        return {};
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    return name;
}

QString safeMemberPath(const QString& storedName) {
    const QString prefix = kMemberFolder + u'/';
    if (storedName.startsWith(prefix)) {
        const QString rest = storedName.mid(prefix.size());
        if (!rest.contains(u'/') && !rest.contains(u'\\') && safeMemberName(rest) == rest)
            return prefix + rest;
    }
    return safeMemberName(storedName);
}

QString memberNameFor(const QString& path) {
    const QFileInfo info(path);
    if (info.dir().dirName() == kMemberFolder)
        return kMemberFolder + u'/' + info.fileName();
    return info.fileName();
}

bool extractAll(const QString& archivePath, const QString& directory, QString* error) {
    return extractMembers(archivePath, directory, {}, nullptr, {}, error);
}

bool extractAll(const QString& archivePath, const QString& directory, const QStringList& only,
                ExtractedMembers* members, QString* error) {
    return extractMembers(archivePath, directory, only, members, {}, error);
}

bool extractAll(const QString& archivePath, const QString& directory, ExtractedMembers* members,
                const Progress& progress, QString* error) {
    return extractMembers(archivePath, directory, {}, members, progress, error);
}

namespace {

bool extractMembers(const QString& archivePath, const QString& directory, const QStringList& only,
                    ExtractedMembers* members, const Progress& progress, QString* error) {
    if (!only.isEmpty() && !members) {
        // A few members of a plain archive: read without opening every entry through libzip.
        bool ok = false;
        QString failure;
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
    UnpackBudget budget(QFileInfo(archivePath).size());
    QString firstFailure;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (progress)
            progress(int(i * 100 / count));
        const char* raw =
            zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString stored = raw ? QString::fromUtf8(raw) : QString();
        const QString name = safeMemberPath(stored);
        if (name.isEmpty()) {
            result.skipped.append(stored);
            continue;
        }
        if (!only.isEmpty() && !only.contains(name))
            continue;
        QString memberError;
        bool overBudget = false;
        if (name.contains(u'/'))
            target.mkpath(QFileInfo(name).path());
        if (extractMember(archive.get(), static_cast<zip_uint64_t>(i), target.filePath(name),
                          buffer, budget, overBudget, memberError)) {
            result.written.append(name);
        } else if (overBudget) {
            // A bomb: nothing of it stays behind.
            for (const QString& written : std::as_const(result.written))
                QFile::remove(target.filePath(written));
            result.skipped.append(result.written);
            result.skipped.append(stored);
            result.written.clear();
            return Errors::fail(error, QStringLiteral("%1: %2").arg(stored, memberError));
        } else {
            result.skipped.append(stored);
            if (firstFailure.isEmpty())
                firstFailure = QStringLiteral("%1: %2").arg(stored, memberError);
        }
    }
    return firstFailure.isEmpty() || Errors::fail(error, firstFailure);
}

void reportWriteProgress(zip_t*, double done, void* progress) {
    (*static_cast<const Progress*>(progress))(int(done * 100));
}

} // namespace

bool writeArchive(const QString& archivePath, const QStringList& files, QString* error) {
    return writeArchive(archivePath, files, {}, error);
}

bool writeArchive(const QString& archivePath, const QStringList& files, const Progress& progress,
                  QString* error) {
    return writeArchive(archivePath, files, QString(), progress, error);
}

namespace {

// For each file, whether the member of the same name in `source` holds exactly its content (read
// whole and checked against its checksum): its stored data can be copied as it is. Files and
// members are compared on the processors there are, one of each per thread at a time.
QList<bool> unchangedMembers(const QStringList& files, const QString& source) {
    QList<bool> unchanged(files.size(), false);
    ZipCentralDirectory::Archive archive;
    if (source.isEmpty() || !archive.open(source))
        return unchanged;
    ParallelFor::run(files.size(), [&](qsizetype i) {
        const QString name = memberNameFor(files.at(i));
        QFile file(files.at(i));
        QByteArray member;
        if (archive.size(name) < 0 || !file.open(QIODevice::ReadOnly) ||
            file.size() != archive.size(name) || !archive.read(name, &member))
            return;
        unchanged[i] = file.readAll() == member;
    });
    return unchanged;
}

// Adds the member `name` of `source` to `archive` with its compressed data as it is stored there;
// false when libzip does not find it as the same content (size and checksum) as the file.
bool copyStoredMember(zip_t* archive, zip_t* source, const QByteArray& name, qint64 size) {
    const zip_int64_t index = zip_name_locate(source, name.constData(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(source, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || qint64(stat.size) != size)
        return false;
    zip_source_t* stored =
        zip_source_zip(archive, source, zip_uint64_t(index), ZIP_FL_COMPRESSED, 0, -1);
    if (!stored)
        return false;
    if (zip_file_add(archive, name.constData(), stored, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0) {
        zip_source_free(stored);
        return false;
    }
    return true;
}

} // namespace

bool writeArchive(const QString& archivePath, const QStringList& files, const QString& source,
                  const Progress& progress, QString* error) {
    const QList<bool> unchanged = unchangedMembers(files, source);
    ZipHandle sourceArchive;
    if (unchanged.contains(true)) {
        int sourceCode = 0;
        sourceArchive.reset(
            zip_open(QFile::encodeName(source).constData(), ZIP_RDONLY, &sourceCode));
    }
    int code = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE, &code));
    if (!archive)
        return Errors::fail(error, openErrorText(code));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        const QFileInfo info(path);
        const QByteArray name = memberNameFor(path).toUtf8();
        const zip_int64_t existing = zip_name_locate(archive.get(), name.constData(), 0);
        if (existing >= 0) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(existing), 0, &stat) == 0 &&
                (stat.valid & ZIP_STAT_MTIME) &&
                info.lastModified().toSecsSinceEpoch() <= static_cast<qint64>(stat.mtime))
                continue; // the member is as new as the file
        }
        if (sourceArchive && unchanged.at(i) &&
            copyStoredMember(archive.get(), sourceArchive.get(), name, info.size()))
            continue; // its data as stored in the source, not compressed again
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
    archive.release();
    return true;
}

bool replaceTarget(const QString& writtenArchive, const QString& target, QString* error) {
    // The document keeps the permissions it had (a private document stays private).
    struct stat existing;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        ::chmod(QFile::encodeName(writtenArchive).constData(), existing.st_mode & 07777);
    if (!syncPath(writtenArchive, O_RDONLY))
        return Errors::fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(writtenArchive).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return Errors::fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

} // namespace ZipDocument
