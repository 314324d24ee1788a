/*
 * Checks how document archives are written, extracted, updated and read member by member, by
 * comparing real files on disk before and after. Archives come either from
 * ZipDocument::writeArchive or from buildZip, which calls libzip directly so that a test controls
 * the stored names and leaves the data uncompressed. Results are judged by a sorted listing of the
 * output folder together with the bytes of its files. Damage tests take the bytes of a sound
 * archive, patch a copy at offsets given by the ZIP format, and expect a failure with a message or
 * a refusal. Two tests also run the external unzip tool as an independent judge, so it has to be
 * installed where they run.
 */
#include "document/ZipDocument.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <zip.h>

#include <functional>
#include <thread>
#include <vector>

#include <utime.h>

namespace {

// A failed assertion here returns from this helper alone; the calling test is marked as failed but
// runs on. The file is closed when the function returns, so a time set with utime afterwards is
// not overwritten by a late flush.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The marker text keeps a file that cannot be opened distinct from an empty one, so comparing with
// expected content fails visibly instead of matching empty bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds a ZIP whose members carry exactly the given stored names.
void buildZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& members) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : members) {
        // The buffer has to come from malloc because the last argument of zip_source_buffer hands
        // it to libzip, which releases it with free. At least one byte is requested since
        // malloc(0) may return null.
        auto* copy = static_cast<char*>(malloc(std::max<qsizetype>(data.size(), 1)));
        memcpy(copy, data.constData(), data.size());
        zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
        // A name ending in a slash becomes a directory entry, which takes no data; the source made
        // above stays unused in that case.
        if (name.endsWith('/'))
            ASSERT_GE(zip_dir_add(z, name.constData(), ZIP_FL_ENC_RAW), 0);
        else {
            const zip_int64_t index = zip_file_add(z, name.constData(), src, ZIP_FL_ENC_RAW);
            ASSERT_GE(index, 0) << name.data();
            // Storing without compression keeps the member's text readable in the archive's bytes,
            // which the damage test needs to find and alter one character by searching for it.
            zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        // After a successful zip_file_add the source belongs to the archive and freeing it here
        // would free it twice. A directory entry took no source, so it is still ours and is
        // released together with its buffer.
        if (name.endsWith('/'))
            zip_source_free(src);
    }
    // libzip writes the archive only at this point and reads the member buffers while doing so,
    // which is why they have to outlive the loop.
    ASSERT_EQ(zip_close(z), 0);
}

// One way of damaging an archive's bytes.
struct DamageCase {
    const char* label;
    // Changes the bytes in place. Several cases capture offsets that were found in the undamaged
    // archive, so each must be applied to a fresh copy of those same bytes.
    std::function<void(QByteArray&)> damage;
};

// Lists paths relative to the folder and sorts them, because the iterator promises no order and
// callers compare whole lists. Hidden and system files are included so that a stray file cannot go
// unnoticed; folders themselves are not listed, so an empty one does not show.
QStringList allFilesUnder(const QString& dir) {
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(dir).relativeFilePath(it.next()));
    found.sort();
    return found;
}

struct ProcessResult {
    int exitCode;
    QString output;
};

// Joins the error stream to the normal output, so a failing check can print what the tool
// complained about. The wait is limited to 60 seconds.
ProcessResult run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

} // namespace

TEST(ZipDocument, WritesBareNamesThatUnzipListsAndTests) {
    const QString work = TestEnvironment::freshDir();
    // The last name holds an umlaut and a character outside Latin-1, so the comparison below also
    // covers the encoding of names, in unzip's listing as well as in our own extraction.
    const QStringList names = {QStringLiteral("Nodes.tree"), QStringLiteral("0.rtf"),
                               QStringLiteral("12.matrix"), QStringLiteral("Ünïcode 竜.ini")};
    QStringList files;
    for (const QString& n : names) {
        writeFile(work + u'/' + n, (n + QStringLiteral(" content ")).toUtf8().repeated(50));
        files.append(work + u'/' + n);
    }
    const QString archive = TestEnvironment::freshDir() + QStringLiteral("/doc.~bnl");
    QString error;
    ASSERT_TRUE(ZipDocument::writeArchive(archive, files, &error)) << error.toStdString();

    const ProcessResult test = run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString();
    EXPECT_TRUE(test.output.contains(QStringLiteral("No errors detected")));
    // The option -Z1 prints one member name per line and nothing else. The files were passed with
    // full paths, so a match with the plain names shows that the folder part was dropped.
    const ProcessResult list = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    QStringList listed = list.output.split(u'\n', Qt::SkipEmptyParts);
    // Both lists are sorted, so the order of members in the archive is not part of what is tested.
    listed.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(listed, expected);

    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(archive, out, &error)) << error.toStdString();
    for (const QString& n : names)
        EXPECT_EQ(readFile(out + u'/' + n), readFile(work + u'/' + n)) << n.toStdString();
}

