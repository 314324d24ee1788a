// Hostile and damaged documents, and save paths that used to lose pages.
#include "document/MatrixFile.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"
#include "document/ZlbArchive.h"
#include "formats/RtfFile.h"
#include "platform/TextEncoding.h"

#include "ChildProcess.h"
#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QByteArray le32(quint32 v) {
    // putLe32 overwrites bytes that are already there, so the four bytes have to exist first. The
    // value 26 becomes 1A 00 00 00.
    QByteArray out(4, '\0');
    putLe32(out, 0, v);
    return out;
}

// A tree file whose node data nests `depth` single-child levels, written without the program.
QByteArray chainTreeStream(int depth) {
    QByteArray records = le32(1);
    // Each level adds seven 32-bit fields, a length byte and one letter, 30 bytes in all, after
    // the leading count of 4 bytes. A chain of 65,000 levels takes 1,950,004 bytes.
    records.reserve(depth * 30 + 4);
    for (int level = 0; level < depth; ++level) {
        // The last field is the number of children: 1 on every level but the deepest, which has 0.
        // With a depth of 2, level 0 writes 1 and level 1 writes 0.
        records += le32(26) + le32(0) + le32(0) + le32(quint32(level)) + le32(0xFFFFFFFF) +
                   le32(0) + le32(level + 1 < depth ? 1 : 0);
        records += '\x01';
        records += 'n';
    }
    // The byte before each name is its length: 0x0B for the 11 letters of THETreeView, 0x09 for
    // tvBrowser and the first 0x0A for Items.Data. A changed name needs a changed length byte.
    QByteArray body = QByteArray("TPF0") + '\x0B' + QByteArray("THETreeView") + '\x09' +
                      QByteArray("tvBrowser") + '\x0A' + QByteArray("Items.Data") + '\x0A' +
                      le32(quint32(records.size())) + records + '\x00' + '\x00';
    // The explicit lengths keep zero bytes that would otherwise end the literal: the third byte of
    // the first piece, and the terminator of "BROWSER", which makes it 8 bytes.
    return QByteArray("\xFF\x0A\x00", 3) + QByteArray("BROWSER", 8) + QByteArray("\x30\x10", 2) +
           le32(quint32(body.size())) + body;
}

// What the directory claims about one entry: its unpacked size and where its stream starts in the
// data. Neither is checked against the data here, so a test can claim too many bytes or point two
// entries at one stream.
struct LegacyEntry {
    const char* name;
    quint32 size;
    quint32 offset;
};

// A legacy archive over `data` whose directory lists the given entries, written by hand.
QByteArray legacyWithEntries(const QByteArray& data, const QList<LegacyEntry>& entries) {
    QByteArray directory;
    for (const LegacyEntry& entry : entries)
        directory += legacyRecord(entry.name, entry.size, entry.offset, 0);
    // The trailer gets a correct checksum and count, so a reader's refusal comes from the entries
    // and not from a broken frame.
    return legacyWithDirectory(data, directory, int(entries.size()));
}

