/*
 * Extracts a few named members of a zip archive by looking them up in its central directory
 * instead of unpacking everything. extractNamed() finds the directory through the end record, has
 * findMembers() pick the wanted entries, then reads, checks and writes each one. NotHandled is
 * returned only before the first file is written, for names or archives outside the plain form
 * handled here, and leaves `ok` and `error` untouched. After that the result is Done, and damage
 * to single members is reported through `ok` and `error`.
 */
#include "ZipCentralDirectory.h"

#include "document/UnpackBudget.h"

#include "ZipDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace ZipCentralDirectory {

namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kEntrySignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kEntrySize = 46;
constexpr qint64 kLocalSize = 30;
// The comment's length is a 16-bit field, so the end record starts within the last 22 + 65535 =
// 65557 bytes of the file.
constexpr qint64 kLongestComment = 0xFFFF;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
// In a Zip64 archive these values fill the old fields, and the real numbers stand in extra records
// that are not read here.
constexpr quint32 kZip64Marker = 0xFFFFFFFF;
constexpr quint16 kZip64Count = 0xFFFF;
// Deflate never makes more than about 1032 bytes of one; a member claiming more is damaged.
constexpr qint64 kMostInflation = 1032;

quint16 read16(const char* p) {
    const auto* u = reinterpret_cast<const uchar*>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 read32(const char* p) {
    const auto* u = reinterpret_cast<const uchar*>(p);
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would
    // overflow at << 24.
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Where the central directory lies, from the end record.
struct DirectoryPlace {
    qint64 offset = 0;
    qint64 size = 0;
};

// The end record is the last thing in the file, followed only by the archive comment.
std::optional<DirectoryPlace> findDirectory(QFile& file) {
    const qint64 fileSize = file.size();
    const qint64 tailSize = std::min(fileSize, kEndSize + kLongestComment);
    if (tailSize < kEndSize || !file.seek(fileSize - tailSize))
        return std::nullopt;
    const QByteArray tail = file.read(tailSize);
    if (tail.size() != tailSize)
        return std::nullopt;
    // The search runs backwards, and a signature counts only if its comment length leads exactly
    // to the end of the file, which rules out most chance matches inside a comment. In a 100-byte
    // tail, a record at 70 needs a comment of 8 bytes: 70 + 22 + 8 = 100.
    for (qint64 at = tailSize - kEndSize; at >= 0; --at) {
        const char* p = tail.constData() + at;
        if (read32(p) != kEndSignature || at + kEndSize + read16(p + 20) != tailSize)
            continue;
        const bool oneDisk = read16(p + 4) == 0 && read16(p + 6) == 0;
        const bool zip64 = read16(p + 10) == kZip64Count || read32(p + 12) == kZip64Marker ||
                           read32(p + 16) == kZip64Marker;
        const DirectoryPlace place{read32(p + 16), read32(p + 12)};
        // fileSize - tailSize + at is the end record's position in the file, and the directory
        // must not reach past it. A matching record that fails here ends the search; no earlier
        // one is tried.
        if (!oneDisk || zip64 || place.offset + place.size > fileSize - tailSize + at)
            return std::nullopt;
        return place;
    }
    return std::nullopt;
}

// One member the caller asked for, as the central directory describes it.
struct Member {
    // findMembers() fills these fields by position, so their order matters.
    QString name;
    quint16 method = 0;
    quint32 crc = 0;
    qint64 packedSize = 0;
    qint64 size = 0;
    qint64 localHeader = 0;
};

// The name a stored member is extracted under, as ZipDocument::safeMemberPath takes it: the last
// part after either separator, except for a plain name in the members' own folder, which keeps
// that folder (and so never stands for a node's page).
QByteArray bareName(const char* name, qsizetype length) {
    const QByteArray folder = ZipDocument::kMemberFolder.toLatin1() + '/';
    // This is a view into the directory bytes, not a copy, as are the names returned; they are
    // valid only while those bytes exist.
    const QByteArray whole = QByteArray::fromRawData(name, length);
    if (whole.startsWith(folder) && !whole.mid(folder.size()).contains('/') &&
        !whole.mid(folder.size()).contains('\\'))
        return whole;
    qsizetype start = length;
    while (start > 0 && name[start - 1] != '/' && name[start - 1] != '\\')
        --start;
    return QByteArray::fromRawData(name + start, length - start);
}

// Scans the directory for the wanted names; a later member of the same name wins, as it does
// when every member is extracted in order. Empty when an entry is malformed or one the caller
// wants is not in the plain form.
std::optional<QList<Member>> findMembers(const QByteArray& directory,
                                         const QList<QByteArray>& wanted) {
    QList<Member> found;
    const char* p = directory.constData();
    const char* const end = p + directory.size();
    while (end - p >= kEntrySize) {
        if (read32(p) != kEntrySignature)
            return std::nullopt;
        const quint16 nameLength = read16(p + 28);
        // Name, extra field and comment follow the 46 fixed bytes: an 8-byte name alone gives 54.
        // The sum is checked against the bytes left before the name is read.
        const qint64 entryLength = kEntrySize + nameLength + read16(p + 30) + read16(p + 32);
        if (end - p < entryLength)
            return std::nullopt;
        const qsizetype index = wanted.indexOf(bareName(p + kEntrySize, nameLength));
        if (index >= 0) {
            const quint16 method = read16(p + 10);
            const bool plain = !(read16(p + 8) & kEncryptedFlag) &&
                               (method == kStored || method == kDeflated) &&
                               read32(p + 20) != kZip64Marker && read32(p + 24) != kZip64Marker &&
                               read32(p + 42) != kZip64Marker && read16(p + 34) == 0;
            if (!plain)
                return std::nullopt;
            const QString name = QString::fromLatin1(wanted.at(index));
            found.removeIf([&](const Member& m) { return m.name == name; });
            found.append(
                {name, method, read32(p + 16), read32(p + 20), read32(p + 24), read32(p + 42)});
        }
        p += entryLength;
    }
    // Leftover bytes, too few for another entry, mean the directory is malformed. A wanted name
    // without an entry is no error: it is just absent from the list.
    if (p != end)
        return std::nullopt;
    return found;
}

// The member's bytes as stored, after its local header.
bool readPacked(QFile& file, const Member& member, QByteArray& packed, QString& error) {
    char header[kLocalSize];
    if (!file.seek(member.localHeader) || file.read(header, kLocalSize) != kLocalSize ||
        read32(header) != kLocalSignature) {
        error =
            QCoreApplication::translate("ZipCentralDirectory", "the member's header is damaged");
        return false;
    }
    // The lengths come from the local header, whose extra field may differ from the directory's. A
    // header at 100 with an 8-byte name and no extra field puts the data at 100 + 30 + 8 = 138.
    const qint64 dataStart =
        member.localHeader + kLocalSize + read16(header + 26) + read16(header + 28);
    if (dataStart + member.packedSize > file.size() || !file.seek(dataStart)) {
        error = QCoreApplication::translate("ZipCentralDirectory",
                                            "the member lies outside the archive");
        return false;
    }
    packed = file.read(member.packedSize);
    if (packed.size() != member.packedSize) {
        error = QCoreApplication::translate("ZipCentralDirectory", "the member is cut short");
        return false;
    }
    return true;
}

// Negative window bits make zlib expect raw deflate data, which is what zip members hold. The
// buffer has exactly the claimed size, so the single Z_FINISH call must both fill it and reach the
// end of the stream; a longer or shorter stream fails.
bool inflateRaw(const QByteArray& packed, qint64 size, QByteArray& data) {
    data = QByteArray(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == uLong(size);
    inflateEnd(&stream);
    return whole;
}

// The member's content, checked against its size and checksum.
bool readMember(QFile& file, const Member& member, QByteArray& data, QString& error) {
    // Tested before inflateRaw() allocates the claimed size: 9 packed bytes allow at most (9 + 1)
    // * 1032 = 10320.
    if (member.method == kDeflated && member.size > (member.packedSize + 1) * kMostInflation) {
        error = QCoreApplication::translate("ZipCentralDirectory",
                                            "the member claims an impossible size");
        return false;
    }
    if (qint64(member.size) > UnpackBudget::kMaxMemberBytes) {
        error = UnpackBudget::memberTooLarge();
        return false;
    }
    QByteArray packed;
    if (!readPacked(file, member, packed, error))
        return false;
    if (member.method == kStored) {
        data = packed;
    } else if (!inflateRaw(packed, member.size, data)) {
        error =
            QCoreApplication::translate("ZipCentralDirectory", "the compressed data is damaged");
        return false;
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    // inflateRaw() has already checked the size, but a stored member's data is simply its packed
    // bytes, so its two sizes are compared only here.
    if (data.size() != member.size || crc != member.crc) {
        error = QCoreApplication::translate("ZipCentralDirectory", "the member fails its checksum");
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& data, QString& error) {
    QFile::remove(path); // never write through whatever is at that name
    QFile out(path);
    // flush() belongs to the test because write() may only fill a buffer, so that a full disk
    // shows up later.
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush())
        return true;
    // The message is taken before close(), which resets the error.
    error = out.errorString();
    out.close();
    QFile::remove(path);
    return false;
}

} // namespace

Extraction extractNamed(const QString& archivePath, const QString& directory,
                        const QStringList& names, bool& ok, QString& error) {
    QList<QByteArray> wanted;
    for (const QString& name : names) {
        // Names are compared as bytes, and ASCII characters have the same bytes in the encodings
        // zip names commonly use.
        const bool ascii =
            std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii || ZipDocument::safeMemberName(name) != name)
            return Extraction::NotHandled;
        wanted.append(name.toLatin1());
    }
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Extraction::NotHandled;
    const std::optional<DirectoryPlace> place = findDirectory(file);
    if (!place || !file.seek(place->offset))
        return Extraction::NotHandled;
    const QByteArray directoryBytes = file.read(place->size);
    if (directoryBytes.size() != place->size)
        return Extraction::NotHandled;
    const std::optional<QList<Member>> members = findMembers(directoryBytes, wanted);
    if (!members)
        return Extraction::NotHandled;
    // One failed member does not stop the others: `ok` turns false, and `error` keeps the first
    // failure.
    ok = true;
    const QDir target(directory);
    for (const Member& member : *members) {
        QByteArray data;
        QString memberError;
        if (readMember(file, member, data, memberError) &&
            writeFile(target.filePath(member.name), data, memberError))
            continue;
        if (ok)
            error = QStringLiteral("%1: %2").arg(member.name, memberError);
        ok = false;
    }
    return Extraction::Done;
}

} // namespace ZipCentralDirectory
