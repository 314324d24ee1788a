// The document's word total counted on a second thread while the window goes on.
#include "manuscript/PageTextIndex.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Nodes first..first+count-1 under Root, page i holding i % 5 + 1 words.
void addPages(OpenDocumentFixture& d, int first, int count) {
    NodeTreeModel& tree = d.session.tree();
    for (int id = first; id < first + count; ++id) {
        tree.addNode(tree.item(0), QStringLiteral("Scene %1").arg(id), id);
        putFile(d.session.nodeFilePath(id, QStringLiteral(".rtf")),
                "{\\rtf1\\ansi \\'e9t\\'e9 " + QByteArray("word ").repeated(id % 5) + "}");
    }
}

bool countEnds(PageTextIndex& index) {
    if (!index.isCounting())
        return true;
    QSignalSpy counted(&index, &PageTextIndex::documentCounted);
    return counted.wait(60000);
}

// The total as the window's thread alone counts it, every page read afresh.
int synchronousTotal(DocumentSession& session) {
    PageTextIndex fresh{session};
    return fresh.recountDocumentWords();
}

} // namespace

TEST(DocumentCount, TheCountOnASecondThreadAgreesWithTheSynchronousOne) {
    OpenDocumentFixture d;
    addPages(d, 1, 40);
    ASSERT_TRUE(d.pages.SelectNodeById(3));
    d.session.textPage().setPlainText(QStringLiteral("the page in the editor counts as it is"));
    PageTextIndex index{d.session};
    QSignalSpy counted(&index, &PageTextIndex::documentCounted);
    index.startCounting();
    EXPECT_TRUE(index.isCounting());
    EXPECT_EQ(index.knownDocumentWords(), std::nullopt) << "unknown until the count ends";

    ASSERT_TRUE(countEnds(index));
    EXPECT_FALSE(index.isCounting());
    EXPECT_EQ(counted.size(), 1);
    const int expected = synchronousTotal(d.session);
    EXPECT_EQ(expected, 40 + 80 - 4 + 9) << "1 to 5 words a page, page 3 as the editor shows it";
    EXPECT_EQ(index.knownDocumentWords(), expected);
    EXPECT_EQ(index.pageText(7).trimmed(), QStringLiteral("été word word"));
    EXPECT_EQ(index.filesRead(), 0) << "every page was read on the counting thread";
}

TEST(DocumentCount, AskingForTheTotalDuringTheCountFinishesIt) {
    OpenDocumentFixture d;
    addPages(d, 1, 40);
    PageTextIndex index{d.session};
    QSignalSpy counted(&index, &PageTextIndex::documentCounted);
    index.startCounting();
    EXPECT_EQ(index.documentWords(), synchronousTotal(d.session));
    EXPECT_FALSE(index.isCounting());
    EXPECT_EQ(counted.size(), 1) << "the count ended where it was asked for";
    QCoreApplication::processEvents();
    EXPECT_EQ(counted.size(), 1) << "nothing of the stopped thread arrives later";
}

TEST(DocumentCount, EditsSwitchesAndTreeChangesDuringTheCountGiveTheRightTotal) {
    OpenDocumentFixture d;
    addPages(d, 1, 30);
    NodeTreeModel& tree = d.session.tree();
    // Page 1 is stored once from the editor, so that storing it again below keeps its size.
    ASSERT_TRUE(d.pages.SelectNodeById(1));
    d.session.textPage().setPlainText(QStringLiteral("aaaa bbbb"));
    ASSERT_TRUE(d.pages.SelectNodeById(2));
    ASSERT_TRUE(d.pages.SelectNodeById(1));
    PageTextIndex index{d.session};
    index.startCounting();

    // The results of the counting thread arrive only after all of this.
    d.session.textPage().setPlainText(QStringLiteral("aaaaXbbbb")); // one word, same size
    ASSERT_TRUE(d.pages.SelectNodeById(2));
    d.session.textPage().setPlainText(QStringLiteral("two now"));
    tree.addNode(tree.item(0), QStringLiteral("Added"), 31);
    putFile(d.session.nodeFilePath(31, QStringLiteral(".rtf")), "{\\rtf1 three more words}");
    tree.item(0)->removeRow(tree.findById(5)->row());

    ASSERT_TRUE(countEnds(index));
    const int expected = synchronousTotal(d.session);
    // 90 words at first; page 1 now 1 (was 2), page 2 2 (was 3), the added 3, the removed 1.
    EXPECT_EQ(expected, 90 - 1 - 1 + 3 - 1);
    EXPECT_EQ(index.knownDocumentWords(), expected);
    EXPECT_EQ(index.pageWords(1), 1) << "the page stored during the count, not as first read";
    EXPECT_EQ(index.recountDocumentWords(), expected);
}

