#include "manuscript/WritingHistory.h"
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
    EXPECT_EQ(WordCounts::documentWords(d.session, index), 12);
}

TEST(WritingHistory, WordsWrittenAreTheChangeOfTheTotalPerDayWithTheStreak) {
    WritingHistory history;
    history.record(kDay1, 100);
    history.record(kDay1, 150); // the last count of a day stands
    history.record(kDay1.addDays(1), 250);
    history.record(kDay1.addDays(3), 300);
    EXPECT_EQ(history.wordsPerDay(kDay1.addDays(3), 5), (QList<int>{0, 0, 100, 0, 50}));
    EXPECT_EQ(history.streak(kDay1.addDays(3)), 1);
    EXPECT_EQ(history.streak(kDay1.addDays(4)), 1) << "nothing written today yet";
    EXPECT_EQ(history.streak(kDay1.addDays(5)), 0);
    history.record(kDay1.addDays(2), 260);
    EXPECT_EQ(history.wordsPerDay(kDay1.addDays(3), 3), (QList<int>{100, 10, 40}));
    EXPECT_EQ(history.streak(kDay1.addDays(3)), 3);
    history.record(kDay1.addDays(4), 280); // words deleted
    EXPECT_EQ(history.wordsWritten(kDay1.addDays(4)), -20);
    EXPECT_EQ(history.streak(kDay1.addDays(4)), 3);
}

TEST(WritingHistory, TargetsAndHistorySurviveSaveAndReopenAcrossADayChange) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Kapitel"), 1);
    d.session.textPage().setPlainText(QStringLiteral("one two three"));

    // Day one: the history starts.
    WritingHistory history = WritingHistory::load(d.session);
    history.record(kDay1, WordCounts::documentWords(d.session, index));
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
    next.session.textPage().setPlainText(QStringLiteral("one two three four five six seven eight"));
    WritingHistory reopened = WritingHistory::load(next.session);
    EXPECT_EQ(reopened.target(WritingHistory::kDocument), 80000);
    EXPECT_EQ(reopened.target(1), 2500);
    EXPECT_EQ(reopened.target(2), 0);
    reopened.record(kDay1.addDays(1), WordCounts::documentWords(next.session, nextIndex));
    reopened.setTarget(1, 0);
    ASSERT_TRUE(reopened.save(next.session));
    EXPECT_EQ(WritingHistory::load(next.session).wordsPerDay(kDay1.addDays(1), 2),
              (QList<int>{0, 5}));
    EXPECT_EQ(WritingHistory::load(next.session).target(1), 0);
}
