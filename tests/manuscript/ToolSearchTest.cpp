/*
 * Runs the command line tool's search over documents built on the spot and checks its rows, exit
 * codes and error texts. Two builders write a node tree and RTF pages into a fresh directory, and
 * ZipDocument::writeArchive packs them into the .bnl file the tool is given. The expected counts
 * come from a second source: a regular expression run over what the tool's text command prints, or
 * a sum that follows from how the pages were generated. The last two tests then change a packed
 * file, one by recompressing a member and one by flipping a checksum bit, to reach other ways of
 * reading pages.
 */
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

// The ids sampleDocument gives its nodes. They also index its page list, so they run from 0
// without a gap and need one page for each id.
const QList<int> kNodeIds = {0, 1, 2, 3};

// Root, "Mara's Chapter" with "Scene – Über" under it, and "Notes".
QString sampleDocument() {
    const QString work = TestEnvironment::freshDir();
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* chapter = tree.addNode(root, QStringLiteral("Mara's Chapter"), 1);
    tree.addNode(chapter, QStringLiteral("Scene – Über"), 2);
    tree.addNode(nullptr, QStringLiteral("Notes"), 3);
    putFile(work + QStringLiteral("Nodes.tree"), TreeFile::encodeTreeStream(tree, {}));
    const QList<QByteArray> pages = {
        "{\\rtf1\\ansi Maria and Mara met.\\par mara}",
        "{\\rtf1\\ansi {\\b Ma}ra, Mara\\line and MARA\\tab again.}",
        "{\\rtf1\\ansi \\u220?ber Mara \\u31435? and Maraschino.\\par\\par Tamara.}",
        "{\\rtf1\\ansi {\\v Mara hidden.}}",
    };
    QStringList files{work + QStringLiteral("Nodes.tree")};
    for (int id : kNodeIds) {
        files.append(work + QString::number(id) + QStringLiteral(".rtf"));
        putFile(files.last(), pages.at(id));
    }
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    ZipDocument::writeArchive(path, files);
    return path;
}

// Page matches per node, counted by the tool's search.
QMap<int, int> searchCounts(const QString& document, const QStringList& options) {
    // The first of the options is the pattern itself, so it comes right behind the document's
    // path.
    const ToolRun run = runTool(QStringList{QStringLiteral("search"), document} + options);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QMap<int, int> counts;
    for (const QString& row : run.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split(u'\t');
        EXPECT_GE(fields.size(), 4) << row.toStdString();
        // Field 2 is the line number, and 0 marks a match in the title, as for "Mara's Chapter";
        // those rows are dropped because only page matches are compared. Four fields are the
        // minimum, since a tab inside the matched text would split it further.
        if (fields.size() >= 4 && fields.at(2) != u"0")
            ++counts[fields.at(0).toInt()];
    }
    return counts;
}

// The same, counted over what `varnel-tool text` prints for each page.
QMap<int, int> independentCounts(const QString& document, const QRegularExpression& pattern) {
    QMap<int, int> counts;
    for (int id : kNodeIds) {
        const ToolRun run = runTool({QStringLiteral("text"), document, QString::number(id)});
        EXPECT_EQ(run.exitCode, 0);
        // Lines are matched one at a time, so a match cannot run across a line end, and a \r
        // before the \n never becomes part of the text.
        for (const QString& line : run.out.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            auto it = pattern.globalMatch(line);
            while (it.hasNext()) {
                it.next();
                // A page without a match gets no key here, nor in searchCounts, so the two maps
                // can be compared whole.
                ++counts[id];
            }
        }
    }
    return counts;
}

} // namespace

TEST(ToolSearch, AgreesWithACountOverThePrintedTexts) {
    const QString document = sampleDocument();
    using RE = QRegularExpression;
    struct Case {
        QStringList options;
        QRegularExpression independent;
    };
    // Without options the search ignores case. The pattern for --word refuses a letter or digit on
    // either side: on page 2 "mara" is found in Mara, Maraschino and Tamara, 3 matches, but as a
    // whole word only once.
    const QList<Case> cases = {
        {{QStringLiteral("mara")}, RE(QStringLiteral("mara"), RE::CaseInsensitiveOption)},
        {{QStringLiteral("Mara"), QStringLiteral("--case")}, RE(QStringLiteral("Mara"))},
        {{QStringLiteral("mara"), QStringLiteral("--word")},
         RE(QStringLiteral("(?<![\\p{L}\\p{N}])mara(?![\\p{L}\\p{N}])"),
            RE::CaseInsensitiveOption)},
        {{QStringLiteral("[uü]ber|ma+r"), QStringLiteral("--regex")},
         RE(QStringLiteral("[uü]ber|ma+r"), RE::CaseInsensitiveOption)},
    };
    for (const Case& c : cases) {
        const QMap<int, int> counted = independentCounts(document, c.independent);
        // Two empty maps would be equal as well, so a case that finds nothing must not pass as
        // agreement.
        EXPECT_FALSE(counted.isEmpty());
        EXPECT_EQ(searchCounts(document, c.options), counted) << c.options.join(u' ').toStdString();
    }
}

TEST(ToolSearch, PrintsIdTitleLineAndTextPerMatch) {
    const QString document = sampleDocument();
    // Node 1 has no match of its own. Both rows come from its child, node 2, so --node takes in
    // the branch below the node it names.
    const ToolRun run = runTool({QStringLiteral("search"), document, QStringLiteral("über"),
                                 QStringLiteral("--node"), QStringLiteral("1")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2\tScene – Über\t0\tScene – Über\n"
                                      "2\tScene – Über\t1\tÜber Mara 立 and Maraschino.\n"));
}

