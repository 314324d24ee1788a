/*
 * Runs the tool's compile command on a freshly packed sample document and checks the exit code,
 * the messages on the error stream and the file written. sampleDocument turns the shared sample
 * into an archive on disk, and each test hands that path to runTool together with a target in a
 * folder of its own. The tests with several option sets keep them in a table of cases and loop
 * over it. Output is searched for telling fragments instead of being compared whole, so unrelated
 * changes in layout don't break the tests.
 */
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include "ManuscriptTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The sample packed as a ".bnl" document; `extraPage` replaces the last node's page.
QString sampleDocument(const QByteArray& extraPage = {}) {
    const ManuscriptTestSupport::SampleDocument sample = ManuscriptTestSupport::makeSample(true);
    // The page is overwritten before the folder is listed and packed, so the archive holds the
    // replacement. An empty argument keeps the sample's own page.
    if (!extraPage.isEmpty())
        TestFiles::writeBytes(sample.workDir + QStringLiteral("3.rtf"), extraPage);
    // The tree file has to be in the folder before entryList runs, or the archive would hold pages
    // without the nodes they belong to.
    TreeFile::saveTreeFile(*sample.tree, sample.workDir + QStringLiteral("Nodes.tree"), {});
    QStringList files;
    for (const QString& name : QDir(sample.workDir).entryList(QDir::Files))
        files << sample.workDir + name;
    // The archive goes into a different folder from the pages, so it isn't among the files being
    // packed.
    const QString path =
        TestEnvironment::freshDir(QStringLiteral("doc")) + QStringLiteral("Saga.bnl");
    ZipDocument::writeArchive(path, files);
    return path;
}

} // namespace

