/*
 * Runs the tool's spell command on a small document and reads its tab-separated output. The
 * document is built afresh for a call: a node tree, one RTF page for each node and, if asked, a
 * language setting, all packed into one archive. The tests cover a language given as an option,
 * one stored in the document, the built-in lists, and calls that must fail.
 */
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"
#include "spelling/SpellingLanguages.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace {

// Root (empty), a German chapter and an English one; `language` goes into File.ini when given.
QString sampleDocument(const QByteArray& language = {}) {
    const QString work = TestEnvironment::freshDir();
    NodeTreeModel tree;
    // The number given to addNode ties a node to its page: node 1 has its text in 1.rtf, and the
    // tool's first column shows the same number.
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    tree.addNode(root, QStringLiteral("Kapitel"), 1);
    tree.addNode(root, QStringLiteral("Chapter"), 2);
    putFile(work + QStringLiteral("Nodes.tree"), TreeFile::encodeTreeStream(tree, {}));
    putFile(work + QStringLiteral("0.rtf"), "{\\rtf1\\ansi }");
    putFile(work + QStringLiteral("1.rtf"),
            "{\\rtf1\\ansi \\u8222?Der Ritter ritt m\\u252?de durch den Wald\\u8220?.\\par "
            "Das M\\u228?dchen spielte im Gartn.}");
    putFile(work + QStringLiteral("2.rtf"),
            "{\\rtf1\\ansi \\u8220?The pilot\\u8217?s knigt was tired\\u8230?\\u8221?}");
    QStringList files{work + QStringLiteral("Nodes.tree"), work + QStringLiteral("0.rtf"),
                      work + QStringLiteral("1.rtf"), work + QStringLiteral("2.rtf")};
    // Without File.ini the document names no language, which the test of the built-in lists relies
    // on.
    if (!language.isEmpty()) {
        putFile(work + QStringLiteral("File.ini"), "[Language]\r\nSpelling=" + language + "\r\n");
        files.append(work + QStringLiteral("File.ini"));
    }
    // writeArchive still reads the files in the work folder, so this second freshDir must leave
    // the first one in place.
    const QString path = TestEnvironment::freshDir() + QStringLiteral("roman.bnl");
    ZipDocument::writeArchive(path, files);
    return path;
}

// Empty lines are dropped but empty fields are kept, so a column stays at its index even when the
// one before it is empty.
QList<QStringList> rows(const QString& out) {
    QList<QStringList> result;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
        result.append(line.split(u'\t'));
    return result;
}

} // namespace

TEST(ToolSpell, AGermanPageReportsOnlyItsMisspeltWordWithTheRightSuggestion) {
    if (!SpellingLanguages::findDictionary(QStringLiteral("de_DE")).found())
        GTEST_SKIP() << "hunspell-de-de is not installed (scripts/setup.sh installs it)";
    const ToolRun run = runTool({QStringLiteral("spell"), sampleDocument(), QStringLiteral("1"),
                                 QStringLiteral("--lang"), QStringLiteral("de_DE")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QStringList> found = rows(run.out);
    ASSERT_EQ(found.size(), 1) << run.out.toStdString();
    ASSERT_EQ(found.first().size(), 4);
    EXPECT_EQ(found.first().at(0), QStringLiteral("1"));
    EXPECT_EQ(found.first().at(1), QStringLiteral("Gartn"));
    EXPECT_EQ(found.first().at(2).split(QStringLiteral(", ")).value(0), QStringLiteral("Garten"));
    EXPECT_EQ(found.first().at(3), QStringLiteral("2"));
    // The document's own language is used without --lang.
    const ToolRun own =
        runTool({QStringLiteral("spell"), sampleDocument("de_DE"), QStringLiteral("1")});
    EXPECT_EQ(own.out, run.out);
}

TEST(ToolSpell, TheWholeDocumentInTheBuiltInListsAndAMissingDictionaryIsAnError) {
    const ToolRun run = runTool({QStringLiteral("spell"), sampleDocument()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList english;
    // The English lists are applied to both chapters, so the German page gives rows too. Page 2
    // alone is compared, each row cut down to the word and its first suggestion.
    for (const QStringList& row : rows(run.out)) {
        ASSERT_EQ(row.size(), 4) << row.join(u'|').toStdString();
        if (row.at(0) == u"2")
            english.append(row.at(1) + u':' + row.at(2).section(QStringLiteral(", "), 0, 0));
    }
    // Curly quotes, the apostrophe and the ellipsis are no part of the words.
    EXPECT_EQ(english, QStringList({"knigt:knight"}));
    EXPECT_TRUE(run.out.contains(QStringLiteral("1\tGartn\t")));

    const ToolRun missing = runTool({QStringLiteral("spell"), sampleDocument(),
                                     QStringLiteral("--lang"), QStringLiteral("xx_YY")});
    // A failed call prints no rows, and its error names the package to install: xx_YY becomes
    // hunspell-xx-yy.
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("hunspell-xx-yy")))
        << missing.err.toStdString();
    // A call without a document has its own exit code, 2.
    EXPECT_EQ(runTool({QStringLiteral("spell")}).exitCode, 2);
}
