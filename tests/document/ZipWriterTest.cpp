/*
 * Writes archives with ZipWriter and reads them back with several readers that do not depend on
 * it, so a mistake shared by the program's own writer and reader would still show. An archive
 * takes one path: Writer::open, then ZipWriter::pack and add for each member, then finish, and it
 * is read after that. The helpers report what Python and libzip make of the result. The last test
 * stops halfway through that path and looks at the folder instead.
 */
#include "document/ZipWriter.h"
#include "document/ZipCentralDirectory.h"
#include "document/ZipDocument.h"

#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

struct Content {
    const char* label;
    QByteArray name;
    QByteArray bytes;
};

// The seed is fixed, so the bytes are the same on every run. Random bytes do not shrink under
// deflate, which is what makes this content fit for the stored case.
QByteArray noise(int bytes) {
    QRandomGenerator random(7);
    // The buffer can start uninitialized because the loop below assigns every byte, each from 0 to
    // 255.
    QByteArray out(bytes, Qt::Uninitialized);
    for (char& c : out)
        c = char(random.bounded(256));
    return out;
}

// What Python's zipfile reads of the archive: "name\tsize\tcrc-ok" lines, or its error.
QString pythonListing(const QString& archive) {
    QProcess p;
    // The first line printed is "ok" or "bad" and the member count, such as "ok 5"; testzip reads
    // every member and checks its CRC. Up to three lines follow with a member's name, its length
    // and its year.
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zipfile\n"
                            "z = zipfile.ZipFile(sys.argv[1])\n"
                            "bad = z.testzip()\n"
                            "print('bad' if bad else 'ok', len(z.infolist()))\n"
                            "for i in z.infolist()[:3]:\n"
                            "    print(i.filename, len(z.read(i)), i.date_time[0])\n"),
             archive});
    // Two minutes, as testzip has to read through the archive of 65,600 members as well.
    p.waitForFinished(120000);
    // Errors follow the normal output, so a Python traceback ends up in the text and the callers'
    // startsWith check fails.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Returns -1 when libzip refuses the archive, a value that no real count can equal. ZIP_CHECKCONS
// makes zip_open compare the central directory with the members' own headers.
int libzipCount(const QString& archive) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z)
        return -1;
    const int count = int(zip_get_num_entries(z, 0));
    // Closes the archive without writing anything to it.
    zip_discard(z);
    return count;
}

} // namespace

// Every kind of member the writer makes reads back the same through unzip, Python's zipfile,
// libzip (with its consistency checks) and the program's own extraction.
TEST(ZipWriter, WrittenArchivesReadTheSameEverywhere) {
    // The row count and order matter further down: the Python check expects "ok 5" and the last
    // comparison takes row 1. The snapshot's name holds a folder, so extraction has to create
    // "Snapshots" too.
    const Content contents[] = {
        {"empty", "0.ini", ""},
        {"text that deflates", "1.rtf", QByteArray("{\\rtf1 the lantern } ").repeated(300)},
        {"noise that is stored", "2.jpg", noise(5000)},
        {"a UTF-8 name", QStringLiteral("Ünïcode 竜.ini").toUtf8(), "[Node]\r\nTitle=x\r\n"},
        {"a snapshot", "Snapshots/3-20270104.rtf", "{\\rtf1 old}"},
    };
    const QString dir = TestEnvironment::freshDir() + u'/';
    const QString archive = dir + QStringLiteral("doc.bnl");
    const std::time_t when = 1767225600; // 1 January 2026, noon in no zone in particular
    {
        ZipWriter::Writer writer(archive);
        QString error;
        ASSERT_TRUE(writer.open(&error)) << error.toStdString();
        for (const Content& c : contents)
            ASSERT_TRUE(writer.add(ZipWriter::pack(c.name, c.bytes, when), &error)) << c.label;
        ASSERT_TRUE(writer.finish(&error)) << error.toStdString();
    }
    // Hidden files are listed as well, so a leftover working file would show even under a dotted
    // name.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.bnl"})
        << "the private name is gone";
    EXPECT_TRUE(unzipTestPasses(archive));
    EXPECT_EQ(libzipCount(archive), int(std::size(contents)));
    EXPECT_TRUE(pythonListing(archive).startsWith(QStringLiteral("ok 5\n")))
        << pythonListing(archive).toStdString();

    const QString out = TestEnvironment::freshDir() + u'/';
    QString error;
    ASSERT_TRUE(ZipDocument::extractAll(archive, out, &error)) << error.toStdString();
    // Stays open past the loop, because the copy further down takes its packed members from it.
    ZipCentralDirectory::Archive read;
    ASSERT_TRUE(read.open(archive));
    for (const Content& c : contents) {
        SCOPED_TRACE(c.label);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(fileBytes(out + name), c.bytes);
        QByteArray data;
        EXPECT_TRUE(read.read(name, &data));
        EXPECT_EQ(data, c.bytes);
        // The extracted file carries the member's time (two-second steps).
        EXPECT_LE(std::abs(QFileInfo(out + name).lastModified().toSecsSinceEpoch() - when), 2);
    }
    // Stored data taken from one archive into another reads as it did.
    const QString copy = dir + QStringLiteral("copy.bnl");
    ZipWriter::Writer writer(copy);
    ASSERT_TRUE(writer.open(&error));
    for (const Content& c : contents) {
        ZipWriter::PackedMember member;
        ASSERT_TRUE(read.readStored(QString::fromUtf8(c.name), &member, &error)) << c.label;
        // Keeps only what follows the last slash: "Snapshots/3-20270104.rtf" becomes
        // "copied-3-20270104.rtf". Without a slash lastIndexOf gives -1, so mid(0) keeps the whole
        // name and "1.rtf" becomes "copied-1.rtf".
        member.name = "copied-" + c.name.mid(c.name.lastIndexOf('/') + 1);
        ASSERT_TRUE(writer.add(member, &error));
    }
    ASSERT_TRUE(writer.finish(&error));
    EXPECT_TRUE(unzipTestPasses(copy));
    ZipCentralDirectory::Archive copied;
    ASSERT_TRUE(copied.open(copy));
    QByteArray data;
    EXPECT_TRUE(copied.read(QStringLiteral("copied-1.rtf"), &data));
    // Row 1 is the text that deflates, so this shows that compressed data survives the move to
    // another archive under a new name.
    EXPECT_EQ(data, contents[1].bytes);
}