TEST(DocumentCount, OpeningAnotherDocumentDuringTheCountGivesThatDocumentsTotalOnly) {
    OpenDocumentFixture d;
    const QString dir = TestEnvironment::freshDir();
    addPages(d, 1, 60);
    ASSERT_TRUE(d.file.SaveDocument(dir + QStringLiteral("long.bnl")));
    Workspace::ResetWorkspace(d.session);
    addPages(d, 1, 2); // 2 and 3 words
    ASSERT_TRUE(d.file.SaveDocument(dir + QStringLiteral("short.bnl")));

    ASSERT_TRUE(d.file.OpenDocument(dir + QStringLiteral("long.bnl")));
    PageTextIndex index{d.session};
    QList<std::optional<int>> totalsCounted;
    QObject::connect(&index, &PageTextIndex::documentCounted,
                     [&] { totalsCounted.append(index.knownDocumentWords()); });
    index.startCounting();
    ASSERT_TRUE(d.file.OpenDocument(dir + QStringLiteral("short.bnl")));
    // The tree was replaced under the count: it starts again on the document now open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !totalsCounted.isEmpty(); }, 60000));
    QCoreApplication::processEvents();
    const int expected = synchronousTotal(d.session);
    EXPECT_EQ(expected, 2 + 3) << "the two scenes of the short document";
    EXPECT_EQ(totalsCounted, (QList<std::optional<int>>{expected}));
}

TEST(DocumentCount, AnIndexEndedDuringTheCountStopsItsThread) {
    OpenDocumentFixture d;
    addPages(d, 1, 400);
    QList<int> counted;
    {
        PageTextIndex index{d.session};
        QObject::connect(&index, &PageTextIndex::documentCounted, [&] { counted.append(1); });
        index.startCounting();
    }
    // Anything the thread had posted went with the index.
    QCoreApplication::processEvents();
    EXPECT_TRUE(counted.isEmpty());
    // Interrupted, the count goes on once events are let through, from where it was.
    {
        PageTextIndex index{d.session};
        index.startCounting();
        index.interruptCounting();
        EXPECT_TRUE(index.isCounting());
        ASSERT_TRUE(countEnds(index));
        EXPECT_EQ(index.knownDocumentWords(), synchronousTotal(d.session));
        EXPECT_EQ(index.filesRead(), 0);
    }
    // Clearing the index stops a count for good.
    PageTextIndex index{d.session};
    QSignalSpy spy(&index, &PageTextIndex::documentCounted);
    index.startCounting();
    index.clear();
    EXPECT_FALSE(index.isCounting());
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(index.knownDocumentWords(), synchronousTotal(d.session));
}

TEST(DocumentCount, ATreeReplacedIsUnknownUntilCountedInPlace) {
    OpenDocumentFixture d;
    addPages(d, 1, 20);
    const QString path = TestEnvironment::freshDir() + QStringLiteral("replaced.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    PageTextIndex index{d.session};
    EXPECT_EQ(index.knownDocumentWords(), 20 + 40);
    QSignalSpy counted(&index, &PageTextIndex::documentCounted);
    // While the document opens, the old total is gone and the new one not known yet.
    std::optional<int> duringOpen = 0;
    QObject::connect(&d.file, &DocumentFile::openStarted,
                     [&] { duringOpen = index.knownDocumentWords(); });
    ASSERT_TRUE(d.file.OpenDocument(path));
    EXPECT_EQ(duringOpen, std::nullopt);
    EXPECT_TRUE(index.isCounting()) << "counted once the opening is done";
    ASSERT_TRUE(countEnds(index));
    EXPECT_EQ(counted.size(), 1);
    EXPECT_EQ(index.knownDocumentWords(), 20 + 40);
}
