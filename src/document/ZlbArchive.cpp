/*
 * Reads a packed archive from its end: Open checks the CRC over everything before the trailer,
 * takes the directory's place and entry count from that trailer, and parses the directory into
 * m_entries. ExtractAll reopens the file by the kept path and copies the entries out one by one,
 * inflating those that are not stored. A non-empty m_path is what makes the archive count as open,
 * so a failing Open clears it again. Unpacked bytes are charged to an UnpackBudget, and
 * m_overBudget carries a refusal from the copying code up to ExtractAll, which then removes what
 * it wrote.
 */
#include "ZlbArchive.h"

#include "document/UnpackBudget.h"
#include "document/ZipDocument.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <zlib.h>

#include <cmath>

namespace {

constexpr qint64 kCrcBlock = 10240;
constexpr qint64 kChunk = 4096;
// deflate cannot expand data by more than this factor; a directory whose records would need
// more cannot be in the file.
constexpr qint64 kMaxInflateRatio = 1032;

QString notOpenText() {
    return QCoreApplication::translate("ZlbArchive", "No archive is currently open");
}
QString notFoundText() {
    return QCoreApplication::translate("ZlbArchive", "Archive file not found");
}
QString unableToOpenText() {
    return QCoreApplication::translate("ZlbArchive", "Unable to open file (%1)");
}
QString corruptedText() {
    return QCoreApplication::translate("ZlbArchive", "The archive file appears to be corrupted");
}
QString badListText() {
    return QCoreApplication::translate("ZlbArchive", "Unable to read archive file list");
}
QString badIndexText() {
    return QCoreApplication::translate("ZlbArchive", "Index out of bounds");
}
QString noDestinationText() {
    return QCoreApplication::translate("ZlbArchive", "Unable to create destination path");
}
QString entryCorruptText() {
    return QCoreApplication::translate("ZlbArchive", "File (%1) is corrupt");
}

// Little-endian: bytes 24 02 00 00 (hex) give 0x224 = 548. The cast to quint8 keeps bytes of 0x80
// and above from being sign-extended into the higher bits. A value of 2^31 or more comes back
// negative, so sizes, offsets and counts are tested for < 0 before use.
qint32 le32(const char* p) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<quint32>(static_cast<quint8>(p[i])) << (8 * i);
    return static_cast<qint32>(v);
}

// A short string kept in a fixed field of 256 bytes.
QString fixedShortString(const char* field) {
    // The first byte is the length, 0 to 255, so the text cannot run past the 256-byte field.
    const int length = static_cast<quint8>(field[0]);
    return TextEncoding::decode(QByteArray(field + 1, length));
}

// Expects kEntrySize readable bytes at `record`. Bytes 516 to 519 and 529 to 531 are not read.
TZLBEntry parseEntry(const char* record) {
    TZLBEntry entry;
    entry.fileName = fixedShortString(record);
    entry.directory = fixedShortString(record + 256);
    entry.size = le32(record + 512);
    entry.offset = le32(record + 520);
    entry.crc = static_cast<quint32>(le32(record + 524));
    entry.stored = record[528] != 0;
    return entry;
}

int percentOf(qint64 done, qint64 total) {
    return total <= 0 ? 100 : static_cast<int>(std::lround(100.0 * done / total));
}

// An inflater over a region of a file that ends at `end`.
class Inflater {
public:
    // Reading starts wherever `file` stands, so the caller seeks to the stream first and must not
    // move the file while inflating.
    Inflater(QFile& file, qint64 end) : m_file(file), m_end(end) {
        m_ok = inflateInit(&m_stream) == Z_OK;
    }
    ~Inflater() {
        if (m_ok)
            inflateEnd(&m_stream);
    }
    // Produces exactly `size` bytes into `out`; false when the stream is damaged or ends early.
    bool produce(char* out, qint64 size) {
        // Input left from the previous call stays in m_stream, so successive calls continue one
        // stream in pieces.
        m_stream.next_out = reinterpret_cast<Bytef*>(out);
        m_stream.avail_out = static_cast<uInt>(size);
        while (m_ok && m_stream.avail_out > 0) {
            // Refilled only once the input is used up, because next_in points into m_input and a
            // refill overwrites it.
            if (m_stream.avail_in == 0 && !refill())
                return false;
            const int rc = inflate(&m_stream, Z_NO_FLUSH);
            // A stream that ends before the buffer is full is too short for the size asked for;
            // one that ends just as it fills is accepted.
            if (rc == Z_STREAM_END && m_stream.avail_out > 0)
                return false;
            if (rc != Z_OK && rc != Z_STREAM_END)
                return false;
        }
        return m_ok;
    }

private:
    bool refill() {
        // Bounded by m_end, so the trailer behind the data is never fed to zlib.
        const qint64 left = m_end - m_file.pos();
        if (left <= 0)
            return false;
        m_input.resize(std::min<qint64>(left, 64 * 1024));
        const qint64 n = m_file.read(m_input.data(), m_input.size());
        if (n <= 0)
            return false;
        m_stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
        m_stream.avail_in = static_cast<uInt>(n);
        return true;
    }