// The second writeArchive meets an archive that already exists and therefore updates it. Of its
// three files, 1.rtf is newer than its member, 2.jpg has no member yet and keep.rtf is older than
// its member.
TEST(ZipDocument, UpdateModeAddsMissingAndReplacesOnlyNewerMembers) {
    const QString work = TestEnvironment::freshDir();
    const QString archive = work + QStringLiteral("/a.~bnl");
    const QString keep = work + QStringLiteral("/keep.rtf");
    const QString stale = work + QStringLiteral("/1.rtf");
    writeFile(keep, "kept member");
    writeFile(stale, "old text");
    ASSERT_TRUE(ZipDocument::writeArchive(archive, {keep, stale}));

    // The file becomes newer than its member; a file older than its member is left alone.
    writeFile(stale, "new text");
    writeFile(keep, "changed but older");
    // The times are set by hand, 2001 for keep.rtf and 2033 for 1.rtf, because ZIP times move in
    // steps of two seconds and files written in the same moment could not be told apart. This has
    // to follow the writes, which would reset the time to now.
    struct utimbuf old = {1000000000, 1000000000};
    utime(QFile::encodeName(keep).constData(), &old);
    struct utimbuf later = {2000000000, 2000000000};
    utime(QFile::encodeName(stale).constData(), &later);
    const QString added = work + QStringLiteral("/2.jpg");
    writeFile(added, "picture");
    ASSERT_TRUE(ZipDocument::writeArchive(archive, {stale, added, keep}));

    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(archive, out));
    EXPECT_EQ(allFilesUnder(out), (QStringList{"1.rtf", "2.jpg", "keep.rtf"}));
    EXPECT_EQ(readFile(out + QStringLiteral("/1.rtf")), QByteArray("new text"));
    EXPECT_EQ(readFile(out + QStringLiteral("/keep.rtf")), QByteArray("kept member"));
}

TEST(ZipDocument, MemberNamesNeverWriteOutsideTheTarget) {
    struct Case {
        QByteArray stored;
        QString landsAs; // empty: skipped
    };
    // Both kinds of slash count as separators and the part after the last one is the name that
    // lands: "C:\Windows\win.ini" gives "win.ini". Where that part is empty, "." or "..", as in
    // "folder/" or "x/..", no file name is left and the member is skipped. The landing names
    // differ from each other, so no case overwrites the file of another.
    const Case cases[] = {
        {"../escape.rtf", "escape.rtf"},
        {"../../etc/passwd", "passwd"},
        {"/abs/path.ini", "path.ini"},
        {"sub/dir/5.rtf", "5.rtf"},
        {"C:\\Windows\\win.ini", "win.ini"},
        {"..\\..\\back.rtf", "back.rtf"},
        {"folder/", ""},
        {"..", ""},
        {"x/..", ""},
        {"sub/.", ""},
    };
    // The target is a subfolder of the folder that is listed at the end, so a member climbing one
    // level up would show beside the archive.
    const QString parent = TestEnvironment::freshDir();
    const QString target = parent + QStringLiteral("/work");
    QDir().mkpath(target);
    const QString archive = parent + QStringLiteral("/hostile.bnl");
    QList<QPair<QByteArray, QByteArray>> members;
    for (const Case& c : cases)
        members.append({c.stored, "data of " + c.stored});
    buildZip(archive, members);

    ZipDocument::ExtractedMembers extracted;
    QString error;
    // Members skipped for their names do not make the extraction fail; they are reported through
    // the extracted record. Damaged data, in contrast, does make it fail.
    EXPECT_TRUE(ZipDocument::extractAll(archive, target, {}, &extracted, &error))
        << error.toStdString();
    QStringList expectedFiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        EXPECT_EQ(ZipDocument::safeMemberName(QString::fromLatin1(c.stored)), c.landsAs);
        if (!c.landsAs.isEmpty()) {
            expectedFiles.append(c.landsAs);
            EXPECT_EQ(readFile(target + u'/' + c.landsAs), "data of " + c.stored);
        }
    }
    expectedFiles.sort();
    EXPECT_EQ(allFilesUnder(target), expectedFiles);
    // Nothing beside the target but the archive itself.
    EXPECT_EQ(
        allFilesUnder(parent), QStringList{QStringLiteral("hostile.bnl")} + [&] {
            // The shared prefix leaves the sorted order as it was, and "hostile.bnl" sorts before
            // "work/", so the joined list matches the listing without being sorted again.
            QStringList l;
            for (const QString& f : expectedFiles)
                l.append(QStringLiteral("work/") + f);
            return l;
        }());
    // The four are "folder/", "..", "x/.." and "sub/.", the cases above with an empty landing
    // name.
    EXPECT_EQ(extracted.skipped.size(), 4);
    // Control characters are no part of a file name.
    EXPECT_EQ(ZipDocument::safeMemberName(QStringLiteral("bad\x01name")), QString());
    EXPECT_EQ(ZipDocument::safeMemberName(QStringLiteral("tab\tname")), QString());
}