// A legacy archive whose compressed directory holds `records` and then `emptyRecords` records of
// zeros, deflated piece by piece so the test never holds the whole directory; `padding` bytes
// follow the directory's stream. `body` holds the entries' data.
QByteArray legacyWithLargeDirectory(const QByteArray& body, const QByteArray& records,
                                    qint64 emptyRecords, qsizetype padding = 0) {
    // The zeroed structure leaves the allocator pointers null, which tells zlib to use its own;
    // deflateInit needs them set beforehand.
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray directory;
    const QByteArray zeros(532 * 2048, '\0');
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // Runs deflate until it leaves room in the buffer. A full buffer means more output may be
    // waiting, so stopping after one call could lose part of the stream. The const_cast is only
    // for zlib's signature, as deflate does not write to its input.
    const auto feed = [&](const QByteArray& piece, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        stream.avail_in = uInt(piece.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            directory.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    feed(records, Z_NO_FLUSH);
    // Feeds whole records, up to 2048 at a time. For 200,000 records that is 97 full pieces and a
    // last one of 1344; `left` then drops below zero and ends the loop.
    for (qint64 left = emptyRecords; left > 0; left -= 2048)
        feed(zeros.left(532 * qsizetype(std::min<qint64>(left, 2048))), Z_NO_FLUSH);
    // The empty piece with Z_FINISH flushes what deflate still holds and writes the end of the
    // stream. Without it the directory would be cut off.
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    QByteArray file = body + directory + QByteArray(padding, '\0');
    QByteArray trailer(36, '\0');
    // The checksum covers the body, the directory and the padding, so it is taken after all three
    // are joined. The count expects `records` to be a whole number of 532-byte records.
    putLe32(trailer, 0, crcOf(file));
    putLe32(trailer, 4, quint32(records.size() / 532 + emptyRecords));
    putLe32(trailer, 16, quint32(body.size()));
    trailer[20] = 1;
    return file + trailer;
}

// The folders in the temporary folder whose names start with "varnel".
QStringList varnelTempFolders() {
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("varnel*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// An open document of three nodes with text pages, saved to `path` and opened from it.
void openThreeNodeDocument(OpenDocumentFixture& d, const QString& path) {
    // The root with id 0 is there from the fixture. Saving and reopening makes the pages come from
    // the document file, so the tests start with the same pages in the workspace and in the
    // archive. A failed assertion leaves only this helper, not the calling test.
    DocumentSession& s = d.session;
    QStandardItem* root = s.tree().findById(0);
    s.tree().addNode(root, QStringLiteral("one"), 1);
    s.tree().addNode(root, QStringLiteral("two"), 2);
    for (int id : {0, 1, 2})
        putFile(s.nodeFilePath(id, QStringLiteral(".rtf")),
                QStringLiteral("{\\rtf1 page %1}").arg(id).toLatin1());
    putFile(s.nodeFilePath(2, QStringLiteral(".matrix")), "a|b\r\n");
    ASSERT_TRUE(d.file.SaveDocument(path));
    ASSERT_TRUE(d.file.OpenDocument(path));
}

// The files of a folder, without the lock file an open document holds beside its file.
QStringList filesIn(const QString& dir) {
    // Hidden files are listed too, so a temporary file whose name starts with a dot still counts
    // as a leftover. The names come sorted, which the comparisons rely on.
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString& name) { return name.startsWith(QStringLiteral(".~lock.")); });
    return names;
}

} // namespace

TEST(HostileDocument, ATreeNestedBeyondTheLimitIsRefusedWithoutACrash) {
    // 65,000 levels used to overflow the stack when the items were freed.
    for (int depth : {TreeFile::kMaxTreeDepth, 65000}) {
        SCOPED_TRACE(depth);
        NodeTreeModel tree;
        tree.addNode(nullptr, QStringLiteral("Root"), 0);
        TreeFile::StreamContents contents;
        QString error;
        const bool read =
            TreeFile::applyTreeStream(chainTreeStream(depth), tree, &contents, &error);
        EXPECT_EQ(read, depth <= TreeFile::kMaxTreeDepth) << error.toStdString();
        // The count is the same for both depths: the chain at the limit is read completely, and
        // the longer one stops after as many nodes instead of being read to its end first.
        EXPECT_EQ(contents.nodesRead, TreeFile::kMaxTreeDepth);
        if (!read) {
            EXPECT_TRUE(error.contains(QStringLiteral("nested deeper than 10000 levels")));
        }
    }
}

TEST(HostileDocument, AnOpenedDeepTreeIsReportedAndTheOpenDocumentStays) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString work = TestEnvironment::freshDir();
    putFile(work + QStringLiteral("Nodes.tree"), chainTreeStream(20000));
    const QString path = dir + QStringLiteral("deep.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(path, {work + QStringLiteral("Nodes.tree")}));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("nested deeper"));
    EXPECT_FALSE(d.file.OpenDocument(path));
    // The one node is the root the fixture started with, so nothing of the refused tree got into
    // the open document.
    EXPECT_EQ(d.session.tree().nodeCount(), 1);
}

TEST(HostileDocument, GridsBeyondTheBoundsAreRefusedQuickly) {
    struct Case {
        const char* label;
        QString text;
        bool accepted;
    };
    // A line with n separators has n + 1 cells, so kMaxColumns - 1 separators just fit and one
    // more is too many. In the last case 5001 rows stay below the row limit, but with 200 cells
    // each they come to 1,000,200 cells, so the total has to be bounded as well.
    const Case cases[] = {
        {"largest allowed width", QString(MatrixFile::kMaxColumns - 1, u'|'), true},
        {"one column too many", QString(MatrixFile::kMaxColumns, u'|'), false},
        {"100,001 columns in 774 bytes' worth", QString(100000, u'|'), false},
        {"quoted separators are no columns",
         QStringLiteral("\"") + QString(MatrixFile::kMaxColumns * 2, u'|') + QStringLiteral("\""),
         true},
        {"a million one-cell rows", QStringLiteral("x\r\n").repeated(1000000), false},
        {"rows at the limit", QStringLiteral("x\n").repeated(MatrixFile::kMaxRows), true},
        {"too many cells", QString(QString(199, u'|') + QStringLiteral("\r\n")).repeated(5001),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QList<QStringList> rows;
        QString error;
        EXPECT_EQ(MatrixFile::parseBounded(c.text, rows, &error), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(error.contains(QStringLiteral("larger than 10000 rows")));
        }
    }
    QList<QStringList> rows;
    // The bounded parser must cut accepted text just as parse does. The sample has a quoted
    // separator, both kinds of line end, an empty row and a last line without an end.
    ASSERT_TRUE(MatrixFile::parseBounded(QStringLiteral("a|\"b|c\"\r\n\nd"), rows));
    EXPECT_EQ(rows, MatrixFile::parse(QStringLiteral("a|\"b|c\"\r\n\nd")));
}

// A grid page of one line holding millions of separators is refused while its line is split: the
// check takes no memory beyond the line itself, where cutting the line into its cells first
// would take about half a gigabyte.
TEST(HostileDocument, AOneLineGridIsRefusedWhileItsLineIsSplit) {
    const struct {
        const char* label;
        QString line;
    } cases[] = {
        {"separators", QString(20000000, u'|')},
        {"quoted cells", QStringLiteral("\"\"|").repeated(6000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The check runs in a child process, so running out of memory ends only the child and
        // comes back as a result of its own. The lines are built before the limit is set:
        // 20,000,000 characters already take 40 MB in a QString. The child returns 0 for the
        // expected refusal, 1 for accepted, 2 for another error and 3 if no limit could be set.
        const int result = runInChild([&] {
            if (!limitMemoryGrowth(qint64(128) << 20))
                return 3;
            QList<QStringList> rows;
            QString error;
            return MatrixFile::parseBounded(c.line, rows, &error)  ? 1
                   : error.contains(QStringLiteral("larger than")) ? 0
                                                                   : 2;
        });
        EXPECT_EQ(result, 0) << (result == kChildOutOfMemory ? "out of memory"
                                 : result == 1               ? "accepted"
                                                             : "another failure");
    }
}

TEST(HostileDocument, AGridIsFilledWithOneResetInsteadOfASignalPerCell) {
    QStandardItemModel grid;
    // The spies are connected before the fill. Setting 300 rows of 3 cells one by one in a live
    // model would send up to 900 change signals, each reaching the attached views.
    QSignalSpy resets(&grid, &QStandardItemModel::modelReset);
    QSignalSpy cells(&grid, &QStandardItemModel::dataChanged);
    QSignalSpy rowsAdded(&grid, &QStandardItemModel::rowsInserted);
    MatrixFile::fill(grid, QList<QStringList>(300, QStringList{"a", "b", "c"}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(rowsAdded.count(), 0);
    EXPECT_EQ(grid.rowCount(), 300);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.item(299, 2)->text(), QStringLiteral("c"));
}

TEST(HostileDocument, AnOversizedGridIsNotShownAndNotSpreadToOtherNodes) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* root = s.tree().findById(0);
    QStandardItem* hostile = s.tree().addNode(root, QStringLiteral("hostile"), 1);
    QStandardItem* plain = s.tree().addNode(root, QStringLiteral("plain"), 2);
    // 100,000 separators make 100,001 columns, so the page is refused and the default empty grid
    // is shown in its place.
    const QByteArray huge = QByteArray(100000, '|') + "\r\n";
    putFile(s.nodeFilePath(1, QStringLiteral(".matrix")), huge);
    d.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("grid page"));
    d.pages.SwitchNode(hostile);
    EXPECT_EQ(s.matrixPage().rowCount(), MatrixFile::kDefaultRows);
    EXPECT_EQ(s.matrixPage().columnCount(), MatrixFile::kDefaultColumns);
    // Leaving the node must not write the default grid over the file that was not shown, nor carry
    // it to the next node.
    d.pages.SwitchNode(plain);
    // Nothing was edited: the hostile file stays as it was, the plain node gets no grid file.
    EXPECT_EQ(fileBytes(s.nodeFilePath(1, QStringLiteral(".matrix"))), huge);
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(2, QStringLiteral(".matrix"))));
}

TEST(HostileDocument, ZipBombsStopWithAnErrorAndLeaveNothingBehind) {
    // 100 MiB of zeros packs into about 100 kilobytes: far beyond what the budget allows.
    const QString source = TestEnvironment::freshDir();
    const QString bombPage = source + QStringLiteral("1.rtf");
    {
        // The block closes the file, so all 100 MiB are on disk before the archive is written.
        // Writing one block a hundred times keeps the test's own memory at 1 MiB.
        QFile page(bombPage);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, '\0');
        for (int i = 0; i < 100; ++i)
            page.write(block);
    }
    putFile(source + QStringLiteral("Nodes.tree"), "tree");
    const QString archive = TestEnvironment::freshDir() + QStringLiteral("bomb.bnl");
    ASSERT_TRUE(
        ZipDocument::writeArchive(archive, {source + QStringLiteral("Nodes.tree"), bombPage}));
    QFile::remove(bombPage);
    // The premise of the test: the archive is small, so the refusal cannot come from the size of
    // the file itself.
    ASSERT_LT(QFileInfo(archive).size(), 1 << 20);

    const QString out = TestEnvironment::freshDir();
    ZipDocument::ExtractedMembers members;
    QString error;
    EXPECT_FALSE(ZipDocument::extractAll(archive, out, {}, &members, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("unpacks to more than"))) << error.toStdString();
    // Nodes.tree is harmless and comes first in the archive, yet it has to go as well: a failed
    // extraction leaves no part behind and reports no written members.
    EXPECT_EQ(filesIn(out), QStringList());
    EXPECT_TRUE(members.written.isEmpty());

    OpenDocumentFixture d;
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("unpacks to more than"));
    EXPECT_FALSE(d.file.OpenDocument(archive));
    EXPECT_EQ(QDir(d.session.workspaceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
}

TEST(HostileDocument, LegacyArchivesWhoseEntriesShareOneStreamAreStopped) {
    // Two entries point at the same 40 MiB stream: each alone fits, together they do not.
    const QByteArray stream = deflated(QByteArray(40 << 20, 'a'));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("shared.vrl");
    putFile(path, legacyWithEntries(stream, {{"a.rtf", 40u << 20, 0}, {"b.rtf", 40u << 20, 0}}));
    const QString out = TestEnvironment::freshDir();
    TZLBArchive zlb;
    ASSERT_TRUE(zlb.Open(path));
    EXPECT_FALSE(zlb.ExtractAll(out));
    EXPECT_TRUE(zlb.errorString().contains(QStringLiteral("unpacks to more than")))
        << zlb.errorString().toStdString();
    EXPECT_EQ(filesIn(out), QStringList());
}

// A directory of 200,000 empty records: 106 MB from a stream of about 100 KB, as deflate allows,
// but beyond what an archive of that size may unpack. It is refused before it is inflated, by the
// reader and by the commands that read legacy archives, which leave no folder behind.
TEST(HostileDocument, ALegacyDirectoryBeyondTheUnpackBudgetIsRefused) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("bomb.vrl");
    // 200,000 records of 532 bytes make 106,400,000 bytes. Deflate packs at most about 1032 to 1,
    // so the stream needs some 103 KB, and the padding roughly doubles the file. Count and
    // checksum are correct, which leaves the unpacked size as the reason to refuse.
    putFile(path, legacyWithLargeDirectory({}, {}, 200000, 100000));
    TZLBArchive zlb;
    EXPECT_FALSE(zlb.Open(path));
    EXPECT_TRUE(zlb.errorString().startsWith(QStringLiteral("Unable to read archive file list")));
    EXPECT_TRUE(zlb.errorString().contains(QStringLiteral("unpacks to more than")))
        << zlb.errorString().toStdString();
    EXPECT_FALSE(zlb.isOpen());

    // Other programs may have folders of this name in the shared temporary folder, so the list is
    // compared with its earlier state and not with an empty one.
    const QStringList before = varnelTempFolders();
    for (const QString& command : {QStringLiteral("tree"), QStringLiteral("convert-legacy")}) {
        SCOPED_TRACE(command.toStdString());
        const ToolRun run = runTool({command, path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("unpacks to more than")))
            << run.err.toStdString();
        EXPECT_EQ(varnelTempFolders(), before);
    }
    // The failed conversion must not leave a partly written document beside the source either.
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("bomb.vrl")});
}

