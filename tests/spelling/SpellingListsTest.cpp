/*
 * Checks how the spelling lists are loaded from their four files and how words are then looked up
 * in them. load() writes small files into a fresh folder and returns the loaded lists, on which
 * the tests call IsUnknownWord, CheckWord and LookupSuggestions. The hash and table files work as
 * a pair: the line number of a code in the first selects the line of suggestions in the second, so
 * both have to stay in file order, while the dictionary is sorted. The last test holds the
 * dictionary of the build's program folder against its hash and table.
 */
#include "spelling/SpellingLists.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/ProgramDir.h"
#include "spelling/soundex/Soundex.h"
#include "spelling/soundex/WordOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using TestFiles::readBytes;
using TestFiles::writeBytes;

QStringList list(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

// A null array leaves its file out, and an empty one creates a file without content. In the tests
// {} gives the first and "" the second, so the two must not be swapped.
struct ListFiles {
    QByteArray dict, hash, table, cust;
};

// Writes the files that are not null into a fresh folder and loads them.
SpellingLists load(const ListFiles& files) {
    const QString dir = TestEnvironment::freshDir();
    const std::pair<const char*, const QByteArray*> named[] = {{"english.dict", &files.dict},
                                                               {"english.hash", &files.hash},
                                                               {"english.table", &files.table},
                                                               {"english.cust", &files.cust}};
    for (const auto& [name, bytes] : named)
        if (!bytes->isNull())
            writeBytes(dir + name, *bytes);
    SpellingLists lists;
    lists.LoadSpellingLists(dir);
    return lists;
}

// --- Loading --------------------------------------------------------------------------------

struct DictCase {
    const char* name;
    QByteArray dict;
    QStringList words;
};

class DictionaryLoading : public ::testing::TestWithParam<DictCase> {};

TEST_P(DictionaryLoading, KeepsOneSortedEntryPerWord) {
    const SpellingLists lists = load({GetParam().dict, {}, {}, {}});
    EXPECT_EQ(lists.dictWords(), GetParam().words);
    ASSERT_EQ(lists.dictCodes().size(), lists.dictWords().size());
    for (qsizetype i = 0; i < lists.dictWords().size(); ++i) {
        const QString trimmed = lists.dictWords().at(i).trimmed();
        // Codes run parallel to the words and are taken from the trimmed word. A blank entry keeps
        // its place with an empty code, or the later codes would shift against their words.
        EXPECT_EQ(lists.dictCodes().at(i),
                  trimmed.isEmpty() ? QString() : Soundex::SoundexCode(trimmed));
    }
}

// Of words equal ignoring case the first one read stays, and a shorter word comes before a longer
// one that begins with it: abc, AB, ab, a, ABC becomes a, AB, abc. The letter é sorts after z,
// which puts éclair behind zebra. The literal for éclair is split after the escape because its c
// is a hex digit too and would be read as part of the number. EveryLineEnd mixes CR, CR LF and LF,
// and its last line has no end at all.
INSTANTIATE_TEST_SUITE_P(
    Files, DictionaryLoading,
    ::testing::Values(
        DictCase{"FirstSpellingStays", "Paris\r\nberlin\r\nparis\r\n", list({"berlin", "Paris"})},
        DictCase{"FirstOfThreeStays", "PARIS\r\nparis\r\nParis\r\n", list({"PARIS"})},
        DictCase{"SortedIgnoringCase", "pear\nApple\nbanana\nCherry\napple\n",
                 list({"Apple", "banana", "Cherry", "pear"})},
        DictCase{"PrefixesFirstAndFirstSpellingOfEachStays", "abc\r\nAB\r\nab\r\na\r\nABC\r\n",
                 list({"a", "AB", "abc"})},
        DictCase{"LongWordsSharingTheirFirstLetters",
                 "abcdz\r\nABCD\r\nabcda\r\n\xe9"
                 "clair\r\nabcde\r\nABCDA\r\nab\r\nzebra\r\n",
                 list({"ab", "ABCD", "abcda", "abcde", "abcdz", "zebra", "\u00e9clair"})},
        DictCase{"EveryLineEnd", "b\ra\r\nc\nd", list({"a", "b", "c", "d"})},
        DictCase{"AccentedCaseVariants", "\xc9t\xe9\r\n\xe9t\xe9\r\n", list({"\u00c9t\u00e9"})},
        DictCase{"BlankEntryGetsAnEmptyCode", "  \r\ncat\r\n", list({"  ", "cat"})},
        DictCase{"EmptyFile", "", {}}),
    [](const ::testing::TestParamInfo<DictCase>& info) { return std::string(info.param.name); });

// A dictionary out of order loads as the same lines sorted beforehand: the same entries in the
// same order (the first read of words equal ignoring case), the same codes, and the same answers
// to the look-ups that search the entries or walk them in order.
TEST(SpellingLoading, ADictionaryOutOfOrderLoadsAsTheSameWordsInOrder) {
    const QStringList words = list({"Paris",
                                    "paris",
                                    "PARIS",
                                    "\u00e9t\u00e9",
                                    "\u00c9t\u00e9",
                                    "\u00e9t\u00e9s",
                                    "ete",
                                    "ETE",
                                    "na\u00efve",
                                    "NA\u00cfVE",
                                    "naive",
                                    "co-op",
                                    "coop",
                                    "Co-op",
                                    "o'clock",
                                    "o clock",
                                    "internationalisation",
                                    "Internationalisations",
                                    "internationalisationsx",
                                    "internationalization",
                                    "a",
                                    "A",
                                    "ab",
                                    "aB",
                                    "",
                                    "  ",
                                    "the",
                                    "tea",
                                    "Tie",
                                    "toe",
                                    "stra\u00dfe",
                                    "STRASSE",
                                    "\u0416\u0443\u043a",
                                    "\u0436\u0443\u043a"});
    const QStringList probes = words + list({"Pari", "parisx", "ETES", "zebra", "teh", "Oclock"});
    for (unsigned seed = 1; seed <= 4; ++seed) {
        QStringList shuffled = words;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        // Starts from the shuffled lines, not from words, and is sorted stably, so spellings equal
        // ignoring case keep the order they have in the shuffled file. If PARIS is the first of
        // its three spellings there, it is the first here too, and both loads keep PARIS. An
        // unstable sort could swap them and make the comparison fail for no reason in the loader.
        QStringList sorted = shuffled;
        std::stable_sort(sorted.begin(), sorted.end(), WordOrder::WordLessIgnoringCase);
        // A shuffle that came out sorted would compare a file with its own copy and prove nothing.
        ASSERT_NE(shuffled, sorted);
        const SpellingLists fromShuffled = load({shuffled.join("\r\n").toUtf8(), {}, {}, {}});
        const SpellingLists fromSorted = load({sorted.join("\r\n").toUtf8(), {}, {}, {}});
        EXPECT_EQ(fromShuffled.dictWords(), fromSorted.dictWords()) << "seed " << seed;
        EXPECT_EQ(fromShuffled.dictCodes(), fromSorted.dictCodes()) << "seed " << seed;
        for (const QString& probe : probes) {
            for (const QString& form : {probe, probe.toUpper(), probe.toLower()}) {
                EXPECT_EQ(fromShuffled.IsUnknownWord(form), fromSorted.IsUnknownWord(form))
                    << qPrintable(form);
                const SpellLookup a = fromShuffled.LookupSuggestions(form);
                const SpellLookup b = fromSorted.LookupSuggestions(form);
                EXPECT_EQ(a.answer, b.answer) << qPrintable(form);
                EXPECT_EQ(a.suggestions, b.suggestions) << qPrintable(form);
            }
        }
    }
}

TEST(SpellingLoading, ReadsTheFilesOfTheProgramDirectory) {
    // The call without a folder reads the program directory itself, so the files are written there
    // and removed at the end. The checks are EXPECT, not ASSERT, so that a failing one does not
    // skip the removal.
    const QString dir = ProgramDir::path();
    writeBytes(dir + "english.dict", "the\r\ncat\r\n");
    writeBytes(dir + "english.hash", "T\r\nC3\r\n");
    writeBytes(dir + "english.table", "the,\r\ncat,\r\n");
    writeBytes(dir + "english.cust", "varnel\r\n");
    SpellingLists lists;
    lists.LoadSpellingLists();
    EXPECT_EQ(lists.dictFileName(), dir + "english.dict");
    // The user's words belong in the per-user folder; a file beside the program is read until
    // that folder has one of its own.
    EXPECT_EQ(lists.customFileName(), ProgramDir::userDataPath() + "english.cust");
    EXPECT_EQ(lists.dictWords(), list({"cat", "the"}));
    EXPECT_EQ(lists.dictCodes(), list({"C3", "T"}));
    // Unlike the dictionary, these two keep the order of their files: the first table line belongs
    // to the first code, and sorting either list alone would pair T with cat.
    EXPECT_EQ(lists.hashCodes(), list({"T", "C3"}));
    EXPECT_EQ(lists.tableLines(), list({"the,", "cat,"}));
    EXPECT_EQ(lists.customWords(), list({"varnel"}));
    for (const char* name : {"english.dict", "english.hash", "english.table", "english.cust"})
        QFile::remove(dir + name);
}

TEST(SpellingLoading, CustomWordsAreWrittenToTheUserFolderNeverBesideTheProgram) {
    const QString dir = ProgramDir::path();
    const QString userFile = ProgramDir::userDataPath() + "english.cust";
    // Begins without a per-user file, so that the first load has to fall back to the file beside
    // the program.
    QDir(ProgramDir::userDataPath()).removeRecursively();
    writeBytes(dir + "english.dict", "the\r\n");
    writeBytes(dir + "english.cust", "older\r\n");
    SpellingLists lists;
    lists.LoadSpellingLists();
    QString error;
    ASSERT_TRUE(lists.AddCustomWord("Newer", &error)) << error.toStdString();
    // The whole list is written, not the new word alone: older comes along from the program's
    // file, or it would be lost once the user's file takes over.
    EXPECT_EQ(readBytes(userFile), "older\r\nnewer\r\n");
    EXPECT_EQ(readBytes(dir + "english.cust"), "older\r\n");

    // From now on the user's file is read, whatever lies beside the program.
    writeBytes(dir + "english.cust", "stale\r\n");
    SpellingLists again;
    again.LoadSpellingLists();
    EXPECT_EQ(again.customWords(), list({"older", "newer"}));
    for (const char* name : {"english.dict", "english.cust"})
        QFile::remove(dir + name);
    // A per-user file left behind would be read instead of the one that another test writes beside
    // the program.
    QFile::remove(userFile);
}

TEST(SpellingLoading, MissingFilesLeaveTheirListsEmpty) {
    const SpellingLists lists = load({{}, "T\r\n", {}, "mine\r\n"});
    EXPECT_TRUE(lists.dictWords().isEmpty());
    EXPECT_TRUE(lists.dictCodes().isEmpty());
    EXPECT_EQ(lists.hashCodes(), list({"T"}));
    EXPECT_TRUE(lists.tableLines().isEmpty());
    EXPECT_EQ(lists.customWords(), list({"mine"}));
    EXPECT_TRUE(lists.dictFileName().endsWith("/english.dict"));
    // Without a dictionary every non-empty word is unknown.
    EXPECT_TRUE(lists.IsUnknownWord("the"));
    EXPECT_FALSE(lists.IsUnknownWord("  "));
}

TEST(SpellingLoading, AStoppedLoadingGivesUpBeforeTheNextList) {
    const QString dir = TestEnvironment::freshDir() + u'/';
    writeBytes(dir + "english.dict", "cat\r\n");
    writeBytes(dir + "english.hash", "C3\r\n");
    writeBytes(dir + "english.table", "cat,\r\n");
    SpellingLists lists;
    // Set before the call, so the loading has to notice it before it stores the first list.
    const std::atomic<bool> stop(true);
    lists.LoadSpellingLists(dir, {}, stop);
    EXPECT_TRUE(lists.dictWords().isEmpty());
    EXPECT_TRUE(lists.hashCodes().isEmpty());
    EXPECT_TRUE(lists.tableLines().isEmpty());
    const std::atomic<bool> never(false);
    lists.LoadSpellingLists(dir, {}, never);
    EXPECT_EQ(lists.dictWords(), list({"cat"}));
    EXPECT_EQ(lists.tableLines(), list({"cat,"}));
}

TEST(SpellingLoading, WithoutAHashFileCheckWordStopsWithTheDictionarysOwnSuggestions) {
    // The table has a line for teh, but with no hash line leading to it that line cannot be
    // reached. Suggestions then come from the dictionary words of the same code: cta gets cat and
    // cot, while the three words in the loop match neither and stop without any.
    const SpellingLists lists = load({"cat\r\ncot\r\n", {}, "teh,\r\n", {}});
    for (const char* word : {"teh", "dgo", "Zebra"}) {
        const SpellLookup result = lists.CheckWord(word);
        EXPECT_TRUE(result.answer) << word;
        EXPECT_TRUE(result.suggestions.isEmpty()) << word;
        EXPECT_TRUE(result.error.isEmpty());
    }
    EXPECT_EQ(lists.CheckWord("cta").suggestions, list({"cat", "cot"}));
    EXPECT_FALSE(lists.CheckWord("cat").answer);
}

TEST(SpellingLoading, LoadingAgainStartsFromEmptyLists) {
    SpellingLists lists = load({"cat\r\n", "C3\r\n", "cat,\r\n", "x\r\n"});
    // The new folder is empty, so whatever the lists still held would come from the first loading.
    // The last check covers the search by code: cta must not find the earlier cat.
    lists.LoadSpellingLists(TestEnvironment::freshDir());
    EXPECT_TRUE(lists.dictWords().isEmpty());
    EXPECT_TRUE(lists.hashCodes().isEmpty());
    EXPECT_TRUE(lists.tableLines().isEmpty());
    EXPECT_TRUE(lists.customWords().isEmpty());
    EXPECT_TRUE(lists.CheckWord("cta").suggestions.isEmpty());
}

// --- IsUnknownWord and the custom words -------------------------------------------------------

TEST(SpellingWords, UnknownWordsIgnoreCaseAndCustomWords) {
    const SpellingLists lists = load({"Paris\r\nthe\r\n", "L5\r\n", "Lyon,\r\n", "lyon\r\n"});
    struct Case {
        const char* word;
        bool unknown;
    };
    // Surrounding white space and case do not count, but the whole word has to match: thee stays
    // unknown although it begins with the.
    for (const Case c :
         {Case{"", false}, Case{" \t ", false}, Case{"Paris", false}, Case{" PARIS\r\n", false},
          Case{"the", false}, Case{"Lyon", true}, Case{"thee", true}})
        EXPECT_EQ(lists.IsUnknownWord(c.word), c.unknown) << c.word;
    // A custom word passes the spell-check run but stays unknown to the hover test.
    EXPECT_FALSE(lists.CheckWord("Lyon").answer);
    EXPECT_FALSE(lists.CheckWord("Lyon").showsWord);
}

TEST(SpellingWords, AddCustomWordAppendsAndRewritesTheFile) {
    SpellingLists lists = load({"the\r\n", {}, {}, "first\r\n"});
    QString error;
    EXPECT_TRUE(lists.AddCustomWord("  Hello\t", &error)) << error.toStdString();
    EXPECT_TRUE(lists.AddCustomWord("hello", &error));
    EXPECT_TRUE(lists.AddCustomWord("   ", &error));
    EXPECT_TRUE(lists.AddCustomWord("\u00c9T\u00c9", &error)); // only A-Z is lower-cased
    // Each call trims, lower-cases and appends without looking for duplicates: hello goes in
    // twice, and three spaces become an empty entry with a blank line of its own in the file.
    EXPECT_EQ(lists.customWords(), list({"first", "hello", "hello", "", "\u00c9t\u00c9"}));
    EXPECT_EQ(readBytes(lists.customFileName()), "first\r\nhello\r\nhello\r\n\r\n\xc9t\xc9\r\n");
    EXPECT_FALSE(lists.CheckWord("HELLO").answer);

    // The words survive a new start.
    SpellingLists again;
    // Sections 0 to -2 leave out the file name and the slash before it, so this also shows that a
    // folder may be given without a closing slash.
    again.LoadSpellingLists(lists.dictFileName().section('/', 0, -2));
    EXPECT_EQ(again.customWords(), lists.customWords());
}

TEST(SpellingWords, AddCustomWordReportsAFileThatCannotBeWritten) {
    SpellingLists lists;
    const QString missingDir = TestEnvironment::freshDir() + "gone/";
    lists.LoadSpellingLists(missingDir);
    QString error;
    EXPECT_FALSE(lists.AddCustomWord("word", &error));
    EXPECT_TRUE(error.contains(missingDir + "english.cust")) << error.toStdString();
    // The word is kept in memory although it could not be saved, so a failed write does not undo
    // the adding for the lists in use.
    EXPECT_EQ(lists.customWords(), list({"word"}));
}

// --- CheckWord --------------------------------------------------------------------------------

struct CheckCase {
    const char* word;
    bool answer;
    bool showsWord;
    QStringList suggestions;
};

class CheckWordCases : public ::testing::TestWithParam<CheckCase> {
protected:
    // Line numbers tie the two files: h4 is the second code, so hallow gets the second table line,
    // hallo and hello. The empty third line has to be kept, or lee would get the words of W63. A
    // comma ends an item, so the last one adds nothing, while the double comma after lee leaves an
    // empty item in between.
    static SpellingLists lists() {
        // Codes: T (teh), H4 (hallo), W63 (wrd), K (kay, empty line), L (lee, empty item).
        return load({"cat\r\nthe\r\n", "T\r\nh4\r\nK\r\nL\r\nW63\r\n",
                     "the,tea,\r\nhallo,hello,\r\n\r\nlee,,lie,\r\nword,ward,\r\n", "wrod\r\n"});
    }
};

TEST_P(CheckWordCases, StopsWithTheSuggestionsOfTheCode) {
    const CheckCase& c = GetParam();
    const SpellLookup result = lists().CheckWord(QString::fromUtf8(c.word));
    EXPECT_EQ(result.answer, c.answer);
    EXPECT_EQ(result.showsWord, c.showsWord);
    // notFound repeats the argument untrimmed: " teh " keeps its spaces although the look-up
    // ignores them.
    EXPECT_EQ(result.notFound, c.showsWord ? QString::fromUtf8(c.word) : QString());
    EXPECT_EQ(result.suggestions, c.suggestions);
    EXPECT_TRUE(result.replacement.isEmpty());
    EXPECT_TRUE(result.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Words, CheckWordCases,
    ::testing::Values(CheckCase{"", false, false, {}}, CheckCase{" \r\n", false, false, {}},
                      CheckCase{"cat", false, false, {}}, CheckCase{"THE", false, false, {}},
                      CheckCase{"WROD", false, false, {}}, // a custom word
                      CheckCase{"Teh", true, true, list({"the", "tea"})},
                      CheckCase{" teh ", true, true, list({"the", "tea"})},
                      CheckCase{"hallow", true, true, list({"hallo", "hello"})}, // h4 in the file
                      CheckCase{"kay", true, true, {}},                          // empty table line
                      // Closest first; an empty item goes last.
                      CheckCase{"Lee", true, true, list({"lee", "lie", ""})},
                      CheckCase{"zebra", true, true, {}})); // code not in hash: still reported

TEST(CheckWord, ATableShorterThanItsHashFileEndsTheRunWithAnError) {
    // The table lacks the line of the second code, H4. The gap shows only when a word leads to it:
    // teh uses the first line and gets its answer, while hallo reaches past the end and gets an
    // error instead.
    const SpellingLists lists = load({"cat\r\n", "T\r\nH4\r\n", "the,\r\n", {}});
    EXPECT_TRUE(lists.CheckWord("teh").answer);
    const SpellLookup result = lists.CheckWord("hallo");
    EXPECT_FALSE(result.answer);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(CheckWord, TheFirstHashLineOfACodeWins) {
    // Codes are compared ignoring case, so both T and t fit teh. The earlier one is the second
    // line and gives the; taking the later one would give too.
    const SpellingLists lists = load({"", "C3\r\nT\r\nt\r\n", "cat,\r\nthe,\r\ntoo,\r\n", {}});
    EXPECT_EQ(lists.CheckWord("teh").suggestions, list({"the"}));
}

// --- LookupSuggestions ------------------------------------------------------------------------

struct LookupCase {
    const char* word;
    // True when there are suggestions to offer, not when the word is unknown: xyz is not in the
    // dictionary and still has false here.
    bool answer;
    bool showsWord;
    QStringList suggestions;
};

class LookupSuggestionsCases : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupSuggestionsCases, OffersDictionaryWordsOfTheSameCode) {
    const SpellingLists lists =
        load({"the\r\ntoe\r\nTea\r\ntie\r\ncat\r\no'clock\r\no clock\r\nocelot\r\n", {}, {}, {}});
    const LookupCase& c = GetParam();
    const SpellLookup result = lists.LookupSuggestions(QString::fromUtf8(c.word));
    EXPECT_EQ(result.answer, c.answer);
    EXPECT_EQ(result.showsWord, c.showsWord);
    EXPECT_EQ(result.notFound, c.showsWord ? QString::fromUtf8(c.word) : QString());
    EXPECT_EQ(result.suggestions, c.suggestions);
    EXPECT_EQ(result.replacement, c.suggestions.isEmpty() ? QString() : c.suggestions.first());
}

// For Teh, The is one swap away, Tea one changed letter, and Tie and Toe two each, so these come
// last. For Oclock, both o clock and o'clock become O Clock when capitalised, which leaves one
// suggestion; for oclock they stay as they are and make two.
INSTANTIATE_TEST_SUITE_P(
    Words, LookupSuggestionsCases,
    ::testing::Values(
        // Closest first (two letters swapped before one changed), first letters capitalised
        // after a capital.
        LookupCase{"Teh", true, true, list({"The", "Tea", "Tie", "Toe"})},
        LookupCase{"teh", true, true, list({"the", "tea", "tie", "toe"})},
        LookupCase{" teh\t", true, true, list({"the", "tea", "tie", "toe"})},
        // Apostrophes are word delimiters; equal suggestions are offered once.
        LookupCase{"Oclock", true, true, list({"O Clock"})},
        LookupCase{"oclock", true, true, list({"o clock", "o'clock"})},
        LookupCase{"the", false, true, {}}, // a known word gets no suggestions
        LookupCase{"xyz", false, true, {}}, // no word of that code
        LookupCase{"  ", false, false, {}}, // nothing to look up: the dialog stays as it was
        LookupCase{"", false, false, {}}));

// --- The shipped dictionary -------------------------------------------------------------------

// The build's program directory; the test programs lie in a sibling folder of it.
QString shippedDir() {
    // An empty value means that no folder was named. The path is then taken from the test
    // program's own folder, not from the current directory, so the test can be started from
    // anywhere.
    const QString fromEnvironment = TestEnvironment::buildBinDir();
    return fromEnvironment.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin/"
                                     : fromEnvironment;
}

TEST(ShippedDictionary, DictHashAndTableBelongTogether) {
    SpellingLists lists;
    lists.LoadSpellingLists(shippedDir());
    // An absent dictionary would leave the loops below with nothing to check, and they would pass;
    // this guard makes the test fail instead.
    ASSERT_GT(lists.dictWords().size(), 50000);
    ASSERT_EQ(lists.hashCodes().size(), lists.tableLines().size());
    // Every word of the table stands in the line of its own code, and is in the dictionary.
    qsizetype tableWords = 0;
    for (qsizetype i = 0; i < lists.hashCodes().size(); ++i) {
        const QStringList words = lists.tableLines().at(i).split(u',', Qt::SkipEmptyParts);
        tableWords += words.size();
        for (const QString& word : words) {
            ASSERT_EQ(Soundex::SoundexCode(word), lists.hashCodes().at(i)) << word.toStdString();
            ASSERT_FALSE(lists.IsUnknownWord(word)) << word.toStdString();
        }
    }
    // Each table word was found in the dictionary above, so with equal totals no dictionary word
    // is left out of the table, provided that none is listed twice.
    EXPECT_EQ(tableWords, lists.dictWords().size());
    // And the look-ups work on it.
    EXPECT_FALSE(lists.IsUnknownWord("the"));
    EXPECT_FALSE(lists.IsUnknownWord("colour"));
    EXPECT_FALSE(lists.IsUnknownWord("don")); // from don't: the checker splits at apostrophes
    const SpellLookup check = lists.CheckWord("teh");
    EXPECT_TRUE(check.answer);
    EXPECT_TRUE(check.suggestions.contains("the"));
    const SpellLookup lookup = lists.LookupSuggestions("Recieve");
    EXPECT_TRUE(lookup.answer);
    EXPECT_TRUE(lookup.suggestions.contains("Receive"));
}

} // namespace