    QFile& m_file;
    qint64 m_end;
    z_stream m_stream{};
    QByteArray m_input;
    bool m_ok = false;
};

} // namespace

bool TZLBArchive::fail(const QString& message) {
    m_error = message;
    return false;
}

void TZLBArchive::progress(const QString& message, int percentage) {
    if (OnProgress)
        OnProgress(message, percentage);
}

// An empty path fails without a message, since the error has just been cleared. The whole data
// part is read once for the CRC before the directory is looked at.
bool TZLBArchive::Open(const QString& path) {
    Close();
    m_error.clear();
    if (path.isEmpty())
        return false;
    m_path = path;
    if (!QFileInfo(path).isFile()) {
        m_path.clear();
        return fail(notFoundText());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_path.clear();
        return fail(unableToOpenText().arg(path));
    }
    // Negative for a file shorter than the trailer; the trailer then stays empty and the size test
    // below reports the file as corrupted.
    const qint64 dataEnd = file.size() - kTrailerSize;
    QByteArray trailer;
    quint32 crc = static_cast<quint32>(crc32(0L, Z_NULL, 0));
    if (dataEnd >= 0) {
        QByteArray block(kCrcBlock, Qt::Uninitialized);
        for (qint64 done = 0; done < dataEnd;) {
            const qint64 n = file.read(block.data(), std::min(kCrcBlock, dataEnd - done));
            if (n <= 0)
                break;
            crc = static_cast<quint32>(
                crc32(crc, reinterpret_cast<const Bytef*>(block.constData()), uInt(n)));
            done += n;
        }
        // The CRC loop leaves the file standing at dataEnd, which is where the trailer begins.
        trailer = file.read(kTrailerSize);
    }
    // The size is tested first because le32 reads four bytes without a check of its own.
    if (trailer.size() != kTrailerSize || static_cast<quint32>(le32(trailer.constData())) != crc) {
        m_path.clear();
        return fail(corruptedText());
    }
    m_trailer.crc = crc;
    m_trailer.count = le32(trailer.constData() + 4);
    m_trailer.directoryOffset = le32(trailer.constData() + 16);
    m_trailer.directoryCompressed = trailer[20] != 0;
    QString reason;
    // Records are appended while they are read, so a directory that fails halfway leaves entries
    // behind; Close drops them.
    if (!readDirectory(file, dataEnd, reason)) {
        Close();
        return fail(reason.isEmpty() ? badListText()
                                     : QStringLiteral("%1: %2").arg(badListText(), reason));
    }
    if (OnArchiveOpened)
        OnArchiveOpened();
    progress(m_path, 0);
    return true;
}