// The directory and the entries share one budget: a directory and an entry that each fit, but
// not together, stop the extraction, and nothing extracted stays.
TEST(HostileDocument, ALegacyDirectoryCountsAgainstTheUnpackBudget) {
    const QByteArray page = deflated(QByteArray(40 << 20, 'a'));
    const QByteArray first = legacyRecord("1.rtf", 40u << 20, 0, 0);
    const QString path = TestEnvironment::freshDir() + QStringLiteral("shared.vrl");
    // 40 MiB divided by 532 gives 78,840 empty records; with the one real record the directory
    // unpacks to 41,943,412 bytes. That alone is accepted by Open, and so would be the 40 MiB
    // page, but together they pass the budget.
    putFile(path, legacyWithLargeDirectory(page, first, (40 << 20) / 532, 20000));
    ASSERT_LT(QFileInfo(path).size(), 1 << 20);
    const QString out = TestEnvironment::freshDir();
    TZLBArchive zlb;
    ASSERT_TRUE(zlb.Open(path)) << zlb.errorString().toStdString();
    EXPECT_FALSE(zlb.ExtractAll(out));
    EXPECT_TRUE(zlb.errorString().contains(QStringLiteral("unpacks to more than")))
        << zlb.errorString().toStdString();
    EXPECT_EQ(filesIn(out), QStringList());
}

