/*
 * Tests exporting a branch of the node tree to a folder and importing a folder back into a tree.
 * Each test builds its nodes through the Document fixture, calls ExportNodeTree or ImportDirTree,
 * then compares the files on disk or the tree's outline, and often the summary counts. The name
 * tests come first because both directions rest on them: an exported file name becomes the node
 * title on import. Each Document owns a workspace that lasts as long as the object.
 */
#include "conversion/FolderTree.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"

#include "ConversionTestSupport.h"
#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace FolderTree;

namespace {

// An open document with an empty workspace whose tree starts with "Root" (id 0).
struct Document {
    // The order of these fields matters. The session is built from the prompter and the host, so
    // both must be declared before it; they are then also destroyed after it.
    ScriptedPrompter prompter;
    RecordingHost host;
    DocumentSession session{prompter, host};

    Document() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
    }
    // The destructor body runs before the fields are destroyed, so the session is still usable
    // here.
    ~Document() { Workspace::RemoveWorkspaceRoot(session); }

    QStandardItem* root() const { return session.tree().item(0); }

    // A new node under `parent` whose page holds `text`, its first word in bold; no page file
    // when `text` is null.
    QStandardItem* add(QStandardItem* parent, const QString& title, const QString& text = {}) {
        QStandardItem* node = Workspace::AddNewNode(session, parent, title);
        // Null and empty differ: the default argument is null and writes no file, while an empty
        // but non-null string would write an empty page.
        if (!text.isNull())
            writePage(NodeTreeModel::nodeId(node), text);
        return node;
    }

    // The ASSERT inside ends only this helper. The calling test goes on with the failure recorded.
    void writePage(int id, const QString& text) {
        QTextDocument page;
        QTextCursor cursor(&page);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Splits at the first space: "Inner book" gives index 5, so "Inner" is bold and " book" is
        // plain. Without a space the whole text is bold and the second insert is empty.
        const qsizetype space = text.indexOf(u' ');
        cursor.insertText(text.left(space < 0 ? text.size() : space), bold);
        cursor.insertText(text.mid(space < 0 ? text.size() : space), QTextCharFormat());
        ASSERT_TRUE(RtfFile::save(session.nodeFilePath(id, QStringLiteral(".rtf")), page));
    }

    QString pageText(const QStandardItem* node) const {
        const QString path = session.nodeFilePath(NodeTreeModel::nodeId(node), ".rtf");
        // A missing file gets its own marker, so that an outline can tell it from a page that
        // exists but is empty.
        if (!QFileInfo::exists(path))
            return QStringLiteral("<no page>");
        QTextDocument page;
        RtfFile::load(path, page);
        return page.toPlainText();
    }

    bool firstCharacterIsBold(const QStandardItem* node) const {
        QTextDocument page;
        RtfFile::load(session.nodeFilePath(NodeTreeModel::nodeId(node), ".rtf"), page);
        QTextCursor cursor(&page);
        // charFormat() describes the character before the cursor, so the cursor first steps over
        // the character to be tested.
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    }

    // The branch of `node` as indented lines "title: page text" (the text trimmed: converted
    // HTML starts and ends with paragraph breaks of its own).
    QStringList outline(const QStandardItem* node, int depth = 0) const {
        // Each level adds two spaces, so a grandchild of the starting node begins with four. Tests
        // that look up single lines depend on this exact prefix.
        QStringList lines = {QString(depth * 2, u' ') + NodeTreeModel::caption(node) +
                             QStringLiteral(": ") + pageText(node).trimmed()};
        for (int row = 0; row < node->rowCount(); ++row)
            lines += outline(node->child(row), depth + 1);
        return lines;
    }
};

// Every file below `folder`, relative to it and sorted.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    // Hidden and system entries are included so that stray output shows up too. Folders are not
    // listed, so an empty folder leaves no trace in the result.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString rtfText(const QString& path) {
    QTextDocument page;
    RtfFile::load(path, page);
    return page.toPlainText();
}