TEST(ZipDocument, DamagedArchivesGiveClearErrors) {
    const QString dir = TestEnvironment::freshDir();
    const QString good = dir + QStringLiteral("/good.bnl");
    buildZip(good, {{"Nodes.tree", QByteArray(4000, 'n')}, {"1.rtf", QByteArray(4000, 'r')}});
    const QByteArray bytes = readFile(good);

    struct Case {
        const char* label;
        QByteArray content;
    };
    // The central directory and the end record sit at the end of a ZIP. Half the bytes lose both;
    // taking off 10 bytes leaves 12 of the 22 in the end record, so the directory can no longer be
    // located although the member data is complete.
    const Case cases[] = {
        {"not a ZIP", QByteArray("This is plain text, not an archive at all.")},
        {"empty file", QByteArray()},
        {"cut in half", bytes.left(bytes.size() / 2)},
        {"central directory cut", bytes.left(bytes.size() - 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir + QStringLiteral("/damaged.bnl");
        writeFile(path, c.content);
        const QString out = TestEnvironment::freshDir();
        QString error;
        EXPECT_FALSE(ZipDocument::extractAll(path, out, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    // A damaged member's data: that member is skipped, the others still arrive.
    buildZip(good, {{"Nodes.tree", "tree"}, {"1.rtf", "text page content stored plainly"}});
    QByteArray plain = readFile(good);
    // The search works because buildZip stores data uncompressed. The text occurs in the content
    // of 1.rtf alone.
    const qsizetype at = plain.indexOf("stored plainly");
    ASSERT_GT(at, 0);
    // One changed byte keeps the length and so the offsets of everything behind it, but the data
    // no longer matches its recorded checksum.
    plain[at] = 'X';
    writeFile(good, plain);
    const QString out = TestEnvironment::freshDir();
    QString error;
    // The call reports failure although Nodes.tree was written, so a false result does not mean
    // that the output folder is empty when extracting everything.
    EXPECT_FALSE(ZipDocument::extractAll(good, out, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("1.rtf")));
    EXPECT_EQ(allFilesUnder(out), QStringList{QStringLiteral("Nodes.tree")});
}

TEST(ZipDocument, ThousandsOfMembersExtract) {
    QList<QPair<QByteArray, QByteArray>> members;
    // The count stays below 65,535, so this archive gets by without ZIP64 records; those have
    // their own test further down.
    for (int i = 0; i < 3000; ++i)
        members.append({QByteArray::number(i) + ".rtf", "{\\rtf1 " + QByteArray::number(i) + "}"});
    const QString archive = TestEnvironment::freshDir() + QStringLiteral("/many.bnl");
    buildZip(archive, members);
    const QString out = TestEnvironment::freshDir();
    ZipDocument::ExtractedMembers extracted;
    ASSERT_TRUE(ZipDocument::extractAll(archive, out, {}, &extracted));
    EXPECT_EQ(extracted.written.size(), 3000);
    EXPECT_EQ(readFile(out + QStringLiteral("/2999.rtf")), QByteArray("{\\rtf1 2999}"));
}

// The offset of the central directory entry of `name` in the archive's bytes.
qsizetype centralEntryOf(const QByteArray& archive, const QByteArray& name) {
    // In a central directory entry the name starts 46 bytes after the signature. The length is
    // given explicitly so that the constant holds exactly the four signature bytes.
    const QByteArray signature("PK\x01\x02", 4);
    // The signature could also turn up by chance inside compressed data, so a hit counts only when
    // the name follows at its place. The name is compared as a prefix: "7.rtf" does not match an
    // entry "17.rtf", but would match a longer name beginning with "7.rtf". Without a match the
    // result is -1, which the callers rule out before patching.
    for (qsizetype at = archive.indexOf(signature); at >= 0;
         at = archive.indexOf(signature, at + 1))
        if (archive.mid(at + 46, name.size()) == name)
            return at;
    return -1;
}

TEST(ZipDocument, NamedMembersArriveAsTheFullExtractionWritesThem) {
    const QString dir = TestEnvironment::freshDir();
    const QString stored = dir + QStringLiteral("/stored.bnl");
    // The members cover a plain name, one inside a folder, two that end in the same c.rtf, and a
    // snapshot whose last part looks like a page name. What a request should yield is not spelled
    // out here but taken from a full extraction of the same archive.
    buildZip(stored, {{"a.rtf", "first page"},
                      {"sub/b.rtf", "page in a folder"},
                      {"c.rtf", "older c"},
                      {"x/c.rtf", "later c"},
                      {"Snapshots/d.rtf", "a snapshot, not the page d.rtf"},
                      {"Nodes.tree", QByteArray(5000, 't')}});
    // Deflated members, and an archive comment after the directory.
    const QString work = TestEnvironment::freshDir();
    writeFile(work + QStringLiteral("/a.rtf"), QByteArray("deflated page ").repeated(400));
    writeFile(work + QStringLiteral("/Nodes.tree"), QByteArray("tree\n").repeated(300));
    const QString deflated = dir + QStringLiteral("/deflated.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(
        deflated, {work + QStringLiteral("/a.rtf"), work + QStringLiteral("/Nodes.tree")}));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(deflated).constData(), 0, &code);
    ASSERT_NE(z, nullptr);
    // The 9 is the length of the text without a closing zero. With a comment behind it, the end
    // record no longer occupies the last 22 bytes, so a reader has to search backwards for it.
    ASSERT_EQ(zip_set_archive_comment(z, "a comment", 9), 0);
    ASSERT_EQ(zip_close(z), 0);

    // The last request names two members in an order that is not sorted. The names b.rtf, c.rtf
    // and d.rtf have no member in the deflated archive, so they double as requests for something
    // absent.
    const QStringList wanted[] = {{"a.rtf"}, {"b.rtf"},    {"c.rtf"},
                                  {"d.rtf"}, {"none.rtf"}, {"Nodes.tree", "a.rtf"}};
    for (const QString& archive : {stored, deflated}) {
        const QString whole = TestEnvironment::freshDir();
        ASSERT_TRUE(ZipDocument::extractAll(archive, whole));
        for (const QStringList& names : wanted) {
            SCOPED_TRACE(
                QString(QFileInfo(archive).fileName() + u' ' + names.join(u',')).toStdString());
            const QString out = TestEnvironment::freshDir();
            QString error;
            // Asking for a name the archive lacks is no error: the call succeeds and writes
            // nothing for it.
            EXPECT_TRUE(ZipDocument::extractAll(archive, out, names, nullptr, &error))
                << error.toStdString();
            QStringList expected;
            // The full extraction decides what is expected, so a name counts only if that run
            // produced a file for it.
            for (const QString& name : names)
                if (QFileInfo::exists(whole + u'/' + name))
                    expected.append(name);
            expected.sort();
            EXPECT_EQ(allFilesUnder(out), expected);
            for (const QString& name : expected)
                EXPECT_EQ(readFile(out + u'/' + name), readFile(whole + u'/' + name));
        }
    }
}

TEST(ZipDocument, DamagedNamedMembersGiveClearErrors) {
    const QString dir = TestEnvironment::freshDir();
    const QString work = TestEnvironment::freshDir();
    writeFile(work + QStringLiteral("/1.rtf"), QByteArray("text of the page ").repeated(300));
    const QString good = dir + QStringLiteral("/good.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(good, {work + QStringLiteral("/1.rtf")}));
    const QByteArray bytes = readFile(good);
    // Relative to this offset the format keeps the checksum at 16, the compressed size at 20, the
    // full size at 24 and the position of the local header at 42, the numbers being little-endian.
    const qsizetype entry = centralEntryOf(bytes, "1.rtf");
    ASSERT_GT(entry, 0);

    // The replaced fields keep their length, so no other offset shifts. Byte 40 lies behind the
    // 30-byte local header and the 5-byte name, which is in the data when no extra field precedes
    // it. The bytes f0 ff ff ff claim a size of 4,294,967,280, and 00 00 00 7f a compressed size
    // of 2,130,706,432, far more than the file holds. The local header is said to start at byte 5,
    // where no signature stands. Chopping 30 bytes removes the 22-byte end record and 8 bytes of
    // the directory.
    const DamageCase cases[] = {
        {"compressed data changed", [](QByteArray& b) { b[40] = char(b[40] ^ 0x55); }},
        {"checksum changed", [&](QByteArray& b) { b[entry + 16] = char(b[entry + 16] ^ 1); }},
        {"size claims four gigabytes",
         [&](QByteArray& b) { b.replace(entry + 24, 4, QByteArray("\xf0\xff\xff\xff", 4)); }},
        {"member runs past the end",
         [&](QByteArray& b) { b.replace(entry + 20, 4, QByteArray("\x00\x00\x00\x7f", 4)); }},
        {"local header moved",
         [&](QByteArray& b) { b.replace(entry + 42, 4, QByteArray("\x05\x00\x00\x00", 4)); }},
        {"central directory cut", [](QByteArray& b) { b.chop(30); }},
        {"not a ZIP", [](QByteArray& b) { b = "plain text"; }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray damaged = bytes;
        c.damage(damaged);
        const QString path = dir + QStringLiteral("/damaged.bnl");
        writeFile(path, damaged);
        const QString out = TestEnvironment::freshDir();
        QString error;
        EXPECT_FALSE(
            ZipDocument::extractAll(path, out, {QStringLiteral("1.rtf")}, nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
        // A failed request for a named member must leave no partial file behind.
        EXPECT_EQ(allFilesUnder(out), QStringList());
    }
}

TEST(ZipDocument, ReplacingTheTargetIsOneRename) {
    const QString dir = TestEnvironment::freshDir();
    const QString target = dir + QStringLiteral("/story.bnl");
    const QString temp = dir + QStringLiteral("/story.~bnl");
    writeFile(target, "old document");
    writeFile(temp, "new document");
    // The two files get different permissions on purpose. A plain rename would carry over those of
    // the temporary, which others may read, and the check below would then fail: the replaced
    // document has to stay as private as it was.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QString error;
    ASSERT_TRUE(ZipDocument::replaceTarget(temp, target, &error)) << error.toStdString();
    EXPECT_EQ(readFile(target), QByteArray("new document"));
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_EQ(QFile::permissions(target) & (QFile::ReadOther | QFile::ReadGroup), 0);

    // A failed replacement leaves the target as it was.
    error.clear();
    EXPECT_FALSE(ZipDocument::replaceTarget(dir + QStringLiteral("/none.~bnl"), target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("new document"));
}

TEST(ZipDocument, AWriteIntoAnUnusableArchiveFails) {
    const QString dir = TestEnvironment::freshDir();
    const QString file = dir + QStringLiteral("/1.rtf");
    writeFile(file, "text");
    // The file exists, so the writer has to treat it as an archive to update and fails because it
    // is none. The other two cases fail for a missing folder and for an input file that was never
    // written.
    const QString junk = dir + QStringLiteral("/junk.~bnl");
    writeFile(junk, "not a zip archive at all");
    EXPECT_FALSE(ZipDocument::writeArchive(junk, {file}));
    EXPECT_FALSE(ZipDocument::writeArchive(dir + QStringLiteral("/no/dir/x.~bnl"), {file}));
    QString error;
    EXPECT_FALSE(ZipDocument::writeArchive(dir + QStringLiteral("/y.~bnl"),
                                           {dir + QStringLiteral("/gone.rtf")}, &error));
    EXPECT_FALSE(error.isEmpty());
    // A write that fails on a missing input leaves no archive under the target name, not even an
    // empty or partial one.
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/y.~bnl")));
}

#include "document/ZipCentralDirectory.h"

// Past 65,535 members the end record points to a ZIP64 one; named members are still read from
// the central directory itself (not through libzip), and a damaged ZIP64 record is left to it.
TEST(ZipDocument, NamedMembersOfAZip64ArchiveAreReadFromItsDirectory) {
    QList<QPair<QByteArray, QByteArray>> members;
    // The ordinary end record counts members in 16 bits, up to 65,535. These 65,600 exceed that,
    // which forces libzip to write the ZIP64 records.
    for (int i = 0; i < 65600; ++i)
        members.append({QByteArray::number(i) + ".rtf", "page " + QByteArray::number(i)});
    const QString dir = TestEnvironment::freshDir();
    const QString archive = dir + QStringLiteral("/big.bnl");
    buildZip(archive, members);
    const QByteArray bytes = readFile(archive);
    // These records stand behind the member data and the directory, first the ZIP64 end record and
    // then its locator, so they are searched from the end.
    const qsizetype zip64End = bytes.lastIndexOf(QByteArray("PK\x06\x06", 4));
    const qsizetype locator = bytes.lastIndexOf(QByteArray("PK\x06\x07", 4));
    ASSERT_GT(zip64End, 0);
    ASSERT_GT(locator, zip64End);

    const QString out = TestEnvironment::freshDir();
    bool ok = false;
    QString error;
    // Two results come back: the returned value tells whether this reader dealt with the archive
    // itself, and ok whether the extraction succeeded. The absent none.rtf spoils neither.
    ASSERT_EQ(ZipCentralDirectory::extractNamed(archive, out, {"65599.rtf", "7.rtf", "none.rtf"},
                                                ok, error),
              ZipCentralDirectory::Extraction::Done);
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(allFilesUnder(out), QStringList({"65599.rtf", "7.rtf"}));
    EXPECT_EQ(readFile(out + QStringLiteral("/65599.rtf")), QByteArray("page 65599"));

    // The locator keeps the position of the ZIP64 end record at offset 8, which is set to
    // 16,777,215. Changing the fourth signature byte from 6 to 7 makes the record look like a
    // locator. The record keeps the directory's size at offset 40, which is set to 2,147,483,647.
    // These patches keep the length, so the offsets captured above stay right.
    const DamageCase cases[] = {
        {"locator points past the record",
         [&](QByteArray& b) {
             b.replace(locator + 8, 8, QByteArray("\xff\xff\xff\x00\0\0\0\0", 8));
         }},
        {"record signature changed", [&](QByteArray& b) { b[zip64End + 3] = 7; }},
        {"directory size too large",
         [&](QByteArray& b) {
             b.replace(zip64End + 40, 8, QByteArray("\xff\xff\xff\x7f\0\0\0\0", 8));
         }},
        {"locator missing", [&](QByteArray& b) { b[locator] = 'X'; }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray damaged = bytes;
        c.damage(damaged);
        const QString path = dir + QStringLiteral("/damaged.bnl");
        writeFile(path, damaged);
        const QString target = TestEnvironment::freshDir();
        bool damagedOk = true;
        QString damagedError;
        // NotHandled means that the caller may still turn to libzip, so nothing may have been
        // written to the folder by then.
        EXPECT_EQ(
            ZipCentralDirectory::extractNamed(path, target, {"7.rtf"}, damagedOk, damagedError),
            ZipCentralDirectory::Extraction::NotHandled);
        EXPECT_EQ(allFilesUnder(target), QStringList());
    }
}

// An archive read member by member into memory gives what the extraction writes, from several
// threads at once, and names a damaged member instead of giving its bytes.
TEST(ZipDocument, AnArchiveReadIntoMemoryGivesWhatTheExtractionWrites) {
    const QString dir = TestEnvironment::freshDir();
    const QString work = TestEnvironment::freshDir();
    QStringList files;
    for (int i = 0; i < 200; ++i) {
        files.append(work + QStringLiteral("/%1.rtf").arg(i));
        // The repeat count runs from 1 to 50, which varies the sizes: page 17 holds "17" 18 times.
        writeFile(files.last(), "{\\rtf1 page " + QByteArray::number(i).repeated(i % 50 + 1) + "}");
    }
    QDir().mkpath(work + QStringLiteral("/Snapshots"));
    files.append(work + QStringLiteral("/Snapshots/3-1.rtf"));
    writeFile(files.last(), "a snapshot");
    const QString archive = dir + QStringLiteral("/doc.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(archive, files));
    const QString whole = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(archive, whole));

    ZipCentralDirectory::Archive reader;
    ASSERT_TRUE(reader.open(archive));
    // The directory's names are sorted before comparing, and from here on the index in this list
    // ties together the name, the bytes and the result of a read.
    QStringList names = reader.names();
    names.sort();
    EXPECT_EQ(names, allFilesUnder(whole));
    // Both lists have their full size before a thread starts, so none of them grows while shared.
    // A QList<bool> keeps a separate bool for each element, unlike std::vector<bool>, whose packed
    // bits would make neighbouring writes collide.
    QList<QByteArray> read(names.size());
    QList<bool> ok(names.size());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t takes the members t, t + 4, t + 8 and so on, so no two threads write the
            // same slot, while all of them share the one reader.
            for (qsizetype i = t; i < names.size(); i += 4)
                ok[i] = reader.read(names.at(i), &read[i]);
        });
    // The results may be looked at only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(ok.at(i)) << names.at(i).toStdString();
        EXPECT_EQ(read.at(i), readFile(whole + u'/' + names.at(i))) << names.at(i).toStdString();
    }
    QByteArray data;
    QString error;
    EXPECT_EQ(reader.size(QStringLiteral("17.rtf")),
              readFile(whole + QStringLiteral("/17.rtf")).size());
    EXPECT_EQ(reader.size(QStringLiteral("none.rtf")), -1);
    // Unlike extracting by name, reading an absent member into memory is a failure, and the
    // message names the member.
    EXPECT_FALSE(reader.read(QStringLiteral("none.rtf"), &data, &error));
    EXPECT_TRUE(error.contains(QLatin1String("none.rtf")));

    QByteArray damaged = readFile(archive);
    const qsizetype entry = centralEntryOf(damaged, "7.rtf");
    ASSERT_GT(entry, 0);
    damaged[entry + 16] = char(damaged[entry + 16] ^ 1); // its checksum
    const QString damagedPath = dir + QStringLiteral("/damaged.bnl");
    writeFile(damagedPath, damaged);
    ZipCentralDirectory::Archive damagedReader;
    // Opening succeeds because the structure of the directory is intact; the wrong checksum comes
    // to light only when that member is read.
    ASSERT_TRUE(damagedReader.open(damagedPath));
    EXPECT_TRUE(damagedReader.read(QStringLiteral("8.rtf"), &data));
    // The buffer still holds the bytes of 8.rtf, so it is emptied first. Otherwise the check below
    // could not show that the failed read delivered nothing.
    data.clear();
    EXPECT_FALSE(damagedReader.read(QStringLiteral("7.rtf"), &data, &error));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("7.rtf"))) << error.toStdString();
    writeFile(damagedPath, "no archive");
    // A failed open on a reader already in use also drops the directory it held, so names from the
    // earlier archive are no longer found.
    EXPECT_FALSE(damagedReader.open(damagedPath));
    EXPECT_FALSE(damagedReader.contains(QStringLiteral("8.rtf")));
}

namespace {

// The member's data as stored (compressed), and its modification time.
// Writing into an old temporary that is kept (update mode) takes the pages left packed in the
// source document and the pages of outside files too, as a new archive does.
TEST(ZipDocument, UpdateModeTakesThePagesLeftPackedAndThoseFromOutsideFiles) {
    const QString work = TestEnvironment::freshDir();
    const QString document = work + QStringLiteral("/doc.bnl");
    buildZip(document, {{"5.rtf", "packed page"}, {"tree.dat", "old tree"}});
    const QString archive = work + QStringLiteral("/doc.~bnl");
    const QString tree = work + QStringLiteral("/tree.dat");
    writeFile(tree, "new tree");
    // This first write creates the temporary with tree.dat alone; the next write to the same path
    // is then an update of an existing archive.
    ASSERT_TRUE(ZipDocument::writeArchive(archive, {tree}));
    const QString outside = work + QStringLiteral("/chapter.rtf");
    writeFile(outside, "imported page");

    // The fields are, in order, the document to copy from, the file stamps, the members to take
    // over from it as packed, and pairs of a member name and the outside file that supplies it. So
    // chapter.rtf enters the archive under the name 6.rtf.
    const ZipDocument::Source source{
        document, {}, {QStringLiteral("5.rtf")}, {{QStringLiteral("6.rtf"), outside}}};
    QString error;
    ASSERT_TRUE(ZipDocument::writeArchive(archive, {tree}, source, nullptr, {}, &error))
        << error.toStdString();
    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(archive, out));
    EXPECT_EQ(allFilesUnder(out), (QStringList{"5.rtf", "6.rtf", "tree.dat"}));
    EXPECT_EQ(readFile(out + QStringLiteral("/5.rtf")), QByteArray("packed page"));
    EXPECT_EQ(readFile(out + QStringLiteral("/6.rtf")), QByteArray("imported page"));

    // A page said to be packed that the source lacks fails the write instead of going missing.
    const ZipDocument::Source lacking{document, {}, {QStringLiteral("9.rtf")}, {}};
    EXPECT_FALSE(ZipDocument::writeArchive(archive, {tree}, lacking, nullptr, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("9.rtf"))) << error.toStdString();
}

// Returns the bytes as they lie in the archive, without unpacking them, so two archives can be
// compared for a true copy. Failures come back as marker texts in angle brackets. The time is
// written only when the member was found, which is why callers set it to 0 beforehand.
QByteArray storedData(const QString& archive, const char* name, time_t* modified = nullptr) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
    if (!z)
        return "<no archive>";
    QByteArray data;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const zip_int64_t index = zip_name_locate(z, name, 0);
    if (index >= 0 && zip_stat_index(z, zip_uint64_t(index), 0, &stat) == 0) {
        data.resize(qsizetype(stat.comp_size));
        // With ZIP_FL_COMPRESSED libzip hands out the packed bytes, so the number to read is the
        // compressed size and not the full one.
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(index), ZIP_FL_COMPRESSED);
        if (f && zip_fread(f, data.data(), zip_uint64_t(data.size())) != data.size())
            data = "<short>";
        if (f)
            zip_fclose(f);
        if (modified)
            *modified = stat.mtime;
    } else {
        data = "<missing>";
    }
    // Discarding closes the archive without writing anything back to it.
    zip_discard(z);
    return data;
}

} // namespace

// A save from a document file copies the stored data of the members whose files are unchanged and
// compresses only the changed ones; a member whose stored data is damaged is compressed from its
// file instead, and every member reads back as its file.
TEST(ZipDocument, UnchangedMembersAreCopiedAsStoredAndDamagedOnesCompressedAgain) {
    const QString work = TestEnvironment::freshDir() + u'/';
    QStringList files;
    for (int i = 0; i < 100; ++i) {
        files.append(work + QStringLiteral("%1.rtf").arg(i));
        writeFile(files.last(), "{\\rtf1 page " + QByteArray::number(i).repeated(200) + "}");
    }
    QDir().mkpath(work + QStringLiteral("Snapshots"));
    files.append(work + QStringLiteral("Snapshots/3-1.rtf"));
    writeFile(files.last(), QByteArray("a snapshot ").repeated(50));
    const QString dir = TestEnvironment::freshDir() + u'/';
    const QString source = dir + QStringLiteral("source.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(source, files));
    // The source's members carry an old time: a copied member keeps it.
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(source).constData(), 0, &code);
    ASSERT_NE(z, nullptr);
    // The old time serves as a mark: a member that still carries it in the saved archive was
    // copied, one packed from its file was not. It is an even number of seconds, which the
    // two-second steps of ZIP times can hold exactly.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        zip_file_set_mtime(z, zip_uint64_t(i), 946684800, 0); // 1 January 2000
    ASSERT_EQ(zip_close(z), 0);

    writeFile(work + QStringLiteral("5.rtf"), "{\\rtf1 page five, changed}");
    writeFile(work + QStringLiteral("6.rtf"),
              "{\\rtf1 page six, changed in its size}" + QByteArray(2000, 'x'));
    QByteArray damaged = readFile(source);
    const QByteArray original = storedData(source, "7.rtf");
    // The packed bytes of 7.rtf are found by searching the whole archive for them, which spares
    // working out the length of its local header.
    const qsizetype data = damaged.indexOf(original);
    ASSERT_GT(data, 0);
    // A byte in the middle of the packed data changes while the directory stays as it was, so the
    // damage can be noticed only by checking the data itself.
    damaged[data + original.size() / 2] = char(damaged[data + original.size() / 2] ^ 0x21);
    const QString damagedSource = dir + QStringLiteral("damaged.bnl");
    writeFile(damagedSource, damaged);

    for (const QString& from : {source, damagedSource}) {
        SCOPED_TRACE(QFileInfo(from).fileName().toStdString());
        const QString target = dir + QStringLiteral("saved.bnl");
        // Without removing the result of the first round, the second would update that archive
        // instead of writing a new one.
        QFile::remove(target);
        QString error;
        ASSERT_TRUE(ZipDocument::writeArchive(target, files, from, {}, &error))
            << error.toStdString();
        const QString out = TestEnvironment::freshDir();
        ASSERT_TRUE(ZipDocument::extractAll(target, out, &error)) << error.toStdString();
        // The function memberNameFor gives the name a file has inside the archive, so the snapshot
        // is looked up in its Snapshots folder and not by its bare name.
        for (const QString& file : std::as_const(files))
            EXPECT_EQ(readFile(out + u'/' + ZipDocument::memberNameFor(file)), readFile(file))
                << file.toStdString();
        EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), target}).exitCode, 0);
        QList<const char*> copied{"0.rtf", "99.rtf", "Snapshots/3-1.rtf"};
        // The page 7.rtf belongs to the copied members when the source is sound and to the
        // compressed ones when its data there is damaged.
        QList<const char*> compressed{"5.rtf", "6.rtf"};
        (from == source ? copied : compressed).append("7.rtf");
        for (const char* name : std::as_const(copied)) {
            time_t modified = 0;
            // Equal bytes alone would not prove a copy, since packing the same content again may
            // give the same result. The kept time settles it.
            EXPECT_EQ(storedData(target, name, &modified), storedData(from, name)) << name;
            EXPECT_EQ(modified, 946684800) << name << " is copied as stored";
        }
        for (const char* name : std::as_const(compressed)) {
            time_t modified = 0;
            // Called for the time only; the returned bytes are not needed.
            storedData(target, name, &modified);
            EXPECT_NE(modified, 946684800) << name << " is compressed from its file";
        }
    }
}

