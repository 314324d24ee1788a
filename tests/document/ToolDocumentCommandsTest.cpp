/*
 * Runs the command-line tool on small documents and checks its exit code, its output and the files
 * it leaves behind. A helper packs a sample tree of four nodes and one RTF page into an archive,
 * and the tests print, convert, export and import it. Exit code 0 stands for success, 1 for a
 * command that was understood but could not be carried out, and 2 for arguments that make no
 * sense. Where a command could harm a file that is already there, the tests compare its bytes or
 * its list of members afterwards.
 */
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include "DocumentTestSupport.h"
#include "OtherProcesses.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Four nodes with ids 0 to 3 and, apart from Root, an icon other than 0, so that a mixed-up id or
// icon shows in the output. The chapter's caption holds a character outside Windows-1252, which
// makes the conversion tests cover the UTF-8 captions too.
QByteArray sampleTree() {
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0, 0);
    QStandardItem* chapter = tree.addNode(root, QStringLiteral("Kapitel – Über 竜"), 1, 5);
    tree.addNode(chapter, QStringLiteral("Scene"), 2, 9);
    tree.addNode(nullptr, QStringLiteral("Notes"), 3, 1);
    return TreeFile::encodeTreeStream(tree, {});
}

// The second paragraph has an escaped byte, fc, which is ü in Windows-1252, so printing the text
// proves that the RTF was decoded and not just copied.
const QByteArray kChapterRtf = "{\\rtf1\\ansi The first line.\\par Zweite Zeile \\'fc.}";

// Writes sample.bnl into dir and returns its path. The name is joined on without a separator, so
// dir has to end in one. The members are first written to a folder of their own, which leaves
// nothing but the document in dir.
QString sampleDocument(const QString& dir) {
    const QString work = TestEnvironment::freshDir();
    putFile(work + QStringLiteral("Nodes.tree"), sampleTree());
    // Node 1 is the one node with a page; 0, 2 and 3 have no text file.
    putFile(work + QStringLiteral("1.rtf"), kChapterRtf);
    const QString path = dir + QStringLiteral("sample.bnl");
    ZipDocument::writeArchive(
        path, {work + QStringLiteral("Nodes.tree"), work + QStringLiteral("1.rtf")});
    return path;
}

// Two blanks for each level below the top, in tree order.
const QString kTreePrintout = QStringLiteral("Root\n  Kapitel – Über 竜\n    Scene\nNotes\n");

} // namespace

