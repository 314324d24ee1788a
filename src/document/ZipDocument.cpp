#include "ZipDocument.h"

#include "ZipCentralDirectory.h"
#include "platform/Errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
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

// Copies one member into `target`; false (and `error`) on a read or write failure.
bool extractMember(zip_t* archive, zip_uint64_t index, const QString& target, QByteArray& buffer,
                   QString& error) {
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
    while (ok) {
        const zip_int64_t n = zip_fread(member, buffer.data(), buffer.size());
        if (n < 0) {
            error = QString::fromUtf8(zip_file_strerror(member));
            ok = false;
        } else if (n == 0) {
            break;
        } else if (out.write(buffer.constData(), n) != n) {
            error = out.errorString();
            ok = false;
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

bool extractAll(const QString& archivePath, const QString& directory, QString* error) {
    return extractAll(archivePath, directory, {}, nullptr, error);
}

bool extractAll(const QString& archivePath, const QString& directory, const QStringList& only,
                ExtractedMembers* members, QString* error) {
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
    QString firstFailure;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw =
            zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString stored = raw ? QString::fromUtf8(raw) : QString();
        const QString name = safeMemberName(stored);
        if (name.isEmpty()) {
            result.skipped.append(stored);
            continue;
        }
        if (!only.isEmpty() && !only.contains(name))
            continue;
        QString memberError;
        if (extractMember(archive.get(), static_cast<zip_uint64_t>(i), target.filePath(name),
                          buffer, memberError)) {
            result.written.append(name);
        } else {
            result.skipped.append(stored);
            if (firstFailure.isEmpty())
                firstFailure = QStringLiteral("%1: %2").arg(stored, memberError);
        }
    }
    return firstFailure.isEmpty() || Errors::fail(error, firstFailure);
}

bool writeArchive(const QString& archivePath, const QStringList& files, QString* error) {
    int code = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE, &code));
    if (!archive)
        return Errors::fail(error, openErrorText(code));
    for (const QString& path : files) {
        const QFileInfo info(path);
        const QByteArray name = info.fileName().toUtf8();
        const zip_int64_t existing = zip_name_locate(archive.get(), name.constData(), 0);
        if (existing >= 0) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(existing), 0, &stat) == 0 &&
                (stat.valid & ZIP_STAT_MTIME) &&
                info.lastModified().toSecsSinceEpoch() <= static_cast<qint64>(stat.mtime))
                continue; // the member is as new as the file
        }
        zip_source_t* source =
            zip_source_file(archive.get(), QFile::encodeName(path).constData(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.constData(), source,
                                                        ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS)
                                         : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            return Errors::fail(
                error, QStringLiteral("%1: %2").arg(path, archiveErrorText(archive.get())));
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 kDeflateLevel);
    }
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
