/*
 * Checks which words of a text are reported as unknown, that the word index answers like the lists
 * it was built from, and how the service reads the lists. The service tests go through its ways of
 * loading: finishing on a worker thread, being taken over by a caller that needs the lists at
 * once, and loading directly.
 */
#include "spelling/UnknownWords.h"
#include "spelling/SpellingService.h"

#include "SpellingTestLists.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList wordsAt(QStringView text, const QList<PageWords::Match>& matches) {
    QStringList words;
    for (const PageWords::Match& m : matches)
        words.append(text.mid(m.start, m.length).toString());
    return words;
}

} // namespace

TEST(UnknownWords, ReportsWordsInNeitherListWithTheirPlaces) {
    // don and t are listed because don't is split at the apostrophe. s is not, so cat's reports
    // just the s.
    SpellingTestLists test({"cat", "sat", "the", "well-known", "don", "t"}, {"the"});
    struct Case {
        const char* text;
        QStringList unknown;
    };
    const Case cases[] = {
        {"Teh cat sat", {"Teh"}},           {"THE Cat SAT", {}}, // letter case is ignored
        {"the 2024 -- 3.5 cat", {}},        // words without a letter are never marked
        {"don't well-known, cat's", {"s"}}, // apostrophes split words, hyphens do not
        {"  teh\tmat  ", {"teh", "mat"}},   {"", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(wordsAt(text, UnknownWords::findUnknownWords(test.lists, text)), c.unknown)
            << c.text;
    }
    const QString text = QStringLiteral("a teh b");
    const QList<PageWords::Match> found = UnknownWords::findUnknownWords(test.lists, text);
    // a and b are in neither list, so they are found as well; teh is the second match and starts
    // at 2, after "a ".
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.at(1).start, 2);
    EXPECT_EQ(found.at(1).length, 3);
}

TEST(UnknownWords, WordIndexAnswersAsTheDictionarySearch) {
    SpellingTestLists test({"Paris", "cat", "\u00c9clair", "stra\u00dfe", "well-known"}, {});
    // The index is built on a copy, so the lists as they were loaded remain for comparison.
    SpellingLists indexed = test.lists;
    indexed.BuildWordIndex();
    // Covers letter case beyond ASCII, parts of listed words (well, ca) and the empty word. What
    // counts is that both answers agree.
    for (const char* word : {"paris", "PARIS", "Cat", "cats", "\u00e9clair", "\u00c9CLAIR",
                             "STRA\u00dfE", "Well-Known", "well", "", "ca"}) {
        const QString w = QString::fromUtf8(word);
        EXPECT_EQ(indexed.isInDictionary(w), test.lists.isInDictionary(w)) << word;
        EXPECT_EQ(indexed.isKnownWord(w), test.lists.isKnownWord(w)) << word;
    }
    EXPECT_TRUE(indexed.isInDictionary(u"\u00e9CLAIR"));
}

TEST(UnknownWords, CustomWordsAreKnownOnceAdded) {
    SpellingTestLists test({"cat"}, {});
    const QString text = QStringLiteral("Zorbly cat");
    EXPECT_EQ(UnknownWords::findUnknownWords(test.lists, text).size(), 1);
    // The spaces around the word must be dropped on adding, or Zorbly in the text would stay
    // unknown.
    ASSERT_TRUE(test.lists.AddCustomWord(QStringLiteral(" Zorbly ")));
    EXPECT_TRUE(UnknownWords::findUnknownWords(test.lists, text).isEmpty());
    // And after reading the lists again from the files.
    SpellingLists reread;
    reread.LoadSpellingLists(test.dir);
    EXPECT_TRUE(reread.isKnownWord(u"ZORBLY"));
}

TEST(SpellingService, ReadsOnAWorkerThreadAndSignalsOnItsOwn) {
    SpellingTestLists test({"cat", "dog"}, {"the"});
    SpellingService service;
    QSignalSpy loaded(&service, &SpellingService::listsLoaded);
    EXPECT_FALSE(service.isLoaded());
    EXPECT_TRUE(service.lists().dictWords().isEmpty()); // nothing read yet, nothing to wait for
    service.startLoading(test.dir);
    EXPECT_TRUE(service.isLoading());
    // wait runs an event loop, through which the worker's result can reach this thread.
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(service.isLoaded());
    EXPECT_EQ(service.lists().dictWords(), QStringList({"cat", "dog"}));
    EXPECT_EQ(service.lists().dictFileName(), test.dir + u"english.dict");
}

TEST(SpellingService, WhoeverNeedsTheListsFirstWaitsForThem) {
    SpellingTestLists test({"cat"}, {});
    SpellingService service;
    QSignalSpy loaded(&service, &SpellingService::listsLoaded);
    service.startLoading(test.dir);
    // No event loop has run: the lists are taken over here, once.
    EXPECT_TRUE(service.lists().isKnownWord(u"cat"));
    EXPECT_EQ(loaded.count(), 1);
    // The worker's own end may still be waiting in the event queue; handling it must not signal a
    // second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 1);
}

TEST(SpellingService, LoadNowReadsAgainAndAMissingFolderGivesEmptyLists) {
    SpellingService service;
    service.loadNow(TestEnvironment::freshDir() + u"/absent");
    // Loaded means that reading has finished, not that words were found.
    EXPECT_TRUE(service.isLoaded());
    EXPECT_TRUE(service.lists().dictWords().isEmpty());
    EXPECT_TRUE(service.lists().IsUnknownWord(QStringLiteral("cat")));
}