TEST(FolderTreeNames, SafeStemsStayInsideTheirFolder) {
    struct Case {
        QString title;
        QString stem;
    };
    // Separators, control characters and a leading dot become underscores: "../../x" turns into
    // "_._.._x", with only its first dot replaced. Reserved Windows device names get an underscore
    // before any extension, so "nul.txt" becomes "nul_.txt". "COM10" and "Console" only resemble
    // such names and stay as they are.
    const Case cases[] = {
        {"Chapter 1", "Chapter 1"},
        {"What?", "What_"},
        {"../../x", "_._.._x"},
        {"/x/y", "_x_y"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"..", "_."},
        {".hidden", "_hidden"},
        {"", "_"},
        {"CON", "CON_"},
        {"nul.txt", "nul_.txt"},
        {"com7", "com7_"},
        {"COM10", "COM10"},
        {"Console", "Console"},
        {"tab\there", "tab_here"},
        {"Café", "Café"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(safeStem(c.title), c.stem) << c.title.toStdString();

    const QString longTitle = QString(300, QChar(0x00E9)); // two bytes each in UTF-8
    const QString stem = safeStem(longTitle);
    // The limit counts UTF-8 bytes, not characters: 300 letters of two bytes each are 600 bytes,
    // cut to 100 letters or 200 bytes.
    EXPECT_EQ(stem.toUtf8().size(), 200);
    EXPECT_EQ(safeStem(QString(299, u'a') + QChar(0x1F600)).size(), 200);
    // 199 bytes plus a four-byte character make 203, over the limit of 200. Only one byte is left
    // for the last character, so it is dropped whole and the stem ends at 199.
    const QString emoji = QString(199, u'a') + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(safeStem(emoji), QString(199, u'a')) << "a character is never split";
}

TEST(FolderTreeNames, SiblingsGetDistinctNamesIgnoringCase) {
    // Names given earlier count as taken, including generated ones. "ch" clashes with "Ch" and
    // becomes "ch [2]", so the title "Ch [2]" has to become "Ch [2] [2]", and "CH" finds 2 taken
    // and gets 3. The extensions count too: "Pic" with ".jpg" would equal the stem "Pic.jpg", so
    // it becomes "Pic [2]".
    const QStringList stems =
        uniqueStems({"Ch", "ch", "Ch [2]", "CH", "a/b", "a_b", "Pic.jpg", "Pic"}, {".rtf", ".jpg"});
    EXPECT_EQ(stems, QStringList({"Ch", "ch [2]", "Ch [2] [2]", "CH [3]", "a_b", "a_b [2]",
                                  "Pic.jpg", "Pic [2]"}));
}

TEST(FolderTreeExport, WritesOneFilePerNodeAndAFolderPerParent) {
    Document doc;
    QStandardItem* book = doc.add(doc.root(), "Book", "Book text");
    QStandardItem* ch1 = doc.add(book, "Ch 1", "One");
    doc.add(book, "Ch 2", "Two");
    doc.add(ch1, "Scene", "Scene text");
    TestFiles::writeBytes(doc.session.nodeFilePath(NodeTreeModel::nodeId(ch1), ".jpg"), "JPEG");
    const QString out = TestEnvironment::freshDir() + QStringLiteral("/Out");

    // The type is given in capitals, yet the files below end in ".rtf": its case does not matter.
    const ExportSummary summary = ExportNodeTree(doc.session, "RTF", out, book);

    EXPECT_EQ(filesBelow(out), QStringList({"Book.rtf", "Book/Ch 1.jpg", "Book/Ch 1.rtf",
                                            "Book/Ch 1/Scene.rtf", "Book/Ch 2.rtf"}));
    EXPECT_EQ(rtfText(out + "/Book/Ch 1/Scene.rtf"), "Scene text");
    EXPECT_EQ(TestFiles::readBytes(out + "/Book/Ch 1.jpg"), "JPEG");
    EXPECT_EQ(summary.nodes, 4);
    // Five files are on disk but four are counted, one page per node; the copied picture is not
    // included. The two folders are "Book" and "Book/Ch 1", without the output folder itself.
    EXPECT_EQ(summary.files, 4);
    EXPECT_EQ(summary.folders, 2);
    EXPECT_EQ(summary.failures, 0);
    EXPECT_FALSE(summary.cancelled);
    EXPECT_EQ(doc.host.progress.first(), 0);
    EXPECT_EQ(doc.host.progress.last(), 100);
    EXPECT_GE(doc.host.eventPumps, 4);
}

TEST(FolderTreeExport, TypesHtmlTextAndUnknown) {
    Document doc;
    QStandardItem* top = doc.add(doc.root(), "Top", "Grüße – “quoted”");
    doc.add(top, "Empty"); // no page file
    doc.add(top, "Euro", "Price 5 €");
    doc.add(top, "Greek", "Καλημέρα κόσμε");
    const QString out = TestEnvironment::freshDir();

    ExportNodeTree(doc.session, "txt", out + "/txt", top);
    EXPECT_EQ(TestFiles::readBytes(out + "/txt/Top/Empty.txt"), "");
    // The euro sign is the single byte 0x80 in Windows-1252.
    EXPECT_EQ(TestFiles::readBytes(out + "/txt/Top/Euro.txt"), "Price 5 \x80")
        << "text that fits Windows-1252 is written in it";
    EXPECT_EQ(TestFiles::readBytes(out + "/txt/Top/Greek.txt"), QString("Καλημέρα κόσμε").toUtf8())
        << "text that does not fit is written as UTF-8, so nothing is lost";

    ExportNodeTree(doc.session, "HTML", out + "/html", top);
    // The bytes are widened one by one, which is enough here because the text looked for is plain
    // ASCII.
    const QString html = QString::fromLatin1(TestFiles::readBytes(out + "/html/Top.html"));
    EXPECT_TRUE(html.contains("<TITLE>Top</TITLE>", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + "/html/Top/Empty.html"));

    // An unknown type is no error: no page is written, but the folder for the node with children
    // is still made.
    ExportNodeTree(doc.session, "doc", out + "/doc", top);
    EXPECT_EQ(filesBelow(out + "/doc"), QStringList());
    EXPECT_TRUE(QFileInfo(out + "/doc/Top").isDir()) << "folders are made for nodes with children";
}

TEST(FolderTreeExport, HostileTitlesNeverLeaveTheFolderNorOverwriteASibling) {
    Document doc;
    const QStringList titles = {"../../x", "/x/y", "a/b",  "a_b",  "CON",  "",
                                "..",      ".",    "Same", "same", "Same", QString(300, u'L')};
    QStandardItem* top = doc.add(doc.root(), "Top", "top");
    for (int i = 0; i < titles.size(); ++i) {
        // Every page gets a different text, so a file overwritten by a sibling shows up below as a
        // lost text.
        QStandardItem* node = doc.add(top, titles[i], QStringLiteral("page %1").arg(i));
        doc.add(node, "child", QStringLiteral("child %1").arg(i));
    }
    const QString base = TestEnvironment::freshDir();
    // The output lies two levels below the base so that an escape lands where the test looks.
    // Children of Top belong in "out/inner/Top", so a raw "../../x" would end up in "out", which
    // must hold nothing but "inner".
    const QString out = base + "/out/inner";

    const ExportSummary summary = ExportNodeTree(doc.session, "rtf", out, top);

    EXPECT_EQ(summary.failures, 0);
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"out"}));
    EXPECT_EQ(QDir(base + "/out").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"inner"}));
    const QStringList files = filesBelow(out);
    // One file for Top plus a page and a child page for each of the 12 titles makes 25.
    ASSERT_EQ(files.size(), 1 + 2 * titles.size()) << files.join(" | ").toStdString();
    QStringList texts;
    for (const QString& file : files)
        texts << rtfText(out + u'/' + file);
    texts.sort();
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), files.size()) << "every node has its own file";
    // 255 bytes is the usual limit for one file name. The title of 300 letters would break it if
    // it were not shortened.
    for (const QString& file : files)
        EXPECT_LE(QFileInfo(file).fileName().toUtf8().size(), 255) << file.toStdString();
}

