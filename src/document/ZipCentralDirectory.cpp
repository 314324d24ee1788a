#include "ZipCentralDirectory.h"

#include "document/UnpackBudget.h"

#include "ZipDocument.h"
#include "ZipFormat.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <unistd.h>

namespace ZipCentralDirectory {

namespace {

using namespace ZipFormat;

constexpr qint64 kEndSize = 22;
constexpr qint64 kEntrySize = 46;
constexpr qint64 kLocalSize = 30;
constexpr qint64 kLongestComment = 0xFFFF;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint32 kZip64Marker = 0xFFFFFFFF;
constexpr quint16 kZip64Count = 0xFFFF;
constexpr qint64 kZip64LocatorSize = 20;
constexpr qint64 kZip64EndSize = 56;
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

quint64 read64(const char* p) {
    return quint64(read32(p)) | (quint64(read32(p + 4)) << 32);
}

// Where the central directory lies, from the end record.
struct DirectoryPlace {
    qint64 offset = 0;
    qint64 size = 0;
};

// An archive of more than 65,535 members (or past 4 GB) keeps the directory's place in a ZIP64
// end record, found through the locator just before the plain end record at `endAt`.
std::optional<DirectoryPlace> findZip64Directory(QFile& file, qint64 endAt) {
    if (endAt < kZip64LocatorSize || !file.seek(endAt - kZip64LocatorSize))
        return std::nullopt;
    const QByteArray locator = file.read(kZip64LocatorSize);
    if (locator.size() != kZip64LocatorSize ||
        read32(locator.constData()) != kZip64LocatorSignature ||
        read32(locator.constData() + 4) != 0 || read32(locator.constData() + 16) > 1)
        return std::nullopt;
    const quint64 recordAt = read64(locator.constData() + 8);
    if (recordAt > quint64(endAt - kZip64LocatorSize) ||
        quint64(endAt - kZip64LocatorSize) - recordAt < quint64(kZip64EndSize) ||
        !file.seek(qint64(recordAt)))
        return std::nullopt;
    const QByteArray record = file.read(kZip64EndSize);
    const char* p = record.constData();
    if (record.size() != kZip64EndSize || read32(p) != kZip64EndSignature || read32(p + 16) != 0 ||
        read32(p + 20) != 0 || read64(p + 24) != read64(p + 32))
        return std::nullopt;
    const quint64 size = read64(p + 40);
    const quint64 offset = read64(p + 48);
    if (offset > recordAt || size > recordAt - offset)
        return std::nullopt;
    return DirectoryPlace{qint64(offset), qint64(size)};
}

// The end record is the last thing in the file, followed only by the archive comment.
std::optional<DirectoryPlace> findDirectory(QFile& file) {
    const qint64 fileSize = file.size();
    const qint64 tailSize = std::min(fileSize, kEndSize + kLongestComment);
    if (tailSize < kEndSize || !file.seek(fileSize - tailSize))
        return std::nullopt;
    const QByteArray tail = file.read(tailSize);
    if (tail.size() != tailSize)
        return std::nullopt;
    for (qint64 at = tailSize - kEndSize; at >= 0; --at) {
        const char* p = tail.constData() + at;
        if (read32(p) != kEndSignature || at + kEndSize + read16(p + 20) != tailSize)
            continue;
        const bool oneDisk = read16(p + 4) == 0 && read16(p + 6) == 0;
        const bool zip64 = read16(p + 8) == kZip64Count || read16(p + 10) == kZip64Count ||
                           read32(p + 12) == kZip64Marker || read32(p + 16) == kZip64Marker;
        const qint64 endAt = fileSize - tailSize + at;
        if (!oneDisk)
            return std::nullopt;
        if (zip64)
            return findZip64Directory(file, endAt);
        const DirectoryPlace place{read32(p + 16), read32(p + 12)};
        if (place.offset + place.size > endAt)
            return std::nullopt;
        return place;
    }
    return std::nullopt;
}

// One member the caller asked for, as the central directory describes it.
struct Member {
    QString name;
    quint16 method = 0;
    quint32 crc = 0;
    qint64 packedSize = 0;
    qint64 size = 0;
    qint64 localHeader = 0;
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    quint16 storedNameLength = 0;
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

// Takes the sizes and the header offset that do not fit in 32 bits from the entry's ZIP64 extra
// field (in that order, each present only where the entry holds the marker); false when the
// field is missing or short, or the member starts on another disk.
bool readZip64Sizes(const char* entry, quint16 nameLength, Member& member) {
    const bool bigSize = read32(entry + 24) == kZip64Marker;
    const bool bigPacked = read32(entry + 20) == kZip64Marker;
    const bool bigOffset = read32(entry + 42) == kZip64Marker;
    const bool otherDisk = read16(entry + 34) == kZip64Count;
    if (!bigSize && !bigPacked && !bigOffset && !otherDisk)
        return true;
    const char* extra = entry + kEntrySize + nameLength;
    const char* const extraEnd = extra + read16(entry + 30);
    while (extraEnd - extra >= 4) {
        const quint16 id = read16(extra);
        const quint16 length = read16(extra + 2);
        const char* field = extra + 4;
        if (extraEnd - field < length)
            return false;
        if (id == kZip64ExtraId) {
            const char* const fieldEnd = field + length;
            const auto take = [&](qint64& value) {
                if (fieldEnd - field < 8 || read64(field) > quint64(INT64_MAX))
                    return false;
                value = qint64(read64(field));
                field += 8;
                return true;
            };
            if ((bigSize && !take(member.size)) || (bigPacked && !take(member.packedSize)) ||
                (bigOffset && !take(member.localHeader)))
                return false;
            if (otherDisk)
                return fieldEnd - field >= 4 && read32(field) == 0;
            return true;
        }
        extra = field + length;
    }
    return false;
}

// The member an entry describes, under `name`; false when it is not in the plain form.
bool parseEntry(const char* p, quint16 nameLength, const QString& name, Member& member) {
    const quint16 method = read16(p + 10);
    member = Member{name,           method,         read32(p + 16), read32(p + 20), read32(p + 24),
                    read32(p + 42), read16(p + 12), read16(p + 14), nameLength};
    return !(read16(p + 8) & kEncryptedFlag) && (method == kStored || method == kDeflated) &&
           (read16(p + 34) == 0 || read16(p + 34) == kZip64Count) &&
           readZip64Sizes(p, nameLength, member);
}

// Calls `visit(entry, nameLength)` for each entry of the directory in order, until it returns
// false; false when an entry is malformed or `visit` said so.
template <typename Visit> bool scanEntries(const QByteArray& directory, Visit visit) {
    const char* p = directory.constData();
    const char* const end = p + directory.size();
    while (end - p >= kEntrySize) {
        if (read32(p) != kEntrySignature)
            return false;
        const quint16 nameLength = read16(p + 28);
        const qint64 entryLength = kEntrySize + nameLength + read16(p + 30) + read16(p + 32);
        if (end - p < entryLength || !visit(p, nameLength))
            return false;
        p += entryLength;
    }
    return p == end;
}

// Scans the directory for the wanted names; a later member of the same name wins, as it does
// when every member is extracted in order. Empty when an entry is malformed or one the caller
// wants is not in the plain form.
std::optional<QList<Member>> findMembers(const QByteArray& directory,
                                         const QList<QByteArray>& wanted) {
    QList<Member> found;
    const bool scanned = scanEntries(directory, [&](const char* p, quint16 nameLength) {
        const qsizetype index = wanted.indexOf(bareName(p + kEntrySize, nameLength));
        if (index < 0)
            return true;
        Member member;
        if (!parseEntry(p, nameLength, QString::fromLatin1(wanted.at(index)), member))
            return false;
        found.removeIf([&](const Member& m) { return m.name == member.name; });
        found.append(member);
        return true;
    });
    if (!scanned)
        return std::nullopt;
    return found;
}

// The central directory's bytes; empty when the file is no archive in the plain form.
std::optional<QByteArray> readDirectory(QFile& file) {
    const std::optional<DirectoryPlace> place = findDirectory(file);
    if (!place || !file.seek(place->offset))
        return std::nullopt;
    QByteArray bytes = file.read(place->size);
    if (bytes.size() != place->size)
        return std::nullopt;
    return bytes;
}

// Reads `length` bytes at `offset` of the open file; safe from several threads at once.
bool readAt(int handle, qint64 offset, char* into, qint64 length) {
    while (length > 0) {
        const ssize_t n = ::pread(handle, into, size_t(length), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        offset += n;
        length -= n;
    }
    return true;
}

// The member's bytes as stored, after its local header. Header and data are read in one go,
// the header's name and extra field taken to be about as long as the directory's name.
bool readPacked(int handle, qint64 fileSize, const Member& member, QByteArray& packed,
                QString& error) {
    constexpr qint64 kExtraGuess = 64;
    const qint64 available = fileSize - member.localHeader;
    const qint64 guess =
        std::min(available, kLocalSize + member.storedNameLength + kExtraGuess + member.packedSize);
    QByteArray bytes;
    if (member.localHeader >= 0 && guess >= kLocalSize)
        bytes = QByteArray(guess, Qt::Uninitialized);
    if (bytes.isEmpty() || !readAt(handle, member.localHeader, bytes.data(), guess) ||
        read32(bytes.constData()) != kLocalSignature) {
        error =
            QCoreApplication::translate("ZipCentralDirectory", "the member's header is damaged");
        return false;
    }
    const qint64 headerLength =
        kLocalSize + read16(bytes.constData() + 26) + read16(bytes.constData() + 28);
    if (headerLength > available || member.packedSize > available - headerLength) {
        error = QCoreApplication::translate("ZipCentralDirectory",
                                            "the member lies outside the archive");
        return false;
    }
    if (headerLength + member.packedSize <= guess) {
        bytes.remove(0, headerLength);
        bytes.truncate(member.packedSize);
        packed = std::move(bytes);
        return true;
    }
    packed = QByteArray(member.packedSize, Qt::Uninitialized);
    if (!readAt(handle, member.localHeader + headerLength, packed.data(), member.packedSize)) {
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
bool readMember(int handle, qint64 fileSize, const Member& member, QByteArray& data,
                QString& error) {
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
    if (!readPacked(handle, fileSize, member, packed, error))
        return false;
    if (member.method == kStored) {
        data = packed;
    } else if (!inflateRaw(packed, member.size, data)) {
        error =
            QCoreApplication::translate("ZipCentralDirectory", "the compressed data is damaged");
        return false;
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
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
        const bool ascii =
            std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii || ZipDocument::safeMemberName(name) != name)
            return Extraction::NotHandled;
        wanted.append(name.toLatin1());
    }
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Extraction::NotHandled;
    const std::optional<QByteArray> directoryBytes = readDirectory(file);
    if (!directoryBytes)
        return Extraction::NotHandled;
    const std::optional<QList<Member>> members = findMembers(*directoryBytes, wanted);
    if (!members)
        return Extraction::NotHandled;
    ok = true;
    const QDir target(directory);
    for (const Member& member : *members) {
        QByteArray data;
        QString memberError;
        if (readMember(file.handle(), file.size(), member, data, memberError) &&
            writeFile(target.filePath(member.name), data, memberError))
            continue;
        if (ok)
            error = QStringLiteral("%1: %2").arg(member.name, memberError);
        ok = false;
    }
    return Extraction::Done;
}

struct Archive::Members {
    QHash<QString, Member> byName;
    QStringList names; // in archive order, each once
};

Archive::Archive() = default;
Archive::~Archive() = default;

bool Archive::open(const QString& archivePath) {
    m_members.reset();
    m_file.close();
    m_file.setFileName(archivePath);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> directoryBytes = readDirectory(m_file);
    if (!directoryBytes)
        return false;
    auto members = std::make_unique<Members>();
    const bool scanned = scanEntries(*directoryBytes, [&](const char* p, quint16 nameLength) {
        const QByteArray bare = bareName(p + kEntrySize, nameLength);
        const QString name = ZipDocument::safeMemberPath(QString::fromUtf8(bare));
        if (name.isEmpty())
            return true; // never extracted either
        Member member;
        if (!parseEntry(p, nameLength, name, member))
            return false;
        if (!members->byName.contains(name))
            members->names.append(name);
        members->byName.insert(name, member); // a later member of the same name wins
        return true;
    });
    if (!scanned)
        return false;
    m_members = std::move(members);
    m_size = m_file.size();
    return true;
}

QStringList Archive::names() const {
    return m_members ? m_members->names : QStringList();
}

bool Archive::contains(const QString& name) const {
    return m_members && m_members->byName.contains(name);
}

qint64 Archive::size(const QString& name) const {
    if (!m_members)
        return -1;
    const auto found = m_members->byName.constFind(name);
    return found == m_members->byName.cend() ? -1 : found->size;
}

namespace {

// The member `name` of an open archive's `members` (none when it is not open); null, with the
// reason, when there is none of that name.
template <typename Members>
const Member* findMember(const Members* members, const QString& name, QString* error) {
    if (members) {
        const auto found = members->byName.constFind(name);
        if (found != members->byName.cend())
            return &*found;
    }
    if (error)
        *error = QCoreApplication::translate("ZipCentralDirectory", "%1: no such member").arg(name);
    return nullptr;
}

} // namespace

bool Archive::read(const QString& name, QByteArray* data, QString* error) const {
    const Member* found = findMember(m_members.get(), name, error);
    if (!found)
        return false;
    QByteArray bytes;
    QString memberError;
    if (!readMember(m_file.handle(), m_size, *found, bytes, memberError)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(name, memberError);
        return false;
    }
    *data = std::move(bytes);
    return true;
}

bool Archive::readStored(const QString& name, ZipWriter::PackedMember* member,
                         QString* error) const {
    const Member* found = findMember(m_members.get(), name, error);
    if (!found)
        return false;
    QString memberError;
    if (!readPacked(m_file.handle(), m_size, *found, member->packed, memberError)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(name, memberError);
        return false;
    }
    member->method = found->method;
    member->dosTime = found->dosTime;
    member->dosDate = found->dosDate;
    member->crc = found->crc;
    member->size = found->size;
    return true;
}

} // namespace ZipCentralDirectory
