/*
 * Checks how a system word list is turned into the sorted dictionary, and the case-blind word
 * comparison on its own. Words are split at apostrophes, spellings that differ only in case are
 * merged, and the rest is sorted.
 */
#include "WordListImport.h"
#include "spelling/soundex/WordOrder.h"

#include <gtest/gtest.h>

namespace {

struct ImportCase {
    const char* name;
    QStringList systemList;
    QStringList dictionary;
};

class WordListImport : public ::testing::TestWithParam<ImportCase> {};

// The leading :: reaches the namespace, which the fixture class of the same name hides here.
TEST_P(WordListImport, GivesTheWordsTheCheckerSees) {
    EXPECT_EQ(::WordListImport::dictionaryFromWordList(GetParam().systemList),
              GetParam().dictionary);
}

// "Aachen's" and "don't" split into Aachen, s, don and t. Among equal words the lower-case
// spelling wins wherever it stands; without one, the first stays, as with NASA before Nasa.
INSTANTIATE_TEST_SUITE_P(
    Lists, WordListImport,
    ::testing::Values(
        ImportCase{"PossessivesAndContractionsSplit",
                   {"Aachen", "Aachen's", "don't", "o'clock"},
                   {"Aachen", "clock", "don", "o", "s", "t"}},
        ImportCase{"LowerCaseSpellingWins", {"Mark", "mark", "MARK"}, {"mark"}},
        ImportCase{"FirstOfCapitalisedSpellingsStays", {"NASA", "Nasa"}, {"NASA"}},
        ImportCase{"SortedIgnoringCase", {"pear", "Apple", "banana"}, {"Apple", "banana", "pear"}},
        ImportCase{"AccentedWordsKept",
                   {"\u00e9clair", "\u00c9clair", "caf\u00e9"},
                   {"caf\u00e9", "\u00e9clair"}},
        ImportCase{
            "EmptyLinesAndDelimitersDropped", {"", "'", "rock'n'roll"}, {"n", "rock", "roll"}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST(WordOrder, IgnoresCaseAndPutsPrefixesFirst) {
    EXPECT_EQ(WordOrder::CompareWordsIgnoringCase(u"Paris", u"paris"), 0);
    EXPECT_EQ(WordOrder::CompareWordsIgnoringCase(u"\u00c9t\u00e9", u"\u00e9t\u00e9"), 0);
    EXPECT_LT(WordOrder::CompareWordsIgnoringCase(u"apple", u"Banana"), 0);
    EXPECT_GT(WordOrder::CompareWordsIgnoringCase(u"Banana", u"apple"), 0);
    // Only the sign matters; a word sorts before any longer word it begins.
    EXPECT_LT(WordOrder::CompareWordsIgnoringCase(u"tea", u"teas"), 0);
    EXPECT_LT(WordOrder::CompareWordsIgnoringCase(u"", u"a"), 0);
    EXPECT_TRUE(WordOrder::WordEqualIgnoringCase(u"HeLLo", u"hello"));
    EXPECT_FALSE(WordOrder::WordEqualIgnoringCase(u"hello", u"hell"));
}

} // namespace