bool TZLBArchive::readDirectory(QFile& file, qint64 dataEnd, QString& reason) {
    // Held in 64 bits so that count * kEntrySize cannot overflow: the largest 32-bit count gives
    // about 1.1 * 10^12.
    const qint64 count = m_trailer.count;
    const qint64 offset = m_trailer.directoryOffset;
    if (count < 0 || offset < 0 || offset > dataEnd || !file.seek(offset))
        return false;
    const qint64 bytes = count * kEntrySize;
    if (!m_trailer.directoryCompressed) {
        // Tested before readRecords reserves memory for `count` entries, so a false count is
        // refused without a huge allocation.
        if (bytes > dataEnd - offset)
            return false;
        return readRecords(count, [&](char* out, qint64 n) { return file.read(out, n) == n; });
    }
    // With 1000 bytes left for the stream the limit is 1000 * 1032 + 532 = 1,032,532 bytes, so
    // 1940 records pass and 1941 do not.
    if (bytes > (dataEnd - offset) * kMaxInflateRatio + kEntrySize)
        return false;
    // The directory is unpacked like the entries, from the same budget (ExtractAll counts it
    // again): a bomb of a directory is refused before it is inflated.
    UnpackBudget budget(file.size());
    if (bytes > UnpackBudget::kMaxMemberBytes) {
        reason = QCoreApplication::translate(
                     "TZLBArchive",
                     "the list unpacks to more than %1 MB; the file is damaged or hostile")
                     .arg(UnpackBudget::kMaxMemberBytes >> 20);
        return false;
    }
    if (!budget.allowsMember(bytes, reason))
        return false;
    Inflater inflater(file, dataEnd);
    qint64 done = 0;
    const bool read = readRecords(count, [&](char* out, qint64 n) {
        if (!inflater.produce(out, n) || !budget.take(n, done + n, reason))
            return false;
        done += n;
        progress(QCoreApplication::translate("ZlbArchive", "Extracting archive registry"),
                 percentOf(done, bytes));
        return true;
    });
    // Stays 0 for a plain directory, which returned earlier. ExtractAll charges this amount before
    // the first entry.
    m_directoryBytes = bytes;
    return read;
}

// Reads `count` records from `next`, which fills up to 4096 bytes at a time; each record is
// parsed as soon as its bytes are in, so only the entries are kept.
bool TZLBArchive::readRecords(qint64 count, const std::function<bool(char*, qint64)>& next) {
    // Chunks do not line up with records: the first 4096 bytes hold 7 records and 372 bytes over,
    // which wait in `pending`; with the next 4096 they make 8 more and leave 212. A count of 0
    // reads nothing and succeeds.
    const qint64 total = count * kEntrySize;
    m_entries.reserve(count);
    QByteArray pending;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 done = 0; done < total;) {
        const qint64 n = std::min(kChunk, total - done);
        if (!next(chunk.data(), n))
            return false;
        pending.append(chunk.constData(), n);
        const qsizetype whole = pending.size() / kEntrySize;
        for (qsizetype i = 0; i < whole; ++i)
            m_entries.append(parseEntry(pending.constData() + i * kEntrySize));
        pending.remove(0, whole * kEntrySize);
        done += n;
    }
    return true;
}

// An open archive without entries gives 0; no value means that nothing is open.
std::optional<int> TZLBArchive::Count() {
    if (!isOpen()) {
        fail(notOpenText());
        return std::nullopt;
    }
    return static_cast<int>(m_entries.size());
}

std::optional<TZLBEntry> TZLBArchive::GetEntry(int index) {
    // Covers the closed archive too, as its list is empty and no index fits.
    if (index < 0 || index >= m_entries.size()) {
        fail(badIndexText());
        return std::nullopt;
    }
    return m_entries.at(index);
}

// Leaves m_error alone, so a message set earlier can still be read. Reports progress with an empty
// text, also when Open calls it first.
void TZLBArchive::Close() {
    m_entries.clear();
    m_directoryBytes = 0;
    m_path.clear();
    m_trailer = TZLBTrailer();
    progress(QString(), 0);
}

// An unusable part is left out and the rest still counts: "docs\C:\a" below "/out" gives
// "/out/docs/a".
QString TZLBArchive::targetDirectory(const QString& dir, const TZLBEntry& entry) const {
    QString target = dir;
    if (ExtractWithPath) {
        // Only plain folder names of the stored path are used: no "..", no root, no drive.
        for (const QString& part : entry.directory.split(
                 QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
            if (ZipDocument::safeMemberName(part).isEmpty() || part.contains(u':'))
                continue;
            target += u'/' + part;
        }
    }
    // The caller adds its own slash before the file name; a lone "/" is kept as the root.
    while (target.endsWith(u'/') && target.size() > 1)
        target.chop(1);
    return target;
}

// Stops at the first entry that fails. Files written before it stay, unless the budget was the
// cause.
bool TZLBArchive::ExtractAll(const QString& dir) {
    if (!isOpen())
        return fail(notOpenText());
    QFile archive(m_path);
    if (!archive.open(QIODevice::ReadOnly))
        return fail(unableToOpenText().arg(m_path));
    m_overBudget = false;
    UnpackBudget budget(archive.size());
    QString ignored; // the directory passed the same budget when it was read
    budget.take(m_directoryBytes, 0, ignored);
    QStringList written;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (!extractEntry(archive, i, dir, budget, written)) {
            if (m_overBudget) // a bomb: nothing of it stays behind
                for (const QString& path : std::as_const(written))
                    QFile::remove(path);
            return false;
        }
    }
    progress(m_path, 0);
    return true;
}