// A save gives the stamps of the files it packed, so the next save can copy their members
// without reading them; a file changed in the last moments gets none, since a write within the
// same step of the file system's clock would leave its stamp as it is. A file whose stamp
// stands is copied without a look at its content, one changed since is packed again.
TEST(ZipDocument, StampsProveOnlyWhatTheClockCanTell) {
    const QString work = TestEnvironment::freshDir() + u'/';
    const QString settled = work + QStringLiteral("1.rtf");
    const QString fresh = work + QStringLiteral("2.rtf");
    writeFile(settled, "{\\rtf1 written long ago}");
    writeFile(fresh, "{\\rtf1 written just now}");
    struct utimbuf old = {1000000000, 1000000000};
    // Only 1.rtf is moved back to 2001. The other file keeps the moment of its writing, just
    // before the save, and so is too recent to get a stamp.
    utime(QFile::encodeName(settled).constData(), &old);
    const QString dir = TestEnvironment::freshDir() + u'/';
    const QString first = dir + QStringLiteral("first.bnl");
    ZipDocument::FileStamps stamps;
    QString error;
    ASSERT_TRUE(ZipDocument::writeArchive(first, {settled, fresh}, ZipDocument::Source{}, &stamps,
                                          {}, &error))
        << error.toStdString();
    EXPECT_EQ(stamps.keys(), QStringList{QStringLiteral("1.rtf")});
    EXPECT_EQ(stamps.value(QStringLiteral("1.rtf")), ZipDocument::stampOf(settled));

    // The stamp stands for the member: what the source holds is taken as it is (here a source
    // whose member says otherwise, to show that the file is not read).
    const QString other = dir + QStringLiteral("other.bnl");
    const QString otherWork = TestEnvironment::freshDir() + u'/';
    writeFile(otherWork + QStringLiteral("1.rtf"), "{\\rtf1 other one's text}");
    // Both texts are 24 bytes long, so a comparison of sizes could not reveal that the file and
    // the member differ.
    ASSERT_EQ(QFileInfo(otherWork + QStringLiteral("1.rtf")).size(), QFileInfo(settled).size());
    ASSERT_TRUE(ZipDocument::writeArchive(other, {otherWork + QStringLiteral("1.rtf")}));
    const QString second = dir + QStringLiteral("second.bnl");
    // For 1.rtf the stamp still matches, so its member comes from the other archive. The file
    // 2.rtf has neither a stamp nor a member there and has to be packed from disk.
    ASSERT_TRUE(ZipDocument::writeArchive(second, {settled, fresh}, {other, stamps, {}, {}},
                                          nullptr, {}, &error));
    // The member equals the one in the other archive although the file on disk says something
    // else, which is possible only if the stamp was trusted and the content not compared.
    EXPECT_EQ(storedData(second, "1.rtf"), storedData(other, "1.rtf"));
    // Once the file changes, its stamp no longer stands.
    writeFile(settled, "{\\rtf1 written once again}");
    const QString third = dir + QStringLiteral("third.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(third, {settled, fresh}, {other, stamps, {}, {}}, nullptr,
                                          {}, &error));
    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(third, out));
    EXPECT_EQ(readFile(out + QStringLiteral("/1.rtf")), readFile(settled));
}