TEST(FolderTreeExport, ExistingLinksAreReplacedNotFollowed) {
    Document doc;
    QStandardItem* top = doc.add(doc.root(), "Top", "new text");
    doc.add(top, "Child", "child");
    const QString base = TestEnvironment::freshDir();
    const QString out = base + "/out";
    QDir().mkpath(out);
    TestFiles::writeBytes(base + "/victim.rtf", "keep me");
    QDir().mkpath(base + "/elsewhere");
    // The first argument is the target and the second the new link. Both links sit exactly where
    // the export wants to write: one in place of Top's page, the other in place of its folder.
    ASSERT_TRUE(QFile::link(base + "/victim.rtf", out + "/Top.rtf"));
    ASSERT_TRUE(QFile::link(base + "/elsewhere", out + "/Top"));

    const ExportSummary summary = ExportNodeTree(doc.session, "rtf", out, top);

    EXPECT_EQ(TestFiles::readBytes(base + "/victim.rtf"), "keep me");
    EXPECT_EQ(rtfText(out + "/Top.rtf"), "new text");
    EXPECT_TRUE(QDir(base + "/elsewhere").isEmpty()) << "a linked folder is not written into";
    // Top's page was written in place of its link, so the one failure comes from the branch below
    // the linked folder.
    EXPECT_EQ(summary.failures, 1);
}