TEST(ToolSearch, RefusesBadArgumentsAndDocuments) {
    const QString document = sampleDocument();
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 goes with a command line that cannot be understood: no pattern, --node without
    // its id, an unknown option. Exit code 1 goes with a well-formed request that fails: a broken
    // expression, an id the tree lacks, a file that is not there.
    const QList<Case> cases = {
        {{document}, 2, "usage"},
        {{document, QStringLiteral("x"), QStringLiteral("--node")}, 2, "usage"},
        {{document, QStringLiteral("x"), QStringLiteral("--nodes")}, 2, "usage"},
        {{document, QStringLiteral("("), QStringLiteral("--regex")}, 1, "not valid"},
        {{document, QStringLiteral("x"), QStringLiteral("--node"), QStringLiteral("42")},
         1,
         "no node 42"},
        {{document + QStringLiteral(".missing"), QStringLiteral("x")}, 1, "no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(QStringList{QStringLiteral("search")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        // Rows and errors stay apart: a refused search leaves the standard output empty.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

namespace {

// A document of many nodes whose pages the tool reads together, each holding "Mara" a few times.
QStringList manyPageFiles(const QString& work) {
    NodeTreeModel tree;
    // Root is given no page file, so the search also meets a node without a page and must still
    // succeed.
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStringList files{work + QStringLiteral("Nodes.tree")};
    for (int id = 1; id <= 300; ++id) {
        tree.addNode(root, QStringLiteral("Scene %1").arg(id), id);
        files.append(work + QString::number(id) + QStringLiteral(".rtf"));
        // Page id holds 1 + id % 4 matches, one to a line: page 4 has only "Mara 4", page 7 has
        // "Mara 7" and three lines "and Mara".
        putFile(files.last(), "{\\rtf1\\ansi Mara " + QByteArray::number(id) +
                                  QByteArray("\\par and Mara").repeated(id % 4) + "}");
    }
    // The tree is written last because it must hold the 300 nodes added above, although its path
    // stands first in the list.
    putFile(files.first(), TreeFile::encodeTreeStream(tree, {}));
    return files;
}

} // namespace

// Pages are read from the document file into memory; a document the direct reader does not take
// (here one member is compressed with bzip2) is unpacked instead, and both say the same.
TEST(ToolSearch, ReadsPagesFromTheFileAsFromTheUnpackedDocument) {
    const QString work = TestEnvironment::freshDir();
    const QStringList files = manyPageFiles(work);
    const QString plain = TestEnvironment::freshDir() + QStringLiteral("plain.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(plain, files));
    const QString other = TestEnvironment::freshDir() + QStringLiteral("other.bnl");
    // A copy keeps the contents and their order the same, so the compression of one member is the
    // only difference under test.
    QFile::copy(plain, other);
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(other).constData(), 0, &code);
    ASSERT_NE(z, nullptr);
    const zip_int64_t index = zip_name_locate(z, "7.rtf", 0);
    ASSERT_GE(index, 0);
    if (zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_BZIP2, 9) != 0)
        GTEST_SKIP() << "libzip without bzip2";
    // libzip writes the changed archive only when it is closed, so the recompression itself can
    // still fail here.
    ASSERT_EQ(zip_close(z), 0);

    const ToolRun fromFile = runTool({QStringLiteral("search"), plain, QStringLiteral("mara")});
    const ToolRun unpacked = runTool({QStringLiteral("search"), other, QStringLiteral("mara")});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    // The ids 1 to 300 hold each remainder of 4 75 times: 300 + 75 * (0 + 1 + 2 + 3) = 750 rows.
    // The titles "Scene 1" and so on add none.
    int expected = 0;
    for (int id = 1; id <= 300; ++id)
        expected += 1 + id % 4;
    EXPECT_EQ(fromFile.out.count(u'\n'), expected);
    EXPECT_EQ(fromFile.out, unpacked.out);
    // The count alone would not notice rows out of order; these first three pin the order of nodes
    // and of lines within a page.
    EXPECT_TRUE(
        fromFile.out.startsWith(QStringLiteral("1\tScene 1\t1\tMara 1\n1\tScene 1\t2\tand Mara\n"
                                               "2\tScene 2\t1\tMara 2\n")))
        << fromFile.out.left(200).toStdString();
}

// A damaged page is an error that names it, never a page searched as empty.
TEST(ToolSearch, ADamagedPageFailsTheSearch) {
    const QString work = TestEnvironment::freshDir();
    const QString document = TestEnvironment::freshDir() + QStringLiteral("damaged.bnl");
    ASSERT_TRUE(ZipDocument::writeArchive(document, manyPageFiles(work)));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The checksum of 150.rtf in its central directory entry.
    const QByteArray name = "150.rtf";
    qsizetype entry = -1;
    // Central directory entries start with this signature and hold the member's name 46 bytes
    // further on. The local header in front of the page data repeats the name but has another
    // signature, so it is not taken for the entry.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0;
         at = bytes.indexOf("PK\x01\x02", at + 1))
        if (bytes.mid(at + 46, name.size()) == name)
            entry = at;
    ASSERT_GT(entry, 0);
    // The CRC-32 lies 16 bytes into the entry. One flipped bit makes it disagree with the page,
    // whose own data stays as it was.
    bytes[entry + 16] = char(bytes[entry + 16] ^ 1);
    // Reading left the position at the end. The size is unchanged, so writing from the start
    // replaces the file exactly.
    file.seek(0);
    file.write(bytes);
    // Closing flushes the bytes, which must be in the file before the tool opens it.
    file.close();
    const ToolRun run = runTool({QStringLiteral("search"), document, QStringLiteral("mara")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("150.rtf"))) << run.err.toStdString();
}
