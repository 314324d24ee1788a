/*
 * Builds legacy archives in memory, writes each to a file and reads it back through TZLBArchive.
 * buildArchive turns a list of entries and an ArchiveShape into bytes; optional fields in both
 * override single values, so a test can make one field wrong while the rest stays consistent. An
 * archive has to be open before Count, GetEntry or ExtractAll give results, and errorString
 * explains a failure. Options and callbacks are set on the object before ExtractAll.
 */
#include "document/ZlbArchive.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <zlib.h>

#include <optional>

namespace {

// Tests fill these fields by position, so reordering them would change what a case damages. An
// optional value replaces what buildArchive would otherwise derive.
struct LegacyEntry {
    QByteArray name;
    QByteArray data;
    bool stored = false;
    QByteArray directory = {};
    std::optional<qint32> size = {}; // overrides of the directory record
    std::optional<qint32> offset = {};
    std::optional<quint32> crc = {};
    std::optional<QByteArray> block = {}; // overrides the data block written
};

struct ArchiveShape {
    bool compressedDirectory = false;
    std::optional<qint32> count = {};
    std::optional<qint32> directoryOffset = {};
    bool breakCrc = false;
};

// Writes v lowest byte first over four bytes that must already exist in out: 20000, or 0x4E20,
// becomes 20 4E 00 00.
void putLe32(QByteArray& out, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// compressBound gives the worst-case size; compress2 then sets size to the length used, and the
// resize trims to it. qCompress wouldn't do here, as it puts a 4-byte length before the stream.
QByteArray zlibCompress(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 6);
    out.resize(qsizetype(size));
    return out;
}

quint32 crcOf(const QByteArray& data) {
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

// One length byte, then the characters, padded with zeros to 256 bytes: "1.rtf" gives 5, its five
// characters and 250 zeros. s must be at most 255 bytes, or the length byte wraps and the field
// grows.
QByteArray fixedShortString(const QByteArray& s) {
    QByteArray field(256, '\0');
    field[0] = static_cast<char>(s.size());
    field.replace(1, s.size(), s);
    return field;
}

// Builds a legacy archive the way the format lays it out: data blocks, directory, trailer.
QByteArray buildArchive(const QList<LegacyEntry>& entries, const ArchiveShape& shape = {}) {
    QByteArray file;
    QByteArray directory;
    for (const LegacyEntry& e : entries) {
        // Taken before the block is appended, so it is where this entry's block starts.
        const qint32 offset = qint32(file.size());
        file += e.block ? *e.block : (e.stored ? e.data : zlibCompress(e.data));
        // A record is 256 + 256 + 20 = 532 bytes, with the size at 512, the offset at 520, the CRC
        // of the uncompressed data at 524 and the stored flag at 528.
        QByteArray record =
            fixedShortString(e.name) + fixedShortString(e.directory) + QByteArray(20, '\0');
        putLe32(record, 512, quint32(e.size.value_or(qint32(e.data.size()))));
        putLe32(record, 520, quint32(e.offset.value_or(offset)));
        putLe32(record, 524, e.crc.value_or(crcOf(e.data)));
        record[528] = e.stored ? 1 : 0;
        directory += record;
    }
    const qint32 directoryOffset = qint32(file.size());
    file += shape.compressedDirectory ? zlibCompress(directory) : directory;
    QByteArray trailer(36, '\0');
    // The checksum covers the blocks and the directory with any overrides already in them.
    // Archives with damaged entries therefore still pass it, and the reader gets as far as the
    // check a case is about. breakCrc flips one bit to make it fail.
    putLe32(trailer, 0, crcOf(file) ^ (shape.breakCrc ? 1u : 0u));
    putLe32(trailer, 4, quint32(shape.count.value_or(qint32(entries.size()))));
    putLe32(trailer, 16, quint32(shape.directoryOffset.value_or(directoryOffset)));
    trailer[20] = shape.compressedDirectory ? 1 : 0;
    return file + trailer;
}

QString writeArchive(const QByteArray& bytes) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/old.vrl");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList filesUnder(const QString& dir) {
    QStringList found;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(dir).relativeFilePath(it.next()));
    found.sort();
    return found;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Appends numbered lines until there is enough, then cuts to exactly the length asked for.
QByteArray sampleText(int bytes) {
    QByteArray out;
    for (int i = 0; out.size() < bytes; ++i)
        out += "{\\rtf1 line " + QByteArray::number(i) + " of the story}\r\n";
    return out.left(bytes);
}

} // namespace