TEST(HostileDocument, APartlyDamagedLegacyArchiveOpensAsANewDocument) {
    OpenDocumentFixture d;
    const QByteArray tree = deflated(chainTreeStream(2));
    const QByteArray page = deflated("{\\rtf1 page}");
    // The page claims more bytes than its stream holds.
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.vrl");
    // The tree's entry is correct, while the page claims 5000 bytes and its stream holds 12.
    // Damage to one page costs a warning, and both nodes of the intact tree still have to appear.
    putFile(path,
            legacyWithEntries(tree + page, {{"Nodes.tree", quint32(chainTreeStream(2).size()), 0},
                                            {"1.rtf", 5000, quint32(tree.size())}}));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Warning,
                             QStringLiteral("could not be read completely"));
    ASSERT_TRUE(d.legacy.ImportLegacyDocument(path));
    EXPECT_EQ(d.session.tree().nodeCount(), 2);
    EXPECT_EQ(d.session.documentPath(), QString()); // Save asks for a name
}

TEST(HostileDocument, PagesGoneFromTheWorkspaceAreTakenFromTheDocumentFile) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    openThreeNodeDocument(d, path);
    const QStringList before = unzipList(path);
    ASSERT_EQ(before, (QStringList{"0.rtf", "1.rtf", "2.matrix", "2.rtf", "Nodes.tree"}));
    // A temporary-folder cleaner takes the whole workspace while the document is open.
    Workspace::DeleteDirectoryTree(s.workDir());
    s.textPage().setPlainText(QStringLiteral("edited root"));
    // Set by hand, so the save does not depend on whether setPlainText marks the page as changed.
    s.textPage().setModified(true);
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_EQ(unzipList(path), before);
    const QString out = TestEnvironment::freshDir();
    ASSERT_TRUE(ZipDocument::extractAll(path, out));
    // The contents are compared too, since an empty page under the right name would pass the check
    // of the member names.
    EXPECT_EQ(fileBytes(out + QStringLiteral("1.rtf")), QByteArray("{\\rtf1 page 1}"));
    EXPECT_EQ(fileBytes(out + QStringLiteral("2.matrix")), QByteArray("a|b\r\n"));
}

