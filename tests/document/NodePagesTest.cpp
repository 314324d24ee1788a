/*
 * Exercises how one set of in-memory pages (text, grid, picture) is shared by all nodes of a
 * document and swapped through the workspace files. The tests add nodes to the tree, edit the
 * session's pages directly, and call SwitchNode, which stores changed pages of the node being left
 * before it loads those of the chosen one. The results are read back from the session, from the
 * files at nodeFilePath and from the signals of the pages object. Expected dialogs and messages
 * are queued on the prompter before the call that raises them.
 */
#include "document/MatrixFile.h"

#include "DocumentTestSupport.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Hangs the new node below the first top-level item, whose own page files the tests look up under
// id 0. The caller picks the id, and the returned item is what SwitchNode takes.
QStandardItem* addChild(DocumentSession& s, const QString& caption, int id) {
    return s.tree().addNode(s.tree().item(0), caption, id);
}

// A grid position may hold no item at all. That reads as an empty string here, so a comparison
// with QString() accepts both a missing item and one without text.
QString cell(DocumentSession& s, int row, int column) {
    const QStandardItem* item = s.matrixPage().item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST(NodePages, SwitchingStoresTheNodeLeftAndLoadsTheChosenOne) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* a = addChild(s, QStringLiteral("Alpha"), 1);
    QStandardItem* b = addChild(s, QStringLiteral("Beta"), 2);

    // Only the text page of the root is edited, so the switch has to write its .rtf file and no
    // .matrix file.
    s.textPage().setPlainText(QStringLiteral("Root's text"));
    d.pages.SwitchNode(a);
    EXPECT_EQ(s.currentNodeId(), 1);
    EXPECT_TRUE(s.isModified()); // the changed page of "Root" was stored
    EXPECT_TRUE(QFileInfo::exists(s.nodeFilePath(0, QStringLiteral(".rtf"))));
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(0, QStringLiteral(".matrix"))))
        << "an unchanged page stays as it was";
    EXPECT_EQ(d.shown.caption, QStringLiteral(" - (Alpha) - Varnel"));
    // The dash and the accented letters check that text outside ASCII survives the way into the
    // file and back.
    s.textPage().setPlainText(QStringLiteral("Alpha's text – ünïcode"));
    // The cell text contains the character that separates cells in the matrix file. Written
    // without quotes, it would come back as two cells.
    s.matrixPage().setItem(0, 1, new QStandardItem(QStringLiteral("a|b")));

    d.pages.SwitchNode(b);
    EXPECT_TRUE(s.textPage().toPlainText().isEmpty());
    EXPECT_EQ(cell(s, 0, 1), QString());
    EXPECT_EQ(s.imageBytes, NodePages::blankJpeg());

    // Beta's pages have replaced Alpha's in memory by now, so what appears after this switch can
    // only come from Alpha's stored files.
    d.pages.SwitchNode(a);
    EXPECT_EQ(s.textPage().toPlainText(), QStringLiteral("Alpha's text – ünïcode"));
    EXPECT_EQ(cell(s, 0, 1), QStringLiteral("a|b"));
    // The ten characters cover the whole first row: an empty cell 0, the quoted cell 1 and three
    // empty cells, hence one separator before the quotes and three after. Trailing empty cells are
    // kept.
    EXPECT_EQ(MatrixFile::format(s.matrixPage()).left(10), QStringLiteral("|\"a|b\"|||\r"));
}