TEST(ZlbArchive, ExtractsStoredAndCompressedEntriesWithEitherDirectory) {
    // The explicit length 14 keeps the zero bytes in the first entry, where a plain C string would
    // end early. The last name holds the Latin-1 byte 0xE9, hence fromLatin1 when the files are
    // read back.
    const QList<LegacyEntry> entries = {
        {"Nodes.tree", QByteArray("\xFF\x0A\x00 binary \x00\x01\x02", 14), true},
        {"0.rtf", sampleText(20000)}, // several 4096-byte chunks
        {"1.matrix", QByteArray()},
        {"Caf\xE9.ini", "[Options]\r\nbgR=1\r\n", true},
    };
    for (bool compressedDirectory : {false, true}) {
        SCOPED_TRACE(compressedDirectory ? "compressed directory" : "plain directory");
        const QString path = writeArchive(buildArchive(entries, {compressedDirectory}));
        TZLBArchive zlb;
        QStringList messages;
        QStringList extractedNames;
        zlb.OnProgress = [&](const QString& m, int p) {
            messages.append(m + u' ' + QString::number(p));
        };
        zlb.OnFileExtracted = [&](const QString& f) { extractedNames.append(f); };
        ASSERT_TRUE(zlb.Open(path)) << zlb.errorString().toStdString();
        EXPECT_EQ(zlb.Count(), 4);
        EXPECT_EQ(zlb.GetEntry(1)->size, 20000);
        const QString out = TestEnvironment::freshDir();
        ASSERT_TRUE(zlb.ExtractAll(out)) << zlb.errorString().toStdString();
        for (const LegacyEntry& e : entries) {
            const QString name = QString::fromLatin1(e.name);
            EXPECT_EQ(readFile(out + u'/' + name), e.data) << e.name.constData();
        }
        EXPECT_EQ(extractedNames.size(), 4);
        // The reported path is the target and the name joined as they stand, with no separator put
        // in.
        EXPECT_EQ(extractedNames.first(), out + QStringLiteral("Nodes.tree"));
        // Progress: the registry (compressed only), each chunk of each entry, then the path.
        EXPECT_EQ(messages.contains(QStringLiteral("Extracting archive registry 100")),
                  compressedDirectory);
        // The first 4096 of 20,000 bytes are 20.48 percent, reported as 20; the fifth chunk
        // reaches 100.
        EXPECT_TRUE(messages.contains(QStringLiteral("Extracting 0.rtf 20")));
        EXPECT_TRUE(messages.contains(QStringLiteral("Extracting 0.rtf 100")));
        EXPECT_EQ(messages.last(), path + QStringLiteral(" 0"));
        zlb.Close();
        // A closed archive gives no count, unlike an empty one, which gives 0.
        EXPECT_FALSE(zlb.Count().has_value());
        EXPECT_EQ(zlb.errorString(), QStringLiteral("No archive is currently open"));
    }
}

