#include "manuscript/WritingHistory.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/PageTextIndex.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const QDate kDay1(2026, 3, 1);

} // namespace

TEST(WritingHistory, CountsWordsOfPagesBranchesAndTheDocumentLikeCountWords) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    QStandardItem* chapter =
        d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Chapter"), 1);
    d.session.tree().addNode(chapter, QStringLiteral("Scene"), 2);
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Notes"), 3);
    putFile(d.session.nodeFilePath(1, QStringLiteral(".rtf")),
            "{\\rtf1\\ansi \"Well,\" said {\\b Jo}n (again).\\par Ende.}");
    putFile(d.session.nodeFilePath(2, QStringLiteral(".rtf")),
            "{\\rtf1\\ansi \\u28450? \\'e9t\\'e9 rain}");
    d.session.textPage().setPlainText(QStringLiteral("Root's own page"));
    EXPECT_EQ(WordCounts::nodeWords(index, 1), 5);
    EXPECT_EQ(WordCounts::nodeWords(index, 2), 3);
    EXPECT_EQ(WordCounts::nodeWords(index, 3), 0);
    EXPECT_EQ(WordCounts::branchWords(index, chapter), 8);
    // Root's page in the editor counts too, split at the apostrophe as Count Words does.
    EXPECT_EQ(WordCounts::documentWords(index), 12);
    // The manuscript counts only what is included: the notes' branch and then the chapter's
    // branch are left out.
    EXPECT_EQ(WordCounts::manuscriptWords(index, d.session), 12);
    ManuscriptFields leftOut;
    leftOut.include = false;
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(d.session, 3, leftOut));
    EXPECT_EQ(WordCounts::manuscriptWords(index, d.session), 12);
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(d.session, 1, leftOut));
    EXPECT_EQ(WordCounts::manuscriptWords(index, d.session), 4);
    EXPECT_EQ(WordCounts::documentWords(index), 12);
}

TEST(WritingHistory, TheDocumentTotalReadsOnlyThePagesStoredSince) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    NodeTreeModel& tree = d.session.tree();
    // Page n holds "été" and n times "word", so the pages count 2, 3 and 4 words.
    for (int id = 1; id <= 3; ++id) {
        tree.addNode(tree.item(0), QStringLiteral("Scene %1").arg(id), id);
        putFile(d.session.nodeFilePath(id, QStringLiteral(".rtf")),
                "{\\rtf1\\ansi \\u233?t\\u233? " + QByteArray("word ").repeated(id) + "}");
    }
    EXPECT_EQ(index.documentWords(), 3 + 6);
    const int readAtFirst = index.filesRead();
    EXPECT_EQ(index.documentWords(), 9);
    EXPECT_EQ(index.filesRead(), readAtFirst) << "asking again reads nothing";

    // The page in the editor counts as it is now, without a read.
    ASSERT_TRUE(d.pages.SelectNodeById(2));
    EXPECT_EQ(index.documentWords(), 9);
    d.session.textPage().setPlainText(QStringLiteral("now only four words"));
    // Page 2 goes from 3 words to 4 and the total from 9 to 10, taken from the editor's text
    // before it is stored.
    EXPECT_EQ(index.documentWords(), 2 + 4 + 4);
    const int readBeforeSwitch = index.filesRead();

    // Leaving the page stores it: that page alone is read again.
    ASSERT_TRUE(d.pages.SelectNodeById(3));
    EXPECT_EQ(index.documentWords(), 10);
    // An upper bound, because the number of reads may be lower; what matters is that page 1 is not
    // read again.
    EXPECT_LE(index.filesRead(), readBeforeSwitch + 2) << "the page left and the page shown";
    const int readAfterSwitch = index.filesRead();
    EXPECT_EQ(index.documentWords(), 10);
    EXPECT_EQ(index.filesRead(), readAfterSwitch);

    // A node added with a page counts; a removed branch takes its words along, without reads.
    QStandardItem* added = tree.addNode(tree.item(0), QStringLiteral("Added"), 4);
    putFile(d.session.nodeFilePath(4, QStringLiteral(".rtf")), "{\\rtf1 five more words here now}");
    tree.addNode(added, QStringLiteral("Child"), 5);
    putFile(d.session.nodeFilePath(5, QStringLiteral(".rtf")), "{\\rtf1 two more}");
    EXPECT_EQ(index.documentWords(), 10 + 5 + 2);
    const int readBeforeRemoval = index.filesRead();
    // Removing the row takes the child along, so the 5 and 2 words of both nodes leave the total,
    // and the read counter must not move.
    tree.item(0)->removeRow(added->row());
    EXPECT_EQ(index.documentWords(), 10);
    EXPECT_EQ(index.filesRead(), readBeforeRemoval);

    // A page changed outside the editor counts once the index is told.
    putFile(d.session.nodeFilePath(1, QStringLiteral(".rtf")), "{\\rtf1 one}");
    // The file shrinks from 2 words to 1. After this call the index gives up the count it kept for
    // page 1 and reads that page again.
    index.invalidate(1);
    EXPECT_EQ(index.documentWords(), 10 - 1);
    // A reused id starts from its own page, not from the removed node's count.
    tree.addNode(tree.item(0), QStringLiteral("Reused"), 4);
    putFile(d.session.nodeFilePath(4, QStringLiteral(".rtf")), "{\\rtf1 single}");
    EXPECT_EQ(index.documentWords(), 9 + 1);
    // Compares the total kept up to date through all the steps above with one counted afresh,
    // which would reveal an error that had crept into the sum.
    EXPECT_EQ(index.recountDocumentWords(), 10) << "the full count agrees with the kept sum";
}

