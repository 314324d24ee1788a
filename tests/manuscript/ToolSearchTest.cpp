/*
 * Runs the command line tool on a sample archive and checks what its search prints. One test
 * counts the matches per node from the search output and compares them with a count made by
 * separate patterns over the texts the tool prints for each page, so the two ways have to agree
 * without fixed numbers. The others check the exact rows, and the exit codes and messages for bad
 * arguments.
 */
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QList<int> kNodeIds = {0, 1, 2, 3};

// Root, "Mara's Chapter" with "Scene – Über" under it, and "Notes".
QString sampleDocument() {
    // The members are written here first and then packed; the tree and the pages must exist as
    // files before the archive is made from them.
    const QString work = TestEnvironment::freshDir();
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* chapter = tree.addNode(root, QStringLiteral("Mara's Chapter"), 1);
    tree.addNode(chapter, QStringLiteral("Scene – Über"), 2);
    tree.addNode(nullptr, QStringLiteral("Notes"), 3);
    putFile(work + QStringLiteral("Nodes.tree"), TreeFile::encodeTreeStream(tree, {}));
    // Indexed by node id. The pages hold a word split by formatting, line breaks within a
    // paragraph, a tab, characters beyond ASCII, hidden text, and words that merely contain the
    // name, such as Maraschino and Tamara.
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
    const ToolRun run = runTool(QStringList{QStringLiteral("search"), document} + options);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QMap<int, int> counts;
    for (const QString& row : run.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split(u'\t');
        EXPECT_GE(fields.size(), 4) << row.toStdString();
        if (fields.size() >= 4 && fields.at(2) != u"0")
            ++counts[fields.at(0).toInt()];
    }
    // A node gets an entry only when something matched. The other count works the same way, so the
    // two maps can be compared directly without zero entries getting in the way.
    return counts;
}

// The same, counted over what `varnel-tool text` prints for each page.
QMap<int, int> independentCounts(const QString& document, const QRegularExpression& pattern) {
    QMap<int, int> counts;
    for (int id : kNodeIds) {
        const ToolRun run = runTool({QStringLiteral("text"), document, QString::number(id)});
        EXPECT_EQ(run.exitCode, 0);
        // Splits at either kind of line end and matches line by line, as the search does, so no
        // match can run over a line end.
        for (const QString& line : run.out.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            auto it = pattern.globalMatch(line);
            while (it.hasNext()) {
                it.next();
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
    // Each case pairs the tool's options with a pattern meant to find the same. For whole words
    // the pattern rejects a letter or digit on either side: in page 2 that leaves one match of
    // three, as Maraschino and Tamara drop out.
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
        // Two empty maps would agree as well, so the comparison only means something if the
        // pattern found matches.
        EXPECT_FALSE(counted.isEmpty());
        EXPECT_EQ(searchCounts(document, c.options), counted) << c.options.join(u' ').toStdString();
    }
}

TEST(ToolSearch, PrintsIdTitleLineAndTextPerMatch) {
    const QString document = sampleDocument();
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
    // Exit code 2 is for a command line that cannot be understood: a missing pattern, an option
    // without its value or an unknown option. Code 1 is for a well-formed request that fails on
    // its content, such as a broken expression, an absent node or a missing document.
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
        // Messages go to the error stream, so a caller reading the output never takes one for a
        // match.
        EXPECT_TRUE(run.out.isEmpty());
    }
}