TEST(HostileDocument, ASaveThatWouldLosePagesIsRefused) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    openThreeNodeDocument(d, path);
    const QByteArray old = fileBytes(path);
    const QString elsewhere = TestEnvironment::freshDir() + QStringLiteral("moved.bnl");
    ASSERT_TRUE(QFile::rename(path, elsewhere)); // the document file went too
    // With the document file moved away, the missing page is in neither place a save could take it
    // from. The error has to name the page, the document has to stay modified, and no incomplete
    // archive may appear at the old path.
    QFile::remove(s.nodeFilePath(1, QStringLiteral(".rtf")));
    s.setModified(true);
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("1.rtf"));
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_TRUE(s.isModified());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(fileBytes(elsewhere), old);
}

TEST(HostileDocument, ANewNodeReusingAnIdDoesNotGetTheOldTextBack) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    openThreeNodeDocument(d, path);
    // Row 1 below the root is the second child, which has id 2. The archive on disk still holds
    // 2.rtf and 2.matrix from the earlier save.
    s.tree().removeRow(1, s.tree().findById(0)->index()); // node 2
    Workspace::AddNewNode(s, s.tree().findById(0), QStringLiteral("again"));
    // The test only means something if the new node really got id 2 again. Its missing page then
    // looks like one lost from the workspace, which a save would fetch from the document file.
    ASSERT_NE(s.tree().findById(2), nullptr);
    ASSERT_TRUE(d.file.SaveDocument(path));
    // Neither its page nor its grid comes back from the document file.
    EXPECT_FALSE(unzipList(path).contains(QStringLiteral("2.rtf")));
    EXPECT_FALSE(unzipList(path).contains(QStringLiteral("2.matrix")));
}

