/*
 * Ranks suggestions by their distance from the typed word. The first test fixes the distance for
 * single word pairs, the second the ordering built on it, and the last two run real English lists
 * through lookup, ranking and the search for unknown words. Those two share one copy of the lists
 * and skip when no dictionary was built beside the programs.
 */
#include "spelling/SuggestionRank.h"
#include "spelling/SpellingLists.h"
#include "spelling/UnknownWords.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The English lists built beside the programs, read once.
const SpellingLists& shippedLists() {
    // The static is filled on the first call, so tests that do not ask for it don't read the
    // files.
    static const SpellingLists lists = [] {
        SpellingLists read;
        read.LoadSpellingLists(TestEnvironment::buildBinDir());
        return read;
    }();
    return lists;
}

} // namespace

TEST(SuggestionRank, TypingSlipsCostLessThanOtherEdits) {
    struct Case {
        const char* word;
        const char* candidate;
        // Counted in half edits so that a slip can cost 1 and stay a whole number. A left-out
        // letter costs 2 and a surplus one 3, so tea to the is 2 + 3 = 5, and three left-out
        // letters make 6.
        int halfEdits;
    };
    const Case cases[] = {
        {"knight", "knight", 0},
        {"Knight", "knight", 0},          // letter case is ignored
        {"teh", "the", 1},                // two neighbours swapped
        {"rhe", "the", 1},                // a key next to the intended one
        {"embarassed", "embarrassed", 1}, // a double left single
        {"cafe", "caf\u00e9", 1},         // an accent
        {"knigt", "knight", 2},           // a letter left out
        {"tea", "the", 5},                // h left out, a typed too many
        {"Gartn", "Garten", 2},           // a letter left out
        {"Gartn", "Garen", 3},            // a letter changed
        {"Gartn", "Garn", 3},             // a letter typed too many
        {"", "abc", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            SuggestionRank::distance(QString::fromUtf8(c.word), QString::fromUtf8(c.candidate)),
            c.halfEdits)
            << c.word << " -> " << c.candidate;
}

TEST(SuggestionRank, ClosestFirstTiesKeepTheirOrderAndEmptyEntriesGoLast) {
    // knight costs 2 (h left out) and knit 3 (g too many), so they lead although they stand last
    // in the input. Knesset overtakes kinked, so it has to be strictly closer.
    EXPECT_EQ(SuggestionRank::closestFirst(QStringLiteral("knigt"),
                                           {QStringLiteral("keenest"), QStringLiteral("kinked"),
                                            QString(), QStringLiteral("Knesset"),
                                            QStringLiteral("knight"), QStringLiteral("knit")}),
              QStringList({"knight", "knit", "keenest", "Knesset", "kinked", ""}));
}

TEST(SuggestionRank, TheShippedListsOfferTheIntendedWordFirst) {
    if (shippedLists().dictWords().isEmpty())
        GTEST_SKIP() << "english.dict is not built beside the programs";
    const std::pair<const char*, const char*> cases[] = {
        {"knigt", "knight"},
        {"recieve", "receive"},
        {"embarassed", "embarrassed"},
        {"Teh", "The"},
    };
    for (const auto& [typed, meant] : cases) {
        const SpellLookup lookup = shippedLists().CheckWord(QString::fromUtf8(typed));
        ASSERT_TRUE(lookup.answer) << typed;
        ASSERT_FALSE(lookup.suggestions.isEmpty()) << typed;
        EXPECT_EQ(UnknownWords::closestSuggestions(QString::fromUtf8(typed), lookup.suggestions, 1)
                      .value(0),
                  QString::fromUtf8(meant))
            << typed << ": " << lookup.suggestions.mid(0, 5).join(u", ").toStdString();
    }
}

TEST(SuggestionRank, TypographicProseIsNotReportedByTheShippedLists) {
    if (shippedLists().dictWords().isEmpty())
        GTEST_SKIP() << "english.dict is not built beside the programs";
    // An apostrophe splits a word, so didn't is looked up as didn and t, and both pieces must be
    // known for this to pass.
    const QString text = QString::fromUtf8(
        "\u201cAre you the pilot\u2019s friend?\u201d \u2018Not now.\u2019 It was time\u2026 "
        "\u201cThe end\u201d \u2014 she didn\u2019t say \u00abwell\u00bb\u2009or \u201eso\u201c.");
    QStringList reported;
    for (const PageWords::Match& m : UnknownWords::findUnknownWords(shippedLists(), text))
        reported.append(text.mid(m.start, m.length));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u", ").toStdString();
}