// Returns true for a skipped entry as well, so that ExtractAll goes on with the next one.
bool TZLBArchive::extractEntry(QFile& archive, int index, const QString& dir, UnpackBudget& budget,
                               QStringList& written) {
    const TZLBEntry& entry = m_entries.at(index);
    const QString name = ZipDocument::safeMemberName(entry.fileName);
    if (name.isEmpty())
        return true; // not a plain file name: skipped
    const QString targetDir = targetDirectory(dir, entry);
    if (!QDir().mkpath(targetDir) || !QFileInfo(targetDir).isDir())
        return fail(noDestinationText());
    const QString target = targetDir + u'/' + name;
    // Without a handler an existing file is replaced unasked. With one, `replace` starts as false,
    // so the handler must set it to have the file overwritten.
    if (QFileInfo::exists(target) && OnReplaceFile) {
        bool replace = false;
        OnReplaceFile(target, replace);
        if (!replace)
            return true;
    }
    QString budgetError;
    // Asked before the old file is removed, so a refused entry leaves the existing target as it
    // was.
    m_overBudget = !budget.allowsMember(entry.size, budgetError);
    if (m_overBudget)
        return fail(QStringLiteral("%1: %2").arg(entry.fileName, budgetError));
    QFile::remove(target);
    QFile out(target);
    // Noted before any byte is written, so that the clean-up in ExtractAll also knows this file.
    written.append(target);
    if (!out.open(QIODevice::WriteOnly) || !copyEntryData(archive, entry, out, budget)) {
        // Closed first, because Windows does not delete a file that is still open.
        out.close();
        QFile::remove(target);
        return m_overBudget
                   ? fail(QStringLiteral("%1: %2").arg(entry.fileName, budget.totalTooLarge()))
                   : fail(entryCorruptText().arg(index));
    }
    out.close();
    // Read back from the disk after the close, so the check covers the writing as well as the
    // unpacking.
    if (CheckCRC) {
        QFile written(target);
        quint32 crc = static_cast<quint32>(crc32(0L, Z_NULL, 0));
        if (written.open(QIODevice::ReadOnly)) {
            while (!written.atEnd()) {
                const QByteArray block = written.read(64 * 1024);
                crc = static_cast<quint32>(crc32(
                    crc, reinterpret_cast<const Bytef*>(block.constData()), uInt(block.size())));
            }
        }
        if (crc != entry.crc) {
            QFile::remove(target);
            return fail(entryCorruptText().arg(index));
        }
    }
    if (OnFileExtracted)
        OnFileExtracted(dir + name);
    return true;
}

bool TZLBArchive::copyEntryData(QFile& archive, const TZLBEntry& entry, QFile& out,
                                UnpackBudget& budget) {
    const qint64 dataEnd = archive.size() - kTrailerSize;
    // The seek also sets the starting point for the Inflater created below.
    if (entry.size < 0 || entry.offset < 0 || entry.offset > dataEnd || !archive.seek(entry.offset))
        return false;
    const QString message =
        QCoreApplication::translate("ZlbArchive", "Extracting %1").arg(entry.fileName);
    std::optional<Inflater> inflater;
    if (!entry.stored)
        inflater.emplace(archive, dataEnd);
    QByteArray chunk(kChunk, Qt::Uninitialized);
    // For 10,000 bytes the steps are 4096, 4096 and 1808. An entry of size 0 skips the loop and
    // leaves an empty file.
    for (qint64 done = 0; done < entry.size;) {
        const qint64 n = std::min<qint64>(kChunk, entry.size - done);
        if (inflater) {
            if (!inflater->produce(chunk.data(), n))
                return false;
        } else if (archive.pos() + n > dataEnd || archive.read(chunk.data(), n) != n) {
            return false;
        }
        QString budgetError;
        // Charged before the write, so a chunk that breaks the budget does not reach the disk. The
        // flag tells extractEntry to report the budget and not a corrupt file.
        if (!budget.take(n, done + n, budgetError)) {
            m_overBudget = true;
            return false;
        }
        if (out.write(chunk.constData(), n) != n)
            return false;
        done += n;
        progress(message, percentOf(done, entry.size));
    }
    return true;
}
