/*
 * Runs the command-line tool's outline command on a document built from scratch and compares its
 * output and exit codes. The document is put together from a tree, one page and some property
 * files and then packed, so no editing session is involved. The output is one line per node with
 * fields divided by tabs, for the whole tree or for one branch.
 */
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"
#include "manuscript/ManuscriptFields.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace {

// Book (0) > Chapter (1, 3 words) > Scene (2); Notes (3, left out) > Ann (4, included itself).
QString outlineDocument() {
    const QString work = TestEnvironment::freshDir();
    NodeTreeModel tree;
    QStandardItem* book = tree.addNode(nullptr, QStringLiteral("Book"), 0);
    // The tab in the title, like the line break in the synopsis below, would break the tab-divided
    // output; both must be printed as a space.
    QStandardItem* chapter = tree.addNode(book, QStringLiteral("Chapter\tOne"), 1);
    tree.addNode(chapter, QStringLiteral("Scene"), 2);
    QStandardItem* notes = tree.addNode(book, QStringLiteral("Notes"), 3);
    tree.addNode(notes, QStringLiteral("Ann"), 4);
    QStringList files{work + QStringLiteral("Nodes.tree")};
    putFile(files.last(), TreeFile::encodeTreeStream(tree, {}));
    files.append(work + QStringLiteral("1.rtf"));
    putFile(files.last(), "{\\rtf1\\ansi Three small words.}");
    // Nodes 0 and 2 get no property file and must be printed as included with empty fields.
    const QList<std::pair<int, ManuscriptFields>> fields = {
        {1,
         {true, QStringLiteral("First draft"), QStringLiteral("She\nleaves."),
          QStringLiteral("Ann")}},
        {3, {false, {}, {}, {}}},
        {4, {true, QStringLiteral("Final"), {}, {}}},
    };
    for (const auto& [id, f] : fields) {
        // The files are found by their names in the archive: the node's id with .ini for the
        // fields and .rtf for the page.
        files.append(work + QString::number(id) + QStringLiteral(".ini"));
        EXPECT_TRUE(ManuscriptFieldFiles::write(files.last(), f));
    }
    const QString path = TestEnvironment::freshDir() + QStringLiteral("book.bnl");
    EXPECT_TRUE(ZipDocument::writeArchive(path, files));
    return path;
}

} // namespace

TEST(ToolOutline, PrintsEveryNodeWithItsFieldsOrOneBranch) {
    const QString document = outlineDocument();
    const ToolRun whole = runTool({QStringLiteral("outline"), document});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    // The columns are id, depth, title, included, status, the fourth of the stored fields, word
    // count and synopsis. Ann prints 0 for included although her own field says true, because
    // Notes above her is left out. Empty fields keep their tabs, so the number of columns stays
    // the same on each line.
    EXPECT_EQ(whole.out, QStringLiteral("0\t0\tBook\t1\t\t\t0\t\n"
                                        "1\t1\tChapter One\t1\tFirst draft\tAnn\t3\tShe leaves.\n"
                                        "2\t2\tScene\t1\t\t\t0\t\n"
                                        "3\t1\tNotes\t0\t\t\t0\t\n"
                                        "4\t2\tAnn\t0\tFinal\t\t0\t\n"));
    // A branch starts at depth 0 and still counts what the nodes above it leave out.
    const ToolRun branch = runTool({QStringLiteral("outline"), document, "--node", "4"});
    ASSERT_EQ(branch.exitCode, 0) << branch.err.toStdString();
    EXPECT_EQ(branch.out, QStringLiteral("4\t0\tAnn\t0\tFinal\t\t0\t\n"));
}

TEST(ToolOutline, RefusesWhatItCannotPrint) {
    const QString document = outlineDocument();
    // Wrong arguments give exit code 2: no document, a missing or non-numeric id, an unknown
    // option, a second document.
    const QList<QStringList> cases = {
        {"outline"},
        {"outline", document, "--node"},
        {"outline", document, "--node", "x"},
        {"outline", document, "--bogus"},
        {"outline", document, document},
    };
    for (const QStringList& args : cases)
        EXPECT_EQ(runTool(args).exitCode, 2) << args.join(u' ').toStdString();
    // The arguments are well formed here, but the node or the file does not exist, which gives
    // exit code 1 instead.
    const ToolRun missing = runTool({QStringLiteral("outline"), document, "--node", "99"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("no node with id 99")));
    EXPECT_EQ(runTool({QStringLiteral("outline"), QStringLiteral("/nonexistent.bnl")}).exitCode, 1);
}