TEST(ToolCompile, WritesTheFormatOfTheExtensionOrOfTheOption) {
    const QString document = sampleDocument();
    const QString out = TestEnvironment::freshDir(QStringLiteral("out"));

    ToolRun run = runTool({QStringLiteral("compile"), document, out + QStringLiteral("saga.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The sample has four nodes, and without --node all of them are compiled.
    EXPECT_TRUE(run.err.contains(QStringLiteral("compiling: 100% (4 of 4 nodes)")));
    const QString text = QString::fromUtf8(TestFiles::readBytes(out + QStringLiteral("saga.txt")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The Long Saga\n"))) << text.toStdString();
    // The scene's page doesn't contain these words, so a match shows that the node's title was
    // written out.
    EXPECT_TRUE(text.contains(QStringLiteral("Szene äöü")));

    // The extension .out stands for no format here, which leaves the choice to --format. Node 2 is
    // the scene, the innermost node.
    run = runTool({QStringLiteral("compile"), document, out + QStringLiteral("branch.out"),
                   QStringLiteral("--format"), QStringLiteral("html"), QStringLiteral("--node"),
                   QStringLiteral("2"), QStringLiteral("--no-title-page")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString html =
        QString::fromUtf8(TestFiles::readBytes(out + QStringLiteral("branch.out")));
    // The scene becomes the top of the output and gets h1, though it lies at level 3 in the whole
    // document. Its parent "Kapitel Eins" must not come along.
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Szene äöü</h1>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Kapitel")));
    EXPECT_FALSE(html.contains(QStringLiteral("The Long Saga")));
}

// --preset chooses the layout: the manuscript preset gives the running header and Courier when
// asked, the draft (the default) neither.
TEST(ToolCompile, PresetAndFontChooseTheLayout) {
    const QString document = sampleDocument();
    const QString out = TestEnvironment::freshDir(QStringLiteral("out"));
    struct Case {
        QStringList options;
        bool header;
        const char* font;
    };
    const Case cases[] = {
        {{}, false, "Times New Roman"},
        {{QStringLiteral("--preset"), QStringLiteral("manuscript")}, true, "Times New Roman"},
        {{QStringLiteral("--preset"), QStringLiteral("manuscript"), QStringLiteral("--font"),
          QStringLiteral("courier")},
         true,
         "Courier New"},
        {{QStringLiteral("--preset"), QStringLiteral("reading")}, false, "Times New Roman"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case writes a file of its own, m1.docx to m4.docx, and the same number labels a
        // failure.
        const QString path = out + QStringLiteral("m%1.docx").arg(++n);
        const ToolRun run =
            runTool(QStringList{QStringLiteral("compile"), document, path} + c.options);
        // A failed run leaves nothing worth unpacking, so the test stops here instead of adding
        // follow-up failures.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto members = ManuscriptTestSupport::readZip(path);
        const QByteArray header =
            ManuscriptTestSupport::member(members, QStringLiteral("word/header1.xml"));
        // " PAGE " is the field that prints the page number in a Word header. If the package has
        // no header part, member returns its marker, which lacks the field, so that case counts as
        // no header too.
        EXPECT_EQ(header.contains(" PAGE "), c.header) << n << header.constData();
        EXPECT_TRUE(ManuscriptTestSupport::member(members, QStringLiteral("word/styles.xml"))
                        .contains(QByteArray(QByteArray("w:ascii=\"") + c.font + '"')))
            << n;
    }
}

// --chapter-level and --scene-level say which nodes start new pages and which are parted by
// scene breaks; the scenes follow the chapters down unless placed.
TEST(ToolCompile, ChapterAndSceneLevelsPlaceTheBreaks) {
    const QString document = sampleDocument();
    const QString out = TestEnvironment::freshDir(QStringLiteral("out"));
    struct Case {
        QStringList options;
        bool chapterHeading; // "Kapitel Eins" (level 2) has a heading of its own
        bool sceneHeading;   // so has "Szene äöü" (level 3)
    };
    // The nodes lie at levels 1, 2 and 3. By default only "Prolog" gets a heading; chapter level 2
    // adds "Kapitel Eins", and chapter level 3 adds "Szene äöü" as well.
    const Case cases[] = {
        {{}, false, false},
        {{QStringLiteral("--chapter-level"), QStringLiteral("2")}, true, false},
        {{QStringLiteral("--chapter-level"), QStringLiteral("3"), QStringLiteral("--scene-level"),
          QStringLiteral("0")},
         true,
         true},
    };
    for (const Case& c : cases) {
        // All cases write to the same file, so each run has to replace the previous result; the
        // options in the failure message tell the cases apart.
        const QString path = out + QStringLiteral("levels.html");
        const ToolRun run =
            runTool(QStringList{QStringLiteral("compile"), document, path,
                                QStringLiteral("--preset"), QStringLiteral("reading")} +
                    c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString html = QString::fromUtf8(TestFiles::readBytes(path));
        // "Prolog" is at the top level and keeps its heading whatever the options are.
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>Prolog</h1>")));
        EXPECT_EQ(html.contains(QStringLiteral("<h2>Kapitel Eins</h2>")), c.chapterHeading)
            << c.options.join(u' ').toStdString();
        EXPECT_EQ(html.contains(QStringLiteral("<h3>Szene äöü</h3>")), c.sceneHeading)
            << c.options.join(u' ').toStdString();
    }
}

// The document file as the target (by any name) would lose the whole document to the manuscript.
TEST(ToolCompile, TheDocumentItselfIsNoTarget) {
    const QString document = sampleDocument();
    const QByteArray before = TestFiles::readBytes(document);
    const QFileInfo info(document);
    // Leaves the folder and enters it again, as in /x/doc/../doc/Saga.bnl. The path differs as
    // text but leads to the same file, so comparing the strings alone would not catch it.
    const QString sameByAnotherName = info.absolutePath() + QStringLiteral("/../") +
                                      info.dir().dirName() + u'/' + info.fileName();
    for (const QString& target : {document, sameByAnotherName}) {
        // The format is given outright so that the target's extension can't be the reason for the
        // refusal.
        const ToolRun run = runTool({QStringLiteral("compile"), document, target,
                                     QStringLiteral("--format"), QStringLiteral("odt")});
        EXPECT_EQ(run.exitCode, 1) << target.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("is the document itself")))
            << run.err.toStdString();
        // An exit code alone would not show whether the file had been truncated before the
        // refusal, so the bytes are compared as well.
        EXPECT_EQ(TestFiles::readBytes(document), before) << "the document is untouched";
    }
}

TEST(ToolCompile, BadArgumentsGetAClearError) {
    const QString document = sampleDocument();
    const QString out = TestEnvironment::freshDir(QStringLiteral("out"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 marks a command line that is wrong in itself; 1 marks a well-formed one that
    // fails on the document, such as node 77 when the ids run from 0 to 3. In the case with
    // chapter level 2 and scene level 1 both numbers are within their ranges, and only the
    // combination is refused.
    const Case cases[] = {
        {{QStringLiteral("compile"), document}, 2, "usage: varnel-tool compile"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("book.rtf")},
         2,
         "the extension names no format"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--format"), QStringLiteral("wpd")},
         2,
         "unknown format 'wpd'"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--node"), QStringLiteral("77")},
         1,
         "there is no node with id 77"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--break"), QStringLiteral("chapter")},
         2,
         "--break takes page, scene or none"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--preset"), QStringLiteral("novel")},
         2,
         "--preset takes draft, manuscript or reading"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--font"), QStringLiteral("arial")},
         2,
         "--font takes times or courier"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--chapter-level"), QStringLiteral("deep")},
         2,
         "--chapter-level takes a level from 1 to 6"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--scene-level"), QStringLiteral("9")},
         2,
         "--scene-level takes a level from 0 to 6"},
        {{QStringLiteral("compile"), document, out + QStringLiteral("a.txt"),
          QStringLiteral("--chapter-level"), QStringLiteral("2"), QStringLiteral("--scene-level"),
          QStringLiteral("1")},
         2,
         "scenes lie below chapters"},
        {{QStringLiteral("compile"), out + QStringLiteral("none.bnl"),
          out + QStringLiteral("a.txt")},
         1,
         "no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        // Only part of the error text is matched, so the tool may print more around it.
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    // Checked once after the loop: nearly all the cases name a.txt as their target, and a refused
    // run must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("a.txt")));
}

// A character no installed font has: the PDF is written, and the tool says which character it
// lacks.
TEST(ToolCompile, NamesTheCharactersAPdfCannotDraw) {
    const QString document = sampleDocument("{\\rtf1\\ansi Sign \\u-9344?\\u-9215? here.\\par}");
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("b.pdf");
    const ToolRun run = runTool({QStringLiteral("compile"), document, out});
    // A missing glyph is only reported; it doesn't make the run fail.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // QFileInfo gives size 0 for a file that doesn't exist, so this also checks that the PDF is
    // there.
    EXPECT_TRUE(QFileInfo(out).size() > 0);
    // The message must name the joined code point, not the two surrogate halves.
    EXPECT_TRUE(run.err.contains(QStringLiteral("U+F0001"))) << run.err.toStdString();
}