// A page that cannot be written to the workspace (a full disk, a folder in the file's place)
// is never dropped: the node stays shown with its words, and a save says it failed.
TEST(NodePages, APageThatCannotBeStoredStaysShownAndFailsTheSave) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* a = addChild(s, QStringLiteral("Alpha"), 1);
    QStandardItem* b = addChild(s, QStringLiteral("Beta"), 2);
    d.pages.SwitchNode(a);
    s.textPage().setPlainText(QStringLiteral("Alpha's words"));
    const QString blocked = s.nodeFilePath(1, QStringLiteral(".rtf"));
    // A folder at this path makes opening it for writing fail even when the tests run as root,
    // which removing write permission would not do.
    ASSERT_TRUE(QDir().mkpath(blocked));

    QList<QStandardItem*> reselected;
    QObject::connect(&d.pages, &NodePages::selectNodeRequested,
                     [&](QStandardItem* node) { reselected.append(node); });
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("stays shown"));
    d.pages.SwitchNode(b);
    EXPECT_EQ(s.currentNodeId(), 1);
    EXPECT_EQ(s.textPage().toPlainText(), QStringLiteral("Alpha's words"));
    EXPECT_EQ(reselected, QList<QStandardItem*>{a}) << "the tree shows the node still loaded";

    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("could not be saved"));
    // Saving also has to store the loaded page first, so the same blocked path makes it fail. No
    // document file may appear, and the document must stay modified.
    EXPECT_FALSE(d.file.SaveDocument(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(s.isModified());

    // Once the page can be written, the switch goes ahead and the words come back.
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    d.pages.SwitchNode(b);
    EXPECT_EQ(s.currentNodeId(), 2);
    // Node 2 was loaded in between, so the words have to come from the .rtf file that the previous
    // switch wrote.
    d.pages.SwitchNode(a);
    EXPECT_EQ(s.textPage().toPlainText(), QStringLiteral("Alpha's words"));

    // The pages of a node taken out of the tree belong to no node: nothing holds the switch.
    s.textPage().setPlainText(QStringLiteral("deleted node's words"));
    // The path holds a regular file since the switch succeeded, and it must go before a folder of
    // the same name can be made to block writing again.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // removeRow deletes the item, so `a` must not be used after this line. The session still has
    // id 1 as its current node, although the tree no longer contains it.
    s.tree().item(0)->removeRow(a->row());
    d.pages.SwitchNode(b);
    EXPECT_EQ(s.currentNodeId(), 2);
}

TEST(NodePages, ChoosingTheLoadedNodeStoresNothing) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QSignalSpy switched(&d.pages, &NodePages::nodeSwitched);
    d.pages.SwitchNode(s.tree().item(0)); // "Root" is loaded after a reset
    EXPECT_FALSE(s.isModified());
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(0, QStringLiteral(".rtf"))));
    // Choosing the loaded node still emits nodeSwitched once, even though nothing is stored. A
    // null node emits nothing, so the count stays at 1 below.
    EXPECT_EQ(switched.count(), 1); // the window still shows the "Editor" tab
    d.pages.SwitchNode(nullptr);
    EXPECT_EQ(switched.count(), 1);
}

TEST(NodePages, NothingIsStoredWhileNoNodeIsLoaded) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* a = addChild(s, QStringLiteral("A"), 1);
    // The pages in memory now belong to no node. Storing them would create files under the marker
    // id, which the check after the switch rules out.
    s.setCurrentNodeId(DocumentSession::kNoCurrentNode); // as right after opening
    d.pages.SwitchNode(a);
    EXPECT_FALSE(s.isModified());
    EXPECT_FALSE(
        QFileInfo::exists(s.nodeFilePath(DocumentSession::kNoCurrentNode, QStringLiteral(".rtf"))));
    EXPECT_EQ(s.currentNodeId(), 1);
}

TEST(NodePages, ANodeWithoutAMatrixFileShowsTheStartGrid) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* big = addChild(s, QStringLiteral("big"), 1);
    QStandardItem* plain = addChild(s, QStringLiteral("plain"), 2);
    QStandardItem* third = addChild(s, QStringLiteral("third"), 3);
    d.pages.SwitchNode(big);
    // Fills the grid with eight rows of three cells, a shape the next node must not inherit.
    MatrixFile::fill(s.matrixPage(), QList<QStringList>(8, QStringList{"x", "y", "z"}));
    d.pages.SwitchNode(plain);
    // A large grid does not spread to every node shown after it.
    EXPECT_EQ(s.matrixPage().rowCount(), MatrixFile::kDefaultRows);
    EXPECT_EQ(s.matrixPage().columnCount(), MatrixFile::kDefaultColumns);
    // This position held "z" in the large grid, so an empty cell shows that the contents were
    // replaced as well as the size.
    EXPECT_EQ(cell(s, 4, 2), QString());
    // Eight rows of seven bytes, 56 in all: the file has exactly the three filled columns, with no
    // separators for further empty ones.
    EXPECT_EQ(fileBytes(s.nodeFilePath(1, QStringLiteral(".matrix"))),
              QByteArray("x|y|z\r\n").repeated(8));
    // Unchanged, the node's pages are not written: it still has no matrix or image file.
    d.pages.SwitchNode(third);
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(2, QStringLiteral(".matrix"))));
    EXPECT_FALSE(QFileInfo::exists(s.nodeFilePath(2, QStringLiteral(".jpg"))));
}

TEST(NodePages, UnreadablePageFilesGiveEmptyPages) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* bad = addChild(s, QStringLiteral("bad"), 4);
    putFile(s.nodeFilePath(4, QStringLiteral(".jpg")), "not a picture at all");
    QDir().mkpath(s.nodeFilePath(4, QStringLiteral(".matrix"))); // a folder, not a file
    // This text sits in the grid of the node being left. If a failed load kept the old grid, it
    // would turn up under "bad".
    s.matrixPage().setItem(1, 1, new QStandardItem(QStringLiteral("stale")));
    d.pages.SwitchNode(bad);
    EXPECT_EQ(s.imageBytes, NodePages::blankJpeg());
    EXPECT_EQ(cell(s, 1, 1), QString());
    EXPECT_TRUE(s.textPage().isEmpty());
}

