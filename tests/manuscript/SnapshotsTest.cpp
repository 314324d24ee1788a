/*
 * Checks the dated copies of a node's page and the line comparison used on texts. A copy is taken
 * from a text document, stored as files in the session's working folder under the node's id, and
 * listed, loaded, restored or removed from there. Restoring first stores the present text as a
 * further copy, and works both for the page in the editor and for one that exists only as a file.
 * The copies travel with the saved document as long as their node is in the tree.
 */
#include "manuscript/Snapshots.h"
#include "manuscript/TextDiff.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"

#include "formats/RtfPictures.h"

#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Fixed times make order and file names predictable. Tuesday has 250 milliseconds, which must
// survive the trip through the stored copy, as the lists are compared with the exact time.
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 15, 0));
const QDateTime kTuesday(QDate(2026, 3, 3), QTime(22, 5, 30, 250));

// The page belongs to the parent, so a test can pass it on in a call and have it deleted with its
// owner object.
QTextDocument* pageOf(const QString& text, QObject* parent) {
    auto* page = new QTextDocument(parent);
    page->setPlainText(text);
    return page;
}

// Loads the copy into a page of its own and returns its lines. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
QStringList plainOf(const Snapshots::Snapshot& snapshot) {
    QTextDocument page;
    EXPECT_TRUE(Snapshots::load(snapshot, page));
    return page.toPlainText().split(u'\n');
}

} // namespace

TEST(Snapshots, AreTakenListedNewestFirstAndDeleted) {
    OpenDocumentFixture d;
    QObject owner;
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Scène"), 1);
    // Id 11 begins with the same digit as id 1, so a search for files by the bare number would mix
    // up the two nodes.
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Other"), 11);
    Snapshots::Snapshot first;
    ASSERT_TRUE(Snapshots::take(d.session, 1, *pageOf(QStringLiteral("Ça commence — 竜"), &owner),
                                QStringLiteral("first draft ✓"), kMonday, &first));
    ASSERT_TRUE(
        Snapshots::take(d.session, 1, *pageOf(QStringLiteral("Second"), &owner), {}, kTuesday));
    // Has the very time of the one before. Neither may overwrite the other, and the later one must
    // be listed first although the times do not tell them apart.
    ASSERT_TRUE(
        Snapshots::take(d.session, 1, *pageOf(QStringLiteral("Same time"), &owner), {}, kTuesday));
    ASSERT_TRUE(
        Snapshots::take(d.session, 11, *pageOf(QStringLiteral("not ours"), &owner), {}, kTuesday));
    EXPECT_TRUE(first.filePath.startsWith(d.session.workDir() + QStringLiteral("Snapshots/1-")));

    QList<Snapshots::Snapshot> listed = Snapshots::list(d.session, 1);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].taken, kTuesday);
    EXPECT_EQ(listed[1].taken, kTuesday);
    EXPECT_EQ(plainOf(listed[0]), QStringList{QStringLiteral("Same time")}) << "the later one";
    EXPECT_EQ(listed[2].taken, kMonday);
    EXPECT_EQ(listed[2].note, QStringLiteral("first draft ✓"));
    EXPECT_EQ(plainOf(listed[2]), QStringList{QStringLiteral("Ça commence — 竜")});

    ASSERT_TRUE(Snapshots::remove(listed[2]));
    EXPECT_FALSE(QFileInfo::exists(first.filePath));
    EXPECT_EQ(Snapshots::list(d.session, 1).size(), 2);
    // Clears what is left of node 1 and must not touch the copy of node 11.
    Snapshots::removeAll(d.session, 1);
    EXPECT_TRUE(Snapshots::list(d.session, 1).isEmpty());
    EXPECT_EQ(Snapshots::list(d.session, 11).size(), 1);
}

TEST(Snapshots, RestoringKeepsTheCurrentTextAsASnapshotFirst) {
    OpenDocumentFixture d;
    QObject owner;
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Shown"), 1);
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Filed"), 2);
    // Puts node 1 in the editor, which decides that the restore below works on the shown page and
    // not on its file.
    ASSERT_TRUE(d.pages.SelectNodeById(1));
    d.session.textPage().setPlainText(QStringLiteral("Now: naïve"));
    Snapshots::Snapshot old;
    ASSERT_TRUE(Snapshots::take(d.session, 1, *pageOf(QStringLiteral("Then: Æsir"), &owner), {},
                                kMonday, &old));
    // Taken off so that the mark checked after the restore can only come from the restore.
    d.session.setModified(false);

    // The time passed in is given to the copy of the present text. Tuesday is later than the
    // restored copy's Monday, so that copy heads the list, and its note names the Monday it made
    // way for.
    ASSERT_TRUE(Snapshots::restore(d.session, old, kTuesday));
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Then: Æsir"));
    EXPECT_TRUE(d.session.isModified());
    const QList<Snapshots::Snapshot> listed = Snapshots::list(d.session, 1);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(plainOf(listed[0]), QStringList{QStringLiteral("Now: naïve")});
    EXPECT_TRUE(
        listed[0].note.startsWith(QStringLiteral("Before restoring the snapshot of 2026-03-02")));
    // One undo must suffice, so the restore has to be a single step in the page's own undo
    // history.
    d.session.textPage().undo();
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Now: naïve"))
        << "the editor's undo takes the restore back";

    // A page not in the editor is restored in its file.
    putFile(d.session.nodeFilePath(2, QStringLiteral(".rtf")), "{\\rtf1\\ansi Filed now}");
    Snapshots::Snapshot filed;
    ASSERT_TRUE(Snapshots::take(d.session, 2, *pageOf(QStringLiteral("Filed then"), &owner), {},
                                kMonday, &filed));
    ASSERT_TRUE(Snapshots::restore(d.session, filed, kTuesday));
    // Selecting the node only now loads the page, which shows that the restored text reached the
    // file.
    ASSERT_TRUE(d.pages.SelectNodeById(2));
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Filed then"));
    EXPECT_EQ(plainOf(Snapshots::list(d.session, 2).first()),
              QStringList{QStringLiteral("Filed now")});
}