// Past 65,535 members the writer adds the ZIP64 end records, which every reader follows.
TEST(ZipWriter, PastSixtyFiveThousandMembersTheArchiveIsZip64) {
    const QString archive = TestEnvironment::freshDir() + QStringLiteral("/big.bnl");
    // Just past what a 16-bit count can hold: cut to 16 bits, 65600 would read as 64, which the
    // count checks below would notice.
    constexpr int kMembers = 65600;
    ZipWriter::Writer writer(archive);
    QString error;
    ASSERT_TRUE(writer.open(&error));
    for (int i = 0; i < kMembers; ++i)
        ASSERT_TRUE(writer.add(
            ZipWriter::pack(QByteArray::number(i) + ".rtf", "page " + QByteArray::number(i), 0),
            &error));
    ASSERT_TRUE(writer.finish(&error)) << error.toStdString();
    const QByteArray bytes = fileBytes(archive);
    // These four bytes are the signature of the ZIP64 end of central directory record. The search
    // runs from the end, where that record lies, and gives -1 if it is absent.
    EXPECT_GT(bytes.lastIndexOf(QByteArray("PK\x06\x06", 4)), 0);
    EXPECT_EQ(libzipCount(archive), kMembers);
    EXPECT_TRUE(pythonListing(archive).startsWith(QStringLiteral("ok %1\n").arg(kMembers)));
    ZipCentralDirectory::Archive read;
    ASSERT_TRUE(read.open(archive));
    QByteArray data;
    // The last member, number kMembers - 1, lies beyond the 65,535th entry, so a reader that
    // stopped at the old limit would not find it.
    ASSERT_TRUE(read.read(QStringLiteral("65599.rtf"), &data));
    EXPECT_EQ(data, QByteArray("page 65599"));
}

// A writer that does not finish, or whose file cannot be made, leaves nothing behind.
TEST(ZipWriter, AnUnfinishedArchiveLeavesNothing) {
    const QString dir = TestEnvironment::freshDir() + u'/';
    {
        // The inner block destroys the writer without a call to finish, which is the case under
        // test.
        ZipWriter::Writer writer(dir + QStringLiteral("doc.~bnl"));
        ASSERT_TRUE(writer.open(nullptr));
        ASSERT_TRUE(writer.add(ZipWriter::pack("0.rtf", "words", 0), nullptr));
        // One file exists while the writer is at work, so the empty listing after the block means
        // that it was removed, not that it was never made.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The parent folders do not exist, so open has to fail with a message, and add on the unopened
    // writer has to return false.
    ZipWriter::Writer nowhere(dir + QStringLiteral("no/such/folder/doc.~bnl"));
    QString error;
    EXPECT_FALSE(nowhere.open(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(nowhere.add(ZipWriter::pack("0.rtf", "words", 0), nullptr));
}