TEST(NodePages, TheBackgroundAndIndicatorFollowThePropertyFile) {
    struct Case {
        const char* label;
        QByteArray ini; // empty: no property file
        QColor background;
        bool indicator;
    };
    // An invalid QColor() means that the node sets no background. Values of -1, missing keys and
    // 32768, which lies outside 0 to 255, all lead to it. The indicator depends only on whether
    // the property file exists, so it is true even for a file without an [Options] section.
    const Case cases[] = {
        {"no property file", {}, QColor(), false},
        {"colour set", "[Options]\r\nbgR=255\r\nbgG=128\r\nbgB=0\r\n", QColor(255, 128, 0), true},
        {"no colour", "[Options]\r\nbgR=-1\r\nbgG=-1\r\nbgB=-1\r\n", QColor(), true},
        {"keys missing", "[Properties]\r\nTitle=x\r\n", QColor(), true},
        {"window colour", "[Options]\r\nbgR=5\r\nbgG=0\r\nbgB=32768\r\n", QColor(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenDocumentFixture d;
        QStandardItem* n = addChild(d.session, QStringLiteral("n"), 9);
        if (!c.ini.isEmpty())
            putFile(d.session.nodeFilePath(9, QStringLiteral(".ini")), c.ini);
        QSignalSpy indicator(&d.pages, &NodePages::propertyFileChanged);
        d.pages.SwitchNode(n);
        EXPECT_EQ(d.pages.pageBackground(), c.background);
        EXPECT_EQ(d.pages.hasPropertyFile(), c.indicator);
        // One signal is due for each switch, also when there is no property file. The check must
        // stop the test on failure, because the next line reads the first entry of the list.
        ASSERT_EQ(indicator.count(), 1);
        EXPECT_EQ(indicator.first().first().toBool(), c.indicator);
    }
}

TEST(NodePages, SelectNodeByIdTakesTheFirstNodeDepthFirst) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* first = addChild(s, QStringLiteral("first"), 3);
    // Uses id 3 a second time, without a parent. A depth-first walk reaches the child of the first
    // top-level item before any later top-level item, so the request must carry `first`.
    s.tree().addNode(nullptr, QStringLiteral("second"), 3);
    QSignalSpy selected(&d.pages, &NodePages::selectNodeRequested);
    EXPECT_TRUE(d.pages.SelectNodeById(3));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().value<QStandardItem*>(), first);
    // The caption has changed too: selecting by id loads the node and does not merely ask the tree
    // to highlight it.
    EXPECT_EQ(d.shown.caption, QStringLiteral(" - (first) - Varnel"));
    EXPECT_FALSE(d.pages.SelectNodeById(42));
    EXPECT_EQ(selected.count(), 1);
}

// After another view moved nodes the tree pane is asked to select the node shown again.
TEST(NodePages, SelectShownNodeAsksForTheNodeShownWithoutSwitching) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* node = addChild(s, QStringLiteral("shown"), 3);
    QSignalSpy selected(&d.pages, &NodePages::selectNodeRequested);
    d.pages.SwitchNode(node);
    // Drops whatever the switch itself emitted, so that the count below covers selectShownNode
    // alone. The second spy is created after the switch for the same reason.
    selected.clear();
    QSignalSpy switched(&d.pages, &NodePages::nodeSwitched);
    d.pages.selectShownNode();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().value<QStandardItem*>(), node);
    EXPECT_EQ(switched.count(), 0);
}

TEST(NodePages, PictureCommandsUseTheirDialogs) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    // The odd size of 7 by 3 identifies this picture in the later checks, where JPEG's lossy
    // pixels could not be compared exactly.
    QImage png(7, 3, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir + QStringLiteral("red.png")));
    d.prompter.expectOpenFile(dir + QStringLiteral("red.png"));
    EXPECT_TRUE(d.pages.ImportJpegImage());
    EXPECT_EQ(d.session.imagePage.size(), QSize(7, 3));
    // A JPEG stream starts with the bytes FF D8 and a PNG does not, so the import must have
    // converted the picture.
    EXPECT_EQ(d.session.imageBytes.left(2), QByteArray("\xFF\xD8")); // kept as JPEG
    d.prompter.expectSaveFile(dir + QStringLiteral("out.jpg"));
    EXPECT_TRUE(d.pages.ExportJpegImage());
    // The export writes the kept bytes unchanged; encoding the picture again could alter them.
    EXPECT_EQ(fileBytes(dir + QStringLiteral("out.jpg")), d.session.imageBytes);

    // The name ends in .jpg but the content is text, so the import has to judge by content. The
    // picture imported before must survive the refusal.
    putFile(dir + QStringLiteral("text.jpg"), "plain text");
    d.prompter.expectOpenFile(dir + QStringLiteral("text.jpg"));
    d.prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("not a picture"));
    EXPECT_FALSE(d.pages.ImportJpegImage());
    EXPECT_EQ(d.session.imagePage.size(), QSize(7, 3));
    // An empty path stands for a cancelled dialog: the import returns false, and no message is
    // expected.
    d.prompter.expectOpenFile(QString());
    EXPECT_FALSE(d.pages.ImportJpegImage());
    EXPECT_TRUE(d.session.isModified()); // the imported picture is a change of the document
}