TEST(ZlbArchive, OpenFailuresCarryTheirTexts) {
    const QList<LegacyEntry> one = {{"0.rtf", "text"}};
    struct Case {
        const char* label;
        QByteArray bytes;
        QString error;
    };
    // The single entry makes a 532-byte directory, so a count of 5 would need 2,660 bytes, and
    // 0x7FFFFFFF records don't fit in 32 bits. The 35 zero bytes are one short of a trailer. The
    // cases after the first three carry a valid checksum and so reach the directory checks.
    const Case cases[] = {
        {"wrong CRC", buildArchive(one, {.breakCrc = true}),
         "The archive file appears to be corrupted"},
        {"shorter than a trailer", QByteArray(35, '\0'),
         "The archive file appears to be corrupted"},
        {"empty", QByteArray(), "The archive file appears to be corrupted"},
        {"directory past the end", buildArchive(one, {.directoryOffset = 1 << 20}),
         "Unable to read archive file list"},
        {"negative directory offset", buildArchive(one, {.directoryOffset = -5}),
         "Unable to read archive file list"},
        {"records that do not fit", buildArchive(one, {.count = 5}),
         "Unable to read archive file list"},
        {"huge count", buildArchive(one, {.count = 0x7FFFFFFF}),
         "Unable to read archive file list"},
        {"negative count", buildArchive(one, {.count = -1}), "Unable to read archive file list"},
        {"compressed records that do not fit",
         buildArchive(one, {.compressedDirectory = true, .count = 2}),
         "Unable to read archive file list"},
        {"compressed huge count",
         buildArchive(one, {.compressedDirectory = true, .count = 0x7FFFFFFF}),
         "Unable to read archive file list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TZLBArchive zlb;
        EXPECT_FALSE(zlb.Open(writeArchive(c.bytes)));
        EXPECT_EQ(zlb.errorString(), c.error);
        EXPECT_FALSE(zlb.isOpen());
        EXPECT_FALSE(zlb.ExtractAll(TestEnvironment::freshDir()));
    }
    TZLBArchive zlb;
    EXPECT_FALSE(zlb.Open(QString()));
    EXPECT_FALSE(zlb.Open(TestEnvironment::freshDir() + QStringLiteral("/none.vrl")));
    EXPECT_EQ(zlb.errorString(), QStringLiteral("Archive file not found"));
}

TEST(ZlbArchive, EmptyArchivesAndRepeatedNames) {
    TZLBArchive zlb;
    // With no entries the archive is just the 36-byte trailer, and extracting it succeeds without
    // writing a file.
    ASSERT_TRUE(zlb.Open(writeArchive(buildArchive({}))));
    EXPECT_EQ(zlb.Count(), 0);
    const QString empty = TestEnvironment::freshDir();
    EXPECT_TRUE(zlb.ExtractAll(empty));
    EXPECT_TRUE(filesUnder(empty).isEmpty());
    EXPECT_FALSE(zlb.GetEntry(0).has_value());
    EXPECT_EQ(zlb.errorString(), QStringLiteral("Index out of bounds"));
    EXPECT_FALSE(zlb.GetEntry(-1).has_value());

    // The same object is opened again without Close and must show the new archive. Both entries
    // land on one path, and with no handler set the later one wins.
    ASSERT_TRUE(zlb.Open(
        writeArchive(buildArchive({{"1.rtf", "first version"}, {"1.rtf", "second", true}}))));
    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(zlb.ExtractAll(out));
    EXPECT_EQ(readFile(out + QStringLiteral("/1.rtf")), QByteArray("second"));

    // A replace handler that refuses keeps the first file.
    bool asked = false;
    // replace arrives as false, so a handler that doesn't touch it refuses. The extraction still
    // returns true.
    zlb.OnReplaceFile = [&](const QString&, bool& replace) {
        asked = true;
        EXPECT_FALSE(replace);
    };
    const QString kept = TestEnvironment::freshDir();
    ASSERT_TRUE(zlb.ExtractAll(kept));
    EXPECT_TRUE(asked);
    EXPECT_EQ(readFile(kept + QStringLiteral("/1.rtf")), QByteArray("first version"));
}

TEST(ZlbArchive, StoredNamesAndPathsNeverLeaveTheTarget) {
    // The part of a name before its last separator is dropped in both runs below: "C:\abs\5.rtf"
    // gives "5.rtf". The ".." entry is left out without failing the extraction.
    const QList<LegacyEntry> entries = {
        {"..\\..\\escape.rtf", "a", true, "..\\..\\up"},
        {"C:\\abs\\5.rtf", "b", true, "\\\\server\\share\\"},
        {"..", "c", true},
        {"plain.ini", "d", true, "sub\\\\deeper\\"},
    };
    const QString parent = TestEnvironment::freshDir();
    const QString target = parent + QStringLiteral("/work");
    QDir().mkpath(target);
    TZLBArchive zlb;
    ASSERT_TRUE(zlb.Open(writeArchive(buildArchive(entries))));
    ASSERT_TRUE(zlb.ExtractAll(target));
    EXPECT_EQ(filesUnder(target), (QStringList{"5.rtf", "escape.rtf", "plain.ini"}));

    zlb.ExtractWithPath = true;
    const QString withPaths = parent + QStringLiteral("/paths");
    ASSERT_TRUE(zlb.ExtractAll(withPaths));
    EXPECT_EQ(filesUnder(withPaths),
              (QStringList{"server/share/5.rtf", "sub/deeper/plain.ini", "up/escape.rtf"}));
    EXPECT_EQ(filesUnder(parent).filter(QStringLiteral("..")).size(), 0);
    for (const QString& f : filesUnder(parent))
        EXPECT_TRUE(f.startsWith(QStringLiteral("work/")) ||
                    f.startsWith(QStringLiteral("paths/")) ||
                    f.startsWith(QStringLiteral("old.vrl")))
            << f.toStdString();
}

TEST(ZlbArchive, DamagedEntriesStopTheExtractionWithTheirIndex) {
    const QByteArray text = sampleText(9000);
    const QByteArray compressed = zlibCompress(text);
    QByteArray damaged = compressed;
    // XOR with a non-zero value is sure to change the byte.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    struct Case {
        const char* label;
        LegacyEntry bad;
        bool checkCrc = false;
    };
    // An offset of 1 << 24 lies far past these small files, and a size of 20000 is more than the
    // 9,000 bytes the stream inflates to. The case before the last puts raw text where the record
    // declares a compressed block.
    const Case cases[] = {
        {"offset past the end", {"2.rtf", text, false, {}, {}, 1 << 24}},
        {"negative size", {"2.rtf", text, true, {}, -4}},
        {"stored size past the end", {"2.rtf", text, true, {}, 1 << 20}},
        {"compressed stream damaged", {"2.rtf", text, false, {}, {}, {}, {}, damaged}},
        {"compressed stream shorter than its size", {"2.rtf", text, false, {}, 20000}},
        {"not a zlib stream", {"2.rtf", text, false, {}, {}, {}, {}, text}},
        {"wrong CRC with the check on", {"2.rtf", text, true, {}, {}, {}, 12345u}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TZLBArchive zlb;
        zlb.CheckCRC = c.checkCrc;
        ASSERT_TRUE(zlb.Open(writeArchive(buildArchive({{"1.rtf", "fine", true}, c.bad}))));
        const QString out = TestEnvironment::freshDir();
        EXPECT_FALSE(zlb.ExtractAll(out));
        // The index counts from 0, so 1 is the second entry. The file extracted before it stays,
        // and no part of the bad one is left.
        EXPECT_EQ(zlb.errorString(), QStringLiteral("File (1) is corrupt"));
        EXPECT_EQ(filesUnder(out), QStringList{QStringLiteral("1.rtf")});
    }
    // Without the check a wrong CRC goes unnoticed, as the format's default reader does.
    TZLBArchive zlb;
    // The same wrong checksum as in the last case above, with CheckCRC left at its default.
    ASSERT_TRUE(zlb.Open(writeArchive(buildArchive({{"2.rtf", text, true, {}, {}, {}, 12345u}}))));
    const QString out = TestEnvironment::freshDir();
    EXPECT_TRUE(zlb.ExtractAll(out));
    EXPECT_EQ(readFile(out + QStringLiteral("/2.rtf")), text);
}