TEST(WritingHistory, WordsWrittenAreTheChangeOfTheTotalPerDayWithTheStreak) {
    WritingHistory history;
    history.record(kDay1, 100);
    history.record(kDay1, 150); // the last count of a day stands
    history.record(kDay1.addDays(1), 250);
    history.record(kDay1.addDays(3), 300);
    // The first day counts from its first count: 50 words written on it.
    EXPECT_EQ(history.wordsPerDay(kDay1.addDays(3), 5), (QList<int>{0, 50, 100, 0, 50}));
    EXPECT_EQ(history.streak(kDay1.addDays(3)), 1);
    EXPECT_EQ(history.streak(kDay1.addDays(4)), 1) << "nothing written today yet";
    EXPECT_EQ(history.streak(kDay1.addDays(5)), 0);
    history.record(kDay1.addDays(2), 260);
    EXPECT_EQ(history.wordsPerDay(kDay1.addDays(3), 3), (QList<int>{100, 10, 40}));
    EXPECT_EQ(history.streak(kDay1.addDays(3)), 4);
    history.record(kDay1.addDays(4), 280); // words deleted
    EXPECT_EQ(history.wordsWritten(kDay1.addDays(4)), -20);
    EXPECT_EQ(history.streak(kDay1.addDays(4)), 4);
}

TEST(WritingHistory, TargetsAndHistorySurviveSaveAndReopenAcrossADayChange) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Kapitel"), 1);
    d.session.textPage().setPlainText(QStringLiteral("one two three"));

    // Day one: the history starts; 25 words are typed and the document saved again.
    WritingHistory history = WritingHistory::load(d.session);
    history.record(kDay1, WordCounts::documentWords(index));
    d.session.textPage().setPlainText(QStringLiteral("one two three") +
                                      QStringLiteral(" word").repeated(25));
    history.record(kDay1, WordCounts::documentWords(index));
    EXPECT_EQ(history.wordsWritten(kDay1), 25);
    history.setTarget(WritingHistory::kDocument, 80000);
    history.setTarget(1, 2500);
    ASSERT_TRUE(history.save(d.session));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("history.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));
    EXPECT_TRUE(unzipList(path).contains(QStringLiteral("History.ini")));

    // Day two, in a new session: five words more.
    OpenDocumentFixture next;
    PageTextIndex nextIndex{next.session};
    ASSERT_TRUE(next.file.OpenDocument(path));
    next.session.textPage().setPlainText(QStringLiteral("one two three") +
                                         QStringLiteral(" word").repeated(30));
    WritingHistory reopened = WritingHistory::load(next.session);
    EXPECT_EQ(reopened.target(WritingHistory::kDocument), 80000);
    EXPECT_EQ(reopened.target(1), 2500);
    EXPECT_EQ(reopened.target(2), 0);
    reopened.record(kDay1.addDays(1), WordCounts::documentWords(nextIndex));
    reopened.setTarget(1, 0);
    ASSERT_TRUE(reopened.save(next.session));
    EXPECT_EQ(WritingHistory::load(next.session).wordsPerDay(kDay1.addDays(1), 2),
              (QList<int>{25, 5}));
    EXPECT_EQ(WritingHistory::load(next.session).target(1), 0);
}

// The file is read as written by hand or by an older program: a key's first line stands, keys
// compare without regard to case, and a day or count that cannot be read is skipped.
TEST(WritingHistory, ReadsTheFileAsItHoldsItAndWritesItBackInOrder) {
    OpenDocumentFixture d;
    ASSERT_TRUE(putFile(d.session.workDir() + WritingHistory::kFileName,
                        "[targets]\r\ndocument=0x10\r\n7=300\r\n7=900\r\nx=5\r\n8=-4\r\n"
                        "\r\n[Totals]\r\n2026-03-02=150\r\n2026-03-01=100\r\n2026-03-02=999\r\n"
                        "2026-02-30=5\r\nnot a day=5\r\n2026-03-04= 7\r\n2026-03-05=-1\r\n"
                        "2026-03-06\r\n"));
    const WritingHistory history = WritingHistory::load(d.session);
    EXPECT_EQ(history.target(WritingHistory::kDocument), 16);
    EXPECT_EQ(history.target(7), 300);
    EXPECT_EQ(history.target(8), 0);
    const QMap<QDate, int> expected{{kDay1, 100}, {kDay1.addDays(1), 150}};
    EXPECT_EQ(history.totals(), expected);

    ASSERT_TRUE(history.save(d.session));
    EXPECT_EQ(fileBytes(d.session.workDir() + WritingHistory::kFileName),
              QByteArray("[Targets]\r\nDocument=16\r\n7=300\r\n\r\n"
                         "[Totals]\r\n2026-03-01=100\r\n2026-03-02=150\r\n\r\n"));
    EXPECT_EQ(WritingHistory::load(d.session).totals(), expected);
    EXPECT_EQ(WritingHistory::load(d.session).target(7), 300);
}