// Only a change marks the document: looking at nodes does not, an edit of any page does.
TEST(NodePages, OnlyChangedPagesMarkTheDocument) {
    const QString dir = TestEnvironment::freshDir();
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir + QStringLiteral("red.jpg")));
    // The labels also steer the checks below, where "nothing" and "text" are compared by name.
    // Renaming one of them means changing the comparison too.
    const struct {
        const char* edit;
        std::function<void(OpenDocumentFixture&)> apply;
    } cases[] = {
        {"nothing", [](OpenDocumentFixture&) {}},
        {"text", [](OpenDocumentFixture& d) { d.session.textPage().setPlainText("typed"); }},
        {"cell",
         [](OpenDocumentFixture& d) {
             d.session.matrixPage().setItem(1, 1, new QStandardItem("x"));
         }},
        {"row", [](OpenDocumentFixture& d) { d.pages.AddRow(); }},
        {"column", [](OpenDocumentFixture& d) { d.pages.AddColumn(); }},
        {"picture",
         [&](OpenDocumentFixture& d) {
             d.prompter.expectOpenFile(dir + QStringLiteral("red.jpg"));
             d.pages.ImportJpegImage();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        OpenDocumentFixture d;
        DocumentSession& s = d.session;
        QStandardItem* a = addChild(s, QStringLiteral("A"), 1);
        d.pages.SwitchNode(a);
        d.pages.SwitchNode(s.tree().item(0));
        EXPECT_FALSE(s.isModified()) << "switching alone changes nothing";
        c.apply(d);
        const bool edited = QByteArray(c.edit) != "nothing";
        // Expected state before and after the next switch: "nothing" gives false and false, "text"
        // gives false and true, the other four cases give true and true. Typed text counts as a
        // change only once the switch stores the page.
        EXPECT_EQ(s.isModified(), edited && QByteArray(c.edit) != "text")
            << "grid and picture edits mark the document at once";
        d.pages.SwitchNode(a);
        EXPECT_EQ(s.isModified(), edited);
    }
}

TEST(NodePages, PagesSurviveSaveCloseAndReopen) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("Roman – ünïcode 物語.bnl");
    {
        // The inner scope destroys this fixture before the file is opened again, so the second
        // fixture gets its pages from the saved document alone.
        OpenDocumentFixture d;
        DocumentSession& s = d.session;
        // Everything differs by id: node 2 has its cell in row 2 and a picture 12 pixels wide.
        // Pages stored under the wrong node would therefore be noticed.
        for (int id = 1; id <= 3; ++id) {
            d.pages.SwitchNode(addChild(s, QStringLiteral("Kapitel %1 – 竜").arg(id), id));
            s.textPage().setPlainText(QStringLiteral("Text %1: Grüße, Привет").arg(id));
            // The quotation marks inside the cell test the escaping in the matrix file, since
            // quotes also enclose cells there.
            s.matrixPage().setItem(id, 0, new QStandardItem(QStringLiteral("cell \"%1\"").arg(id)));
            QImage picture(10 + id, 4, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPG");
            ASSERT_TRUE(d.pages.setImageFromBytes(jpeg));
        }
        // Nodes 1 and 2 were stored when the loop moved on, but the pages of node 3 are still only
        // in memory. The save has to store them itself.
        ASSERT_TRUE(d.file.SaveDocument(path));
        EXPECT_TRUE(unzipTestPasses(path));
    }
    OpenDocumentFixture e;
    ASSERT_TRUE(e.file.OpenDocument(path));
    // Goes through the nodes in the reverse of the order in which they were written, so each
    // node's pages must be found by id.
    for (int id = 3; id >= 1; --id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(e.pages.SelectNodeById(id));
        EXPECT_EQ(e.session.textPage().toPlainText(),
                  QStringLiteral("Text %1: Grüße, Привет").arg(id));
        EXPECT_EQ(cell(e.session, id, 0), QStringLiteral("cell \"%1\"").arg(id));
        EXPECT_EQ(e.session.imagePage.size(), QSize(10 + id, 4));
        EXPECT_EQ(NodeTreeModel::caption(e.session.tree().findById(id)),
                  QStringLiteral("Kapitel %1 – 竜").arg(id));
    }
}