// The picture of a restored page is drawn in the editor.
TEST(Snapshots, ARestoredPageHasItsPictureToDraw) {
    OpenDocumentFixture d;
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Shown"), 1);
    ASSERT_TRUE(d.pages.SelectNodeById(1));
    QTextDocument then;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // An image in a text document is only a name in the format; the pixels are a resource kept
    // under that name. Both must be in the page for the copy to hold the picture.
    then.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:1")), image);
    QTextCursor cursor(&then);
    cursor.insertText(QStringLiteral("Map: "));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("mem:1"));
    cursor.insertImage(picture);
    Snapshots::Snapshot old;
    ASSERT_TRUE(Snapshots::take(d.session, 1, then, {}, kMonday, &old));
    d.session.textPage().setPlainText(QStringLiteral("Now"));

    ASSERT_TRUE(Snapshots::restore(d.session, old, kTuesday));
    QTextDocument& page = d.session.textPage();
    QList<QTextImageFormat> pictures;
    // An inserted image is a fragment with an image format, so the blocks are walked fragment by
    // fragment to find it.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat();
    ASSERT_EQ(pictures.size(), 1);
    // The name is taken from the restored page and not assumed to be the one used above, since the
    // test asks only that name and pixels belong together.
    const QImage shown = RtfPictures::imageResource(page, pictures.first().name());
    ASSERT_FALSE(shown.isNull()) << "the editor has the picture to draw";
    EXPECT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
}

TEST(Snapshots, SurviveSaveAndReopenAndLeaveTheOtherMembersAsTheyWere) {
    OpenDocumentFixture d;
    QObject owner;
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Kapitel"), 1);
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Gone"), 2);
    ASSERT_TRUE(Snapshots::take(d.session, 1, *pageOf(QStringLiteral("Grüße"), &owner),
                                QStringLiteral("Notiz"), kMonday));
    ASSERT_TRUE(Snapshots::take(d.session, 2, *pageOf(QStringLiteral("x"), &owner), {}, kMonday));
    // Row 1 under the top item is the second node added, "Gone". Its copy is still in the working
    // folder, but must not get into the archive.
    d.session.tree().removeRow(1, d.session.tree().item(0)->index());
    const QString path = TestEnvironment::freshDir() + QStringLiteral("snap.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    // The name is made of node id, date, time and milliseconds: node 1 on 2 March 2026 at 09:15:00
    // and 0 ms gives 1-20260302-091500-000. Each copy is a pair of files, .rtf and .txt, and both
    // have to be saved.
    EXPECT_EQ(unzipList(path), (QStringList{QStringLiteral("Nodes.tree"),
                                            QStringLiteral("Snapshots/1-20260302-091500-000.rtf"),
                                            QStringLiteral("Snapshots/1-20260302-091500-000.txt")}))
        << "only the snapshots of nodes in the tree";

    OpenDocumentFixture reopened;
    ASSERT_TRUE(reopened.file.OpenDocument(path));
    const QList<Snapshots::Snapshot> listed = Snapshots::list(reopened.session, 1);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].note, QStringLiteral("Notiz"));
    EXPECT_EQ(plainOf(listed[0]), QStringList{QStringLiteral("Grüße")});
}

TEST(TextDiff, MarksTheLinesRemovedAndAdded) {
    using TextDiff::Kind;
    struct Case {
        QStringList before, after;
        QList<TextDiff::Line> expected;
    };
    const QString a = QStringLiteral("Ärger"), b = QStringLiteral("b"), c = QStringLiteral("c"),
                  x = QStringLiteral("x");
    // A changed line appears as removed and then added, in that order. Where b and a change
    // places, only one of them can stay: a is kept, so b is removed before it and added again
    // after it. An empty text before makes every line an added one.
    const QList<Case> cases = {
        {{a, b, c}, {a, b, c}, {{Kind::Same, a}, {Kind::Same, b}, {Kind::Same, c}}},
        {{a, b, c},
         {a, x, c},
         {{Kind::Same, a}, {Kind::Removed, b}, {Kind::Added, x}, {Kind::Same, c}}},
        {{a, c}, {a, b, c}, {{Kind::Same, a}, {Kind::Added, b}, {Kind::Same, c}}},
        {{a, b, c}, {c}, {{Kind::Removed, a}, {Kind::Removed, b}, {Kind::Same, c}}},
        {{b, a, c},
         {a, b, c, x},
         {{Kind::Removed, b},
          {Kind::Same, a},
          {Kind::Added, b},
          {Kind::Same, c},
          {Kind::Added, x}}},
        {{}, {a}, {{Kind::Added, a}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TextDiff::diffLines(k.before, k.after), k.expected)
            << k.before.join(u',').toStdString() << " -> " << k.after.join(u',').toStdString();
}