TEST(HostileDocument, SavingThroughASymbolicLinkReplacesItsTarget) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString real = TestEnvironment::freshDir() + QStringLiteral("real.bnl");
    const QString link = dir + QStringLiteral("link.bnl");
    putFile(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    d.session.textPage().setPlainText(QStringLiteral("through the link"));
    d.session.textPage().setModified(true);
    ASSERT_TRUE(d.file.SaveDocument(link));
    // Renaming a finished file onto the link would turn the link into a plain file and leave the
    // real document old. The link and its target lie in different folders, so a leftover beside
    // the link would show in the listing below.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_TRUE(unzipList(real).contains(QStringLiteral("Nodes.tree")));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("link.bnl")});
    // The document keeps the path the user chose, not the resolved one.
    EXPECT_EQ(d.session.documentPath(), link);

    // A link to a document not written yet gets its target created.
    const QString later = QFileInfo(real).absolutePath() + QStringLiteral("/later.bnl");
    const QString dangling = dir + QStringLiteral("dangling.bnl");
    ASSERT_TRUE(QFile::link(later, dangling));
    ASSERT_TRUE(d.file.SaveDocument(dangling));
    // isSymLink looks at the link itself, while an existence check follows it and would have
    // called the dangling link missing before the save.
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_TRUE(unzipTestPasses(later));
}

TEST(HostileDocument, WrittenTextReadsBackIdentically) {
    const QString samples[] = {
        QStringLiteral("\u00C3\u00A9 mojibake"),    // Windows-1252 bytes that are valid UTF-8
        QStringLiteral("caf\u00E9"),                // Windows-1252, not UTF-8
        QStringLiteral("\u03B1 and \u00C3\u00A9"),  // needs UTF-8
        QStringLiteral("\uFEFFstarts with a mark"), // a mark of its own
        QStringLiteral("plain ascii"),
    };
    for (const QString& text : samples) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextEncoding::decode(TextEncoding::encode(text)), text);

        QStandardItemModel grid;
        MatrixFile::fill(grid, QList<QStringList>{QStringList{text, QStringLiteral("x")}});
        const QString page = TestEnvironment::freshDir() + QStringLiteral("1.matrix");
        ASSERT_TRUE(MatrixFile::writeMatrixFile(grid, page));
        QStandardItemModel back;
        ASSERT_TRUE(MatrixFile::readMatrixFile(page, back));
        EXPECT_EQ(back.item(0, 0)->text(), text);
    }
    // Files from the Windows program still read as before.
    EXPECT_EQ(TextEncoding::encode(QStringLiteral("caf\u00E9")), QByteArray("caf\xE9"));
    EXPECT_EQ(TextEncoding::decode("\xC3\xA9t\xC3\xA9"), QStringLiteral("\u00E9t\u00E9"));
}

