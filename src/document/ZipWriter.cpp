/*
 * Builds a ZIP archive in two steps: pack() turns content into a member, and a Writer lays members
 * one after another into a file. The writer must be opened first; each add() then writes a local
 * header and data and collects the matching directory entry in memory, and finish() appends that
 * directory and the end records. Output passes through one buffer while a running offset, counting
 * buffered bytes too, supplies the positions stored in the directory. Everything goes to a partial
 * file beside the target, which takes the target's name only at the end of finish(); otherwise
 * discard() removes it.
 */
#include "ZipWriter.h"

#include "document/ZipFormat.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ZipWriter {

namespace {

using namespace ZipFormat;

// Flag bit 11 of a member: its name is UTF-8.
constexpr quint16 kUtf8NameFlag = 0x0800;
constexpr int kDeflateLevel = 6;
// Made on Unix (3), by a writer of version 2.0, or 4.5 for members with ZIP64 fields.
constexpr quint16 kMadeBy = (3 << 8) | 20;
constexpr quint16 kMadeByZip64 = (3 << 8) | 45;
constexpr quint16 kNeeded = 20;
constexpr quint16 kNeededZip64 = 45;
// A plain file, readable by everyone and writable by its owner, as an extraction on Unix sees it.
constexpr quint32 kFileAttributes = 0100644u << 16;
// The largest values the 32-bit and 16-bit fields hold. They double as the markers that send a
// reader to the ZIP64 value, so a real value equal to one needs ZIP64 as well.
constexpr qint64 kLargest32 = 0xFFFFFFFFLL;
constexpr qint64 kLargest16 = 0xFFFF;
constexpr qsizetype kBufferBytes = 1 << 20;

// Low byte first, whatever the machine's byte order, as ZIP requires; the wider versions build on
// this one. The signature 0x04034b50 thus comes out as 50 4B 03 04.
void put16(QByteArray& out, quint16 value) {
    const char bytes[2] = {char(value & 0xFF), char(value >> 8)};
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

void put64(QByteArray& out, quint64 value) {
    put32(out, quint32(value & 0xFFFFFFFFu));
    put32(out, quint32(value >> 32));
}

// Reads errno, so it must be called before any other call that could change it.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The time as a ZIP member keeps it: local time, two-second steps, 1980 to 2107.
void toDosTime(std::time_t when, quint16& dosTime, quint16& dosDate) {
    std::tm local{};
    if (!localtime_r(&when, &local) || local.tm_year < 80) {
        dosTime = 0;
        dosDate = (1 << 5) | 1; // 1 January 1980
        return;
    }
    // The year has seven bits, so later years are held at 127, that is 2107. For 9 March 2024,
    // 13:45:31, the date is (44 << 9) | (3 << 5) | 9 = 22633 and the time (13 << 11) | (45 << 5) |
    // 15 = 28079, which reads back as 13:45:30.
    const int year = std::min(local.tm_year - 80, 127);
    dosTime = quint16((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    dosDate = quint16((year << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

// The fields the local header and the directory entry share: the version needed, flags,
// method, time, checksum, sizes and the name's length.
void putDescription(QByteArray& out, quint16 needed, quint16 flags, const PackedMember& member) {
    put16(out, needed);
    put16(out, flags);
    put16(out, member.method);
    put16(out, member.dosTime);
    put16(out, member.dosDate);
    put32(out, member.crc);
    // The stored size comes before the original one. Both are cut to 32 bits here, which relies on
    // add() having checked them against the member limit.
    put32(out, quint32(member.packed.size()));
    put32(out, quint32(member.size));
    put16(out, quint16(member.name.size()));
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

// Uses only its arguments and locals, so members can be packed independently of a Writer and of
// each other. The result is deflated only when that makes it smaller; empty content, a zlib
// failure or no gain gives a stored member.
PackedMember pack(const QByteArray& name, const QByteArray& content, std::time_t modified) {
    PackedMember member;
    member.name = name;
    toDosTime(modified, member.dosTime, member.dosDate);
    member.size = content.size();
    // The size is already set, and it is what makes add() refuse the member. Returning here also
    // keeps the casts to zlib's narrower integer types below within the limit.
    if (content.size() > kMostMemberBytes)
        return member; // refused when it is added
    member.crc = quint32(
        crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    z_stream stream{};
    // Negative window bits ask for a raw deflate stream, without the zlib header and trailer,
    // which is the form a ZIP member holds.
    if (!content.isEmpty() && deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8,
                                           Z_DEFAULT_STRATEGY) == Z_OK) {
        // With room for deflateBound() bytes, a single deflate() call with Z_FINISH can complete
        // the stream, so no loop is needed.
        QByteArray packed(qsizetype(deflateBound(&stream, uLong(content.size()))),
                          Qt::Uninitialized);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
        stream.avail_in = uInt(content.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = uInt(packed.size());
        const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
        deflateEnd(&stream);
        // A tie counts as no gain: 100 bytes that deflate to 100 are stored, which spares the
        // reader the inflating.
        if (done && qint64(stream.total_out) < content.size()) {
            packed.truncate(qsizetype(stream.total_out));
            member.method = kDeflated;
            member.packed = std::move(packed);
            return member;
        }
    }
    member.method = kStored;
    member.packed = content;
    return member;
}

Writer::Writer(const QString& archivePath) : m_target(archivePath) {}

Writer::~Writer() {
    discard();
}

bool Writer::open(QString* error) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        const QString partial = m_target + u'.' + suffix;
        // O_EXCL makes the call fail on an existing name instead of opening that file, so another
        // file is never overwritten. Only that failure leads to a new suffix; any other ends the
        // attempt at once.
        const int handle = ::open(QFile::encodeName(partial).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0) {
            m_handle = handle;
            m_partial = partial;
            m_buffer.reserve(kBufferBytes);
            return true;
        }
        if (errno != EEXIST)
            return Errors::fail(error, QStringLiteral("%1: %2").arg(m_target, systemError()));
    }
    return Errors::fail(error, QStringLiteral("%1: %2").arg(m_target, systemError()));
}

bool Writer::add(const PackedMember& member, QString* error) {
    if (m_handle < 0)
        return Errors::fail(error, QStringLiteral("%1: not open").arg(m_target));
    if (member.size > kMostMemberBytes || member.packed.size() > kMostMemberBytes ||
        member.name.size() > kLargest16)
        return Errors::fail(
            error, QCoreApplication::translate("ZipWriter", "%1: the file is too large to store")
                       .arg(QString::fromUtf8(member.name)));
    // The offset is taken before anything is written, since the directory entry must point at the
    // start of the local header.
    const qint64 headerAt = m_offset;
    const quint16 flags = isAscii(member.name) ? 0 : kUtf8NameFlag;
    QByteArray header;
    // The fixed part is 30 bytes: 4 of signature, 24 from putDescription() and 2 for the length of
    // the extra field.
    header.reserve(30 + member.name.size());
    put32(header, kLocalSignature);
    putDescription(header, kNeeded, flags, member);
    put16(header, 0);
    header.append(member.name);
    if (!writeOut(header.constData(), header.size(), error) ||
        !writeOut(member.packed.constData(), member.packed.size(), error))
        return false;
    // Its entry in the directory; a header past 4 GB is found through a ZIP64 field.
    const bool farOffset = headerAt >= kLargest32;
    // Reached only after header and data were accepted, so a member whose write failed is neither
    // listed nor counted.
    put32(m_directory, kEntrySignature);
    put16(m_directory, farOffset ? kMadeByZip64 : kMadeBy);
    putDescription(m_directory, farOffset ? kNeededZip64 : kNeeded, flags, member);
    // The extra field takes 12 bytes: 2 for its id, 2 for its length and 8 for the offset. It
    // follows the name, while the 32-bit offset field holds the marker.
    put16(m_directory, farOffset ? 12 : 0);
    put16(m_directory, 0); // comment
    put16(m_directory, 0); // disk
    put16(m_directory, 0); // internal attributes
    put32(m_directory, kFileAttributes);
    put32(m_directory, farOffset ? quint32(kLargest32) : quint32(headerAt));
    m_directory.append(member.name);
    if (farOffset) {
        put16(m_directory, kZip64ExtraId);
        put16(m_directory, 8);
        put64(m_directory, quint64(headerAt));
    }
    ++m_count;
    return true;
}

bool Writer::finish(QString* error) {
    if (m_handle < 0)
        return Errors::fail(error, QStringLiteral("%1: not open").arg(m_target));
    const qint64 directoryAt = m_offset;
    const qint64 directorySize = m_directory.size();
    if (!writeOut(m_directory.constData(), m_directory.size(), error))
        return false;
    m_directory.clear();
    QByteArray end;
    // One value reaching its marker is enough: 65535 members need the ZIP64 records, 65534 in a
    // small archive do not.
    const bool zip64 =
        m_count >= kLargest16 || directoryAt >= kLargest32 || directorySize >= kLargest32;
    if (zip64) {
        // The end records directly follow the directory, so the current offset is where the ZIP64
        // record will start; the locator below repeats it.
        const qint64 recordAt = m_offset;
        put32(end, kZip64EndSignature);
        // Two versions of 2 bytes, two disk numbers of 4 and four values of 8 make 44.
        put64(end, 44); // the record's size after this field
        put16(end, kMadeByZip64);
        put16(end, kNeededZip64);
        put32(end, 0); // this disk
        put32(end, 0); // the directory's disk
        put64(end, quint64(m_count));
        put64(end, quint64(m_count));
        put64(end, quint64(directorySize));
        put64(end, quint64(directoryAt));
        put32(end, kZip64LocatorSignature);
        put32(end, 0);
        put64(end, quint64(recordAt));
        put32(end, 1); // disks
    }
    put32(end, kEndSignature);
    put16(end, 0);
    put16(end, 0);
    // The ordinary end record is always written; values too large for it are capped at their
    // markers.
    put16(end, quint16(std::min(m_count, kLargest16)));
    put16(end, quint16(std::min(m_count, kLargest16)));
    put32(end, quint32(std::min(directorySize, kLargest32)));
    put32(end, quint32(std::min(directoryAt, kLargest32)));
    put16(end, 0); // comment
    if (!writeOut(end.constData(), end.size(), error) || !flush(error))
        return false;
    const int handle = m_handle;
    // Cleared before closing, so that discard() cannot close the same descriptor again, even when
    // close() reports an error.
    m_handle = -1;
    if (::close(handle) != 0) {
        // The reason is kept first because removing the file may change errno.
        const QString reason = systemError();
        QFile::remove(m_partial);
        return Errors::fail(error, QStringLiteral("%1: %2").arg(m_target, reason));
    }
    // Both names are in the same folder, so the rename replaces an existing target in one step.
    if (std::rename(QFile::encodeName(m_partial).constData(),
                    QFile::encodeName(m_target).constData()) != 0) {
        const QString reason = systemError();
        QFile::remove(m_partial);
        return Errors::fail(error, QStringLiteral("%1: %2").arg(m_target, reason));
    }
    // With the name cleared, the destructor has nothing to remove and the finished archive stays.
    m_partial.clear();
    return true;
}

bool Writer::writeOut(const char* data, qint64 length, QString* error) {
    // Counts bytes when they are handed over, not when they reach the file, so offsets are right
    // while data is still buffered.
    m_offset += length;
    if (m_buffer.size() + length <= kBufferBytes) {
        m_buffer.append(data, qsizetype(length));
        return true;
    }
    // Buffered bytes must go out first to keep the order. With 1,000,000 bytes waiting, 100,000
    // more would pass 1,048,576, so the buffer is emptied and then takes them; a piece larger than
    // the whole buffer goes straight to the file.
    if (!flush(error))
        return false;
    if (length <= kBufferBytes) {
        m_buffer.append(data, qsizetype(length));
        return true;
    }
    return writeAll(data, length, error);
}

bool Writer::flush(QString* error) {
    if (!writeAll(m_buffer.constData(), m_buffer.size(), error))
        return false;
    m_buffer.clear();
    return true;
}

// Straight to the file, past short writes and interruptions.
bool Writer::writeAll(const char* data, qint64 length, QString* error) {
    while (length > 0) {
        const ssize_t n = ::write(m_handle, data, size_t(length));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure too, as retrying it could loop forever.
        if (n <= 0)
            return Errors::fail(error, QStringLiteral("%1: %2").arg(m_target, systemError()));
        data += n;
        length -= n;
    }
    return true;
}

// Can be called in any state: each part acts only if there is something to undo, and after a
// successful finish() neither does.
void Writer::discard() {
    if (m_handle >= 0) {
        ::close(m_handle);
        m_handle = -1;
    }
    if (!m_partial.isEmpty()) {
        QFile::remove(m_partial);
        m_partial.clear();
    }
}

} // namespace ZipWriter