TEST(FolderTreeRoundTrip, ExportedTreeImportsAsTheSameTree) {
    Document source;
    // A folder tree keeps no order of its own: siblings come back sorted by name, so they are
    // made in that order here.
    QStandardItem* book = source.add(source.root(), "Bücher", "Erste Seite");
    source.add(book, "Book", "Inner book");
    QStandardItem* part = source.add(book, "Kapitel Část 1", "Příliš žluťoučký kůň");
    source.add(part, "Scène", "Déjà vu");
    source.add(part, "日本語", "こんにちは 世界");
    QStandardItem* same = source.add(book, "Same", "outer same");
    source.add(same, "Same", "inner same"); // a child named like its parent keeps its own page
    source.add(same, "What?", "question");
    const QString out = TestEnvironment::freshDir();
    ExportNodeTree(source.session, "rtf", out, book);

    Document target;
    ImportSummary summary;
    QString error;
    ASSERT_TRUE(ImportDirTree(target.session, {out, true, true, true, false}, target.root(),
                              &summary, nullptr, &error))
        << error.toStdString();

    // "Bücher.rtf" and the folder "Bücher" come back as one node, not two.
    ASSERT_EQ(target.root()->rowCount(), 1);
    QStringList expected = source.outline(book);
    // Inside a folder, a page with the folder's own name is imported as the folder's page. The
    // export therefore names the inner child "Same [2]", and the import takes its title from that
    // file name. The line must be present in the outline, since replace() needs a valid index.
    expected.replace(expected.indexOf("    Same: inner same"), "    Same [2]: inner same");
    expected.replace(expected.indexOf("    What?: question"), "    What_: question");
    EXPECT_EQ(target.outline(target.root()->child(0)), expected);
    // This is "Book", whose page is "Inner book": the bold first word shows that formatting
    // survives, not only text.
    EXPECT_TRUE(target.firstCharacterIsBold(target.root()->child(0)->child(0)));
    EXPECT_EQ(summary.files, 8);
    EXPECT_EQ(summary.nodes, 8);
    EXPECT_EQ(summary.failures, 0);
}

TEST(FolderTreeImport, FilesOfAFolderBecomeChildrenInTypeOrder) {
    const QString in = TestEnvironment::freshDir();
    TestFiles::writeBytes(in + "/a.rtf", "{\\rtf1\\ansi a page}");
    // The lone byte 0xE9 is not valid UTF-8, so the file must be read as Windows-1252 to give
    // "café". The next file starts with a UTF-8 byte order mark, which must not end up in the
    // page.
    TestFiles::writeBytes(in + "/B.txt", "caf\xe9 line\r\nsecond");
    TestFiles::writeBytes(in + "/C.txt", "\xef\xbb\xbfUTF-8 \xe2\x82\xac");
    TestFiles::writeBytes(in + "/d.html", "<html><body><p>Hello <b>web</b></p></body></html>");
    TestFiles::writeBytes(in + "/skip.doc", "not imported");
    QDir().mkpath(in + "/sub");
    TestFiles::writeBytes(in + "/sub/deep.rtf", "{\\rtf1 deep}");

    struct Case {
        ImportOptions options;
        QStringList outline;
    };
    // The four flags after the folder select subfolders, RTF, text and HTML, in that order. The
    // first case leaves out "d.html" and "sub", the second takes only "d.html", and the third
    // descends into "sub" but skips the text files.
    const Case cases[] = {
        {{in, false, true, true, false},
         {"Root: <no page>", "  a: a page", "  B: café line\nsecond", "  C: UTF-8 €"}},
        {{in, false, false, false, true}, {"Root: <no page>", "  d: Hello web"}},
        {{in, true, true, false, false},
         {"Root: <no page>", "  a: a page", "  sub: <no page>", "    deep: deep"}},
    };
    for (const Case& c : cases) {
        // Each case needs a new tree, because files imported into the same node again are added a
        // second time.
        Document doc;
        ImportSummary summary;
        ASSERT_TRUE(ImportDirTree(doc.session, c.options, doc.root(), &summary));
        EXPECT_EQ(doc.outline(doc.root()), c.outline);
    }
}

