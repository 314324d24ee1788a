/*
 * Collects named members in memory and writes them as one ZIP archive through libzip. Each member
 * becomes a list of fragments that point straight into its stored bytes, so the members must stay
 * unchanged until zip_close has read them. The archive is built under a ".part" name and takes the
 * target's place only after closing succeeds, so a failure up to then leaves an existing target as
 * it was.
 */
#include "ZipPackage.h"

#include "document/ZipDocument.h"
#include "platform/Errors.h"

#include <QFile>

#include <zip.h>

namespace {

QString archiveError(zip_t* archive) {
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

} // namespace

void ZipPackage::add(const QString& name, const QByteArray& bytes, Compression compression) {
    // The member waits until the package is written: it keeps no spare room (a conversion to
    // UTF-8 leaves room for three bytes a character).
    QByteArray kept = bytes;
    kept.squeeze();
    m_members.push_back({name, {kept}, compression});
}

void ZipPackage::add(const QString& name, std::vector<QByteArray> parts, Compression compression) {
    m_members.push_back({name, std::move(parts), compression});
}

bool ZipPackage::write(const QString& path, QString* error) const {
    const QString partPath = path + QStringLiteral(".part");
    // ZIP_EXCL makes zip_open fail when the file exists, so a leftover from an interrupted write
    // has to go first.
    QFile::remove(partPath);
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(partPath).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return Errors::fail(error, QStringLiteral("%1: %2").arg(partPath, text));
    }
    for (const Member& member : m_members) {
        std::vector<zip_buffer_fragment_t> fragments;
        // Empty parts add no fragment. A member with no bytes at all gets an empty buffer source
        // below, so it still appears in the archive.
        for (const QByteArray& part : member.parts)
            if (!part.isEmpty())
                fragments.push_back(
                    {reinterpret_cast<zip_uint8_t*>(const_cast<char*>(part.constData())),
                     static_cast<zip_uint64_t>(part.size())});
        // libzip copies the list of fragments, not their bytes, which it reads on closing.
        zip_source_t* source =
            fragments.empty()
                ? zip_source_buffer(archive, nullptr, 0, 0)
                : zip_source_buffer_fragment(archive, fragments.data(), fragments.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, member.name.toUtf8().constData(),
                                                        source, ZIP_FL_ENC_UTF_8)
                                         : -1;
        // A successful zip_file_add hands the source to the archive. After a failure it still
        // belongs to this code and must be freed here. The error text is read first, because
        // zip_discard frees the archive that holds it.
        if (index < 0) {
            const QString text = archiveError(archive);
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return Errors::fail(error, QStringLiteral("%1: %2").arg(member.name, text));
        }
        if (member.compression == Compression::Store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // A failed zip_close leaves the archive open, so it must still be discarded.
    if (zip_close(archive) != 0) {
        const QString text = archiveError(archive);
        zip_discard(archive);
        QFile::remove(partPath);
        return Errors::fail(error, QStringLiteral("%1: %2").arg(path, text));
    }
    if (!ZipDocument::replaceTarget(partPath, path, error)) {
        QFile::remove(partPath);
        return false;
    }
    return true;
}