TEST(ToolDocumentCommands, PrintsTheTreeOfEitherFormat) {
    const QString dir = TestEnvironment::freshDir();
    const QString document = sampleDocument(dir);
    ToolRun run = runTool({QStringLiteral("tree"), document});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kTreePrintout);
    run = runTool({QStringLiteral("tree"), document, QStringLiteral("--ids")});
    // The option adds the id and the icon behind the caption and keeps the indentation.
    EXPECT_TRUE(run.out.contains(QStringLiteral("  Kapitel – Über 竜  [id 1, icon 5]\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("    Scene  [id 2, icon 9]\n")));

    const QString legacy = dir + QStringLiteral("old.vrl");
    // The legacy archive gets the same two members as the sample, so one expected printout serves
    // both formats.
    putFile(legacy, legacyArchive({{"Nodes.tree", sampleTree()}, {"1.rtf", kChapterRtf}}));
    run = runTool({QStringLiteral("tree"), legacy});
    EXPECT_EQ(run.out, kTreePrintout);
}

TEST(ToolDocumentCommands, PrintsTheTextOfANode) {
    const QString document = sampleDocument(TestEnvironment::freshDir());
    ToolRun run = runTool({QStringLiteral("text"), document, QStringLiteral("1")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("The first line.")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Zweite Zeile ü.")));
    // A node without a text file has an empty page; an id no node has is an error.
    for (const char* id : {"0", "3"}) {
        run = runTool({QStringLiteral("text"), document, QString::fromLatin1(id)});
        EXPECT_EQ(run.exitCode, 0) << id;
        // Trimmed, because an empty page may still be printed with a line end.
        EXPECT_EQ(run.out.trimmed(), QString()) << id;
    }
    // The sample's ids end at 3. The number itself is well formed, which is why the exit code is 1
    // and not 2.
    run = runTool({QStringLiteral("text"), document, QStringLiteral("7")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no node has the id 7"))) << run.err.toStdString();
}

TEST(ToolDocumentCommands, ConvertsALegacyArchiveBesideIt) {
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("Saga.vrl");
    putFile(legacy, legacyArchive({{"Nodes.tree", sampleTree()}, {"1.rtf", kChapterRtf}}));
    const ToolRun run = runTool({QStringLiteral("convert-legacy"), legacy});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString converted = dir + QStringLiteral("Saga.bnl");
    // A caption does not fit Windows-1252: the marker member says the captions are UTF-8.
    EXPECT_EQ(unzipList(converted), (QStringList{"1.rtf", "Captions.utf8", "Nodes.tree"}));
    EXPECT_TRUE(unzipTestPasses(converted));
    // Printing the converted document shows that the captions came through the conversion, which
    // the list of members alone would not.
    EXPECT_EQ(runTool({QStringLiteral("tree"), converted}).out, kTreePrintout);
}

TEST(ToolDocumentCommands, ConversionNeverReplacesADocumentUnasked) {
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("story.vrl");
    const QString document = dir + QStringLiteral("story.bnl");
    // Stands where the conversion of story.vrl wants to write. It is no archive, so the smallest
    // write to it shows in the byte comparison.
    putFile(document, "years of work");
    struct Case {
        const char* label;
        QByteArray archive;
        QStringList extra;
        int exitCode;
        QString message;
    };
    const QByteArray valid = legacyArchive({{"Nodes.tree", sampleTree()}, {"1.rtf", kChapterRtf}});
    // The first half of a valid archive followed by its last 36 bytes. Both ends are genuine and
    // the middle is missing, so the damage does not show at the start or at the end alone.
    QByteArray cut = valid.left(valid.size() / 2) + valid.right(36);
    // The third case matters most: --force permits replacing the document, but not with the result
    // of an archive that cannot be read. In the last case the archive is good, and the message has
    // to name the option that would allow the replacement.
    const Case cases[] = {
        {"damaged archive",
         QByteArray("not an archive at all, really not"),
         {},
         1,
         QStringLiteral("damaged")},
        {"archive with a bad trailer", cut, {}, 1, QStringLiteral("damaged")},
        {"damaged archive, forced",
         QByteArray("not an archive"),
         {"--force"},
         1,
         QStringLiteral("damaged")},
        {"valid archive, not forced", valid, {}, 1, QStringLiteral("--force")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        putFile(legacy, c.archive);
        const ToolRun run =
            runTool(QStringList{QStringLiteral("convert-legacy"), legacy} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Checked after each failed run, so a conversion that damages the document is caught in
        // the case that did it.
        EXPECT_EQ(fileBytes(document), QByteArray("years of work"));
    }
    putFile(legacy, valid);
    const ToolRun forced =
        runTool({QStringLiteral("convert-legacy"), legacy, QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    // The old bytes are gone: the document now lists the members of the converted archive.
    EXPECT_EQ(unzipList(document), (QStringList{"1.rtf", "Captions.utf8", "Nodes.tree"}));
}

TEST(ToolDocumentCommands, ConversionReplacesItsOwnStaleTemporaryFile) {
    const QString dir = TestEnvironment::freshDir();
    const QString legacy = dir + QStringLiteral("Saga.vrl");
    putFile(legacy, legacyArchive({{"Nodes.tree", sampleTree()}, {"1.rtf", kChapterRtf}}));
    const QString staleSource = TestEnvironment::freshDir() + QStringLiteral("77.rtf");
    putFile(staleSource, "{\\rtf1 left by an interrupted save}");
    // Leaves a complete archive under the temporary name with the member 77.rtf in it. If the
    // conversion added to that file instead of starting it afresh, 77.rtf would turn up in the
    // list below.
    ASSERT_TRUE(ZipDocument::writeArchive(dir + QStringLiteral("Saga.~bnl"), {staleSource}));
    const ToolRun run = runTool({QStringLiteral("convert-legacy"), legacy});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(unzipList(dir + QStringLiteral("Saga.bnl")),
              (QStringList{"1.rtf", "Captions.utf8", "Nodes.tree"}));
    // The temporary file has to be gone once the document stands under its final name.
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("Saga.~bnl")));
}

TEST(ToolDocumentCommands, BadArgumentsAndFilesFail) {
    const QString dir = TestEnvironment::freshDir();
    // A missing document, an id that is not a number and a file of the wrong kind all give 2. No
    // x.bnl exists here, so the arguments have to be judged before the file is opened.
    EXPECT_EQ(runTool({QStringLiteral("tree")}).exitCode, 2);
    EXPECT_EQ(
        runTool({QStringLiteral("text"), dir + QStringLiteral("x.bnl"), QStringLiteral("one")})
            .exitCode,
        2);
    EXPECT_EQ(runTool({QStringLiteral("convert-legacy"), dir + QStringLiteral("x.bnl")}).exitCode,
              2);
    // From here on the arguments are in order and the file is at fault, so the code is 1.
    const ToolRun missing = runTool({QStringLiteral("tree"), dir + QStringLiteral("missing.bnl")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("missing.bnl")));
    putFile(dir + QStringLiteral("junk.bnl"), "not an archive");
    EXPECT_EQ(runTool({QStringLiteral("tree"), dir + QStringLiteral("junk.bnl")}).exitCode, 1);
}

TEST(ToolDocumentCommands, ExportThenImportDirGivesBackTheTreeAndTexts) {
    const QString dir = TestEnvironment::freshDir();
    const QString document = sampleDocument(dir);
    const QString folder = dir + QStringLiteral("tree");

    const ToolRun exported = runTool({QStringLiteral("export"), document, folder});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Each of the four nodes gets a file, even those without a page. The two folders belong to
    // Root and to the chapter, the nodes that have children.
    EXPECT_EQ(exported.out, QStringLiteral("exported 4 nodes to %1 as rtf: 4 files, 2 folders, "
                                           "0 failed\n")
                                .arg(folder));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Root/Kapitel – Über 竜/Scene.rtf")));

    const QString rebuilt = dir + QStringLiteral("rebuilt.bnl");
    const ToolRun imported =
        runTool({QStringLiteral("import-dir"), folder, rebuilt, QStringLiteral("--recursive")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Four files give four new nodes. The folders add none, because a folder and the file of the
    // same name stand for one node.
    EXPECT_EQ(imported.out,
              QStringLiteral("imported 4 files into %1: 4 new nodes, 0 failed\n").arg(rebuilt));
    // The new document's own "Root" holds the exported top-level nodes, sorted by name.
    EXPECT_EQ(runTool({QStringLiteral("tree"), rebuilt, QStringLiteral("--ids")}).out,
              QStringLiteral("Root  [id 0, icon 0]\n  Notes  [id 1, icon 0]\n  Root  [id 2, "
                             "icon 0]\n    Kapitel – Über 竜  [id 3, icon 0]\n      Scene  [id "
                             "4, icon 0]\n"));
    // The chapter had id 1 and now has id 3, since the new Root takes 0, Notes 1 and the exported
    // Root 2. Icons came back as 0, so the comparison rests on the text.
    EXPECT_EQ(runTool({QStringLiteral("text"), rebuilt, QStringLiteral("3")}).out,
              runTool({QStringLiteral("text"), document, QStringLiteral("1")}).out);
}

TEST(ToolDocumentCommands, ExportAndImportDirRefuseBadArguments) {
    const QString dir = TestEnvironment::freshDir();
    const QString document = sampleDocument(dir);
    // In turn: no target folder, an unknown format, --node without its value, no document to
    // import into, and an unknown file type.
    const QStringList bad[] = {
        {"export", document},
        {"export", document, dir, "--format", "doc"},
        {"export", document, dir, "--node"},
        {"import-dir", dir},
        {"import-dir", dir, dir + "x.bnl", "--types", "pdf"},
    };
    for (const QStringList& args : bad)
        EXPECT_EQ(runTool(args).exitCode, 2) << args.join(u' ').toStdString();
    // The id is a proper number that no node has, so this fails with 1 while doing the work, not
    // with 2.
    const ToolRun noNode = runTool({"export", document, dir + "out", "--node", "77"});
    EXPECT_EQ(noNode.exitCode, 1);
    EXPECT_TRUE(noNode.err.contains("no node with the id 77")) << noNode.err.toStdString();
    const ToolRun noFolder = runTool({"import-dir", dir + "missing", dir + "new.bnl"});
    EXPECT_EQ(noFolder.exitCode, 1);
    // A failed import must not leave an empty new document behind.
    EXPECT_FALSE(QFileInfo::exists(dir + "new.bnl"));
}

// Commands that only read a document never take its lock: they run while another program has it
// open for editing (or while another run of the tool reads it), and leave that program's lock as
// it was.
TEST(ToolDocumentCommands, ReadingCommandsRunWhileAnotherProgramHoldsTheLock) {
    // A real process, kept running for the whole test, lends its identity to the lock, so the lock
    // names a program that is alive.
    RunningProcess editor;
    const QString dir = TestEnvironment::freshDir();
    const QString document = sampleDocument(dir);
    writeLockOf(document, editor.identity());
    // Kept to compare byte for byte: a command that took the lock and then wrote it back in its
    // own form would be noticed.
    const QByteArray lockBefore = fileBytes(DocumentLock::lockPathFor(document));
    // Export and compile write files, but not into the document, so they count as reading commands
    // too.
    const QStringList commands[] = {
        {QStringLiteral("tree"), document},
        {QStringLiteral("text"), document, QStringLiteral("1")},
        {QStringLiteral("search"), document, QStringLiteral("line")},
        {QStringLiteral("export"), document, dir + QStringLiteral("exported")},
        {QStringLiteral("compile"), document, dir + QStringLiteral("out.txt")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        const ToolRun run = runTool(command);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("open for editing"))) << run.err.toStdString();
        EXPECT_EQ(fileBytes(DocumentLock::lockPathFor(document)), lockBefore);
    }
    // Without any lock, a reading command makes none.
    QFile::remove(DocumentLock::lockPathFor(document));
    const ToolRun run =
        runTool({QStringLiteral("export"), document, dir + QStringLiteral("again")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Names that begin with a dot are hidden on Unix-like systems, and entryList leaves them out
    // unless QDir::Hidden is given. Without it the list would be empty there even if a lock had
    // been left.
    EXPECT_TRUE(
        QDir(dir).entryList({QStringLiteral(".~lock.*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// import-dir into a document that exists: the document's pages stay as they were (taken from it
// as they are stored), a file named like the folder of an existing node gives that node its
// page, and the other files become new nodes with their pages.
TEST(ToolDocumentCommands, ImportDirIntoADocumentKeepsItsPagesAndAddsTheNewOnes) {
    const QString dir = TestEnvironment::freshDir();
    const QString document = sampleDocument(dir);
    const QString folder = dir + QStringLiteral("more/");
    // The imported folder stands for the document's Root, so this subfolder matches the existing
    // chapter below it, node 1.
    QDir().mkpath(folder + QStringLiteral("Kapitel – Über 竜"));
    putFile(folder + QStringLiteral("Kapitel – Über 竜/Kapitel – Über 竜.rtf"),
            "{\\rtf1\\ansi The chapter, imported.}");
    putFile(folder + QStringLiteral("Epilogue.rtf"), "{\\rtf1\\ansi The end.}");
    putFile(folder + QStringLiteral("Letter.txt"), "Dear reader,\ngoodbye.");
    const ToolRun imported =
        runTool({QStringLiteral("import-dir"), folder, document, QStringLiteral("--recursive")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Three files but two new nodes: the chapter's file replaces the page of node 1, while
    // Epilogue and Letter become nodes 4 and 5, the next ids after 0 to 3.
    EXPECT_EQ(imported.out,
              QStringLiteral("imported 3 files into %1: 2 new nodes, 0 failed\n").arg(document));
    EXPECT_TRUE(unzipTestPasses(document));
    EXPECT_EQ(runTool({QStringLiteral("text"), document, QStringLiteral("1")}).out,
              QStringLiteral("The chapter, imported.\n"));
    const QString tree = runTool({QStringLiteral("tree"), document, QStringLiteral("--ids")}).out;
    EXPECT_TRUE(tree.contains(QStringLiteral("Epilogue  [id 4")) &&
                tree.contains(QStringLiteral("Letter  [id 5")))
        << tree.toStdString();
    EXPECT_EQ(runTool({QStringLiteral("text"), document, QStringLiteral("4")}).out,
              QStringLiteral("The end.\n"));
    // The break inside the page is expected as CR LF, while the line end that closes the output is
    // LF alone.
    EXPECT_EQ(runTool({QStringLiteral("text"), document, QStringLiteral("5")}).out,
              QStringLiteral("Dear reader,\r\ngoodbye.\n"));
    // Imported again, the pages taken from the folder before are now the document's own.
    putFile(folder + QStringLiteral("Epilogue.rtf"), "{\\rtf1\\ansi Changed afterwards.}");
    // A folder that does not exist ends the import with 1, and the document has to come through it
    // unchanged.
    ASSERT_EQ(
        runTool({QStringLiteral("import-dir"), dir + QStringLiteral("none/"), document}).exitCode,
        1);
    const QString empty = dir + QStringLiteral("empty/");
    QDir().mkpath(empty);
    // An empty folder is no error. Neither this run nor the failed one names the folder with the
    // changed Epilogue.rtf, so node 4 has to keep "The end.", the text stored in the document.
    ASSERT_EQ(runTool({QStringLiteral("import-dir"), empty, document}).exitCode, 0);
    EXPECT_EQ(runTool({QStringLiteral("text"), document, QStringLiteral("4")}).out,
              QStringLiteral("The end.\n"));
    EXPECT_EQ(runTool({QStringLiteral("text"), document, QStringLiteral("1")}).out,
              QStringLiteral("The chapter, imported.\n"));
}