TEST(FolderTreeImport, NumberedChaptersAndAccentedNamesImportInNumberAndLocaleOrder) {
    const QString in = TestEnvironment::freshDir();
    // Created out of order on purpose. Plain character order would put "Chapter 10" before
    // "Chapter 2" and "Émile" after "Zoë"; the import must compare numbers by value and accented
    // letters by language rules.
    for (const char* name : {"Chapter 10 - End", "Zoë", "Chapter 2 - Storm", "Émile",
                             "Chapter 1 - Start", "Chapter 11 - After"})
        TestFiles::writeBytes(in + u'/' + QString::fromUtf8(name) + ".txt", "page");
    for (const char* folder : {"Part 10", "Part 9"}) {
        QDir().mkpath(in + u'/' + QLatin1String(folder));
        TestFiles::writeBytes(in + u'/' + QLatin1String(folder) + "/x.txt", "x");
    }
    Document doc;
    ASSERT_TRUE(ImportDirTree(doc.session, {in, true, true, true, false}, doc.root(), nullptr));
    // Files come before folders at each level, so "Zoë" precedes "Part 9".
    EXPECT_EQ(doc.outline(doc.root()).join(u'|').toStdString(),
              "Root: <no page>|  Chapter 1 - Start: page|  Chapter 2 - Storm: page|"
              "  Chapter 10 - End: page|  Chapter 11 - After: page|  Émile: page|  Zoë: page|"
              "  Part 9: <no page>|    x: x|  Part 10: <no page>|    x: x");
}

TEST(FolderTreeImport, SecondImportFindsFoldersAgainAndNamedPagesFillFolders) {
    const QString in = TestEnvironment::freshDir();
    QDir().mkpath(in + "/x/y");
    TestFiles::writeBytes(in + "/x/y/z.txt", "zed");
    QDir().mkpath(in + "/Notes");
    TestFiles::writeBytes(in + "/Notes/Notes.rtf", "{\\rtf1 notes page}");
    TestFiles::writeBytes(in + "/Root.txt", "not the root's page");
    Document doc;
    // Id 0 is the root node. Its page must survive the import, even though the folder holds a file
    // called "Root.txt".
    doc.writePage(0, "root page");

    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(ImportDirTree(doc.session, {in, true, true, true, false}, doc.root(), nullptr));

    // The second run finds "Notes", "x" and "y" again instead of adding them twice, but plain
    // files are added once per run, hence two "z" nodes and a second "Root" at the end.
    // "Notes.rtf" fills the page of its folder in both runs and never becomes a child.
    EXPECT_EQ(doc.outline(doc.root()),
              QStringList({"Root: root page", "  Root: not the root's page", "  Notes: notes page",
                           "  x: <no page>", "    y: <no page>", "      z: zed", "      z: zed",
                           "  Root: not the root's page"}));
}

TEST(FolderTreeImport, MissingFolderIsAnErrorAndChangesNothing) {
    Document doc;
    QString error;
    EXPECT_FALSE(ImportDirTree(doc.session, {"/nonexistent/folder", true}, doc.root(), nullptr,
                               nullptr, &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    // The one node left is the root that the fixture started with.
    EXPECT_EQ(doc.session.tree().nodeCount(), 1);
}

TEST(FolderTreeTransfer, CancelStopsBetweenItemsAndKeepsWhatWasDone) {
    const QString in = TestEnvironment::freshDir();
    for (int i = 0; i < 10; ++i)
        TestFiles::writeBytes(in + QStringLiteral("/f%1.txt").arg(i), "text");
    Document doc;
    TransferRun run;
    // The handler runs inside the import, between two items. Cancelling at a count of 3 must
    // therefore leave exactly three finished nodes out of ten files.
    QObject::connect(&run, &TransferRun::progress, [&run](int, const QString&) {
        if (run.done() == 3)
            run.cancel();
    });
    ImportSummary summary;
    // A cancelled import still returns true; only summary.cancelled tells it from a complete one.
    ASSERT_TRUE(ImportDirTree(doc.session, {in, false}, doc.root(), &summary, &run));
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.files, 3);
    EXPECT_EQ(doc.root()->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(doc.pageText(doc.root()->child(row)), "text");

    TransferRun exportRun;
    // Cancelled before the export starts: the request must still hold when the export begins, so
    // not even the first node is written.
    exportRun.cancel();
    const ExportSummary exported =
        ExportNodeTree(doc.session, "rtf", TestEnvironment::freshDir(), doc.root(), &exportRun);
    EXPECT_TRUE(exported.cancelled);
    EXPECT_EQ(exported.nodes, 0);
}

} // namespace