TEST(HostileDocument, CaptionsReadBackIdenticallyWithTheMarkerOnlyWhenNeeded) {
    struct Case {
        QString caption;
        bool marker;
    };
    const Case cases[] = {
        {QStringLiteral("\u00C3\u00A9 mojibake"), true},
        {QStringLiteral("\u7ADC dragon"), true},
        {QStringLiteral("Kapitel \u00DCber"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        NodeTreeModel tree;
        tree.addNode(nullptr, c.caption, 0);
        const QString dir = TestEnvironment::freshDir();
        ASSERT_TRUE(TreeFile::saveTreeFile(tree, dir + QStringLiteral("Nodes.tree"), {}));
        EXPECT_EQ(QFileInfo::exists(dir + TreeFile::kUtf8CaptionsMarker), c.marker);
        NodeTreeModel back;
        ASSERT_TRUE(TreeFile::loadTreeFile(dir + QStringLiteral("Nodes.tree"), back));
        EXPECT_EQ(NodeTreeModel::caption(back.item(0)), c.caption);
    }
    // Through a whole document: the marker is a member, and goes when no longer needed.
    OpenDocumentFixture d;
    const QString path = TestEnvironment::freshDir() + QStringLiteral("names.bnl");
    d.session.tree().item(0)->setText(QStringLiteral("\u00C3\u00A9 mojibake"));
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_TRUE(unzipList(path).contains(TreeFile::kUtf8CaptionsMarker));
    // Reopening brings the marker into the workspace, so the save after the rename has to drop a
    // marker that already exists, not merely avoid writing one.
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_EQ(NodeTreeModel::caption(d.session.tree().item(0)),
              QStringLiteral("\u00C3\u00A9 mojibake"));
    d.session.tree().item(0)->setText(QStringLiteral("Root"));
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_FALSE(unzipList(path).contains(TreeFile::kUtf8CaptionsMarker));
}

TEST(HostileDocument, LeftoversOfAnInterruptedSaveAreRemovedAndNothingElse) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("doc.bnl");
    const QStringList leftovers{QStringLiteral("doc.~bnl.Ab12Cd"),
                                QStringLiteral("doc.~bnl.XYZ789")};
    // Each name misses the pattern of the leftovers, six letters or digits after "doc.~bnl.", in
    // one way: four characters, seven characters, no tilde, another document's name, or a hyphen
    // among the six.
    const QStringList others{QStringLiteral("doc.~bnl.lock"), QStringLiteral("doc.~bnl.Ab12Cd7"),
                             QStringLiteral("doc.bnl.lock"), QStringLiteral("other.~bnl.Ab12Cd"),
                             QStringLiteral("doc.~bnl.ab-12c")};
    for (const QString& name : leftovers + others)
        putFile(dir + name, "x");
    ASSERT_TRUE(d.file.SaveDocument(path));
    QStringList expected = others;
    expected.append(QStringLiteral("doc.bnl"));
    // filesIn returns its names sorted, so the expected list needs the same order after the
    // append.
    expected.sort();
    EXPECT_EQ(filesIn(dir), expected);
}

TEST(HostileDocument, AFolderNamedLikeADocumentIsReported) {
    OpenDocumentFixture d;
    const QString folder = TestEnvironment::freshDir() + QStringLiteral("x.bnl");
    // A folder passes a plain existence check, so it needs a message of its own instead of one
    // about a damaged archive.
    ASSERT_TRUE(QDir().mkpath(folder));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("is a folder"));
    EXPECT_FALSE(d.file.OpenDocument(folder));
    EXPECT_EQ(d.session.documentPath(), QString());
}
