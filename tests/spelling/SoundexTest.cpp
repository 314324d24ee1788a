/*
 * Pins the Soundex codes with tables of words and expected codes run through one parametrised
 * test, which also repeats each word in capitals. Separate tests cover the empty word, the
 * case-blind key made from a code, and the sort key of a word, which must order words just as the
 * direct comparison does.
 */
#include "spelling/soundex/Soundex.h"
#include "spelling/soundex/WordOrder.h"

#include <gtest/gtest.h>

namespace {

// Both strings are null-terminated UTF-16, since fromUtf16 is called without a length and reads up
// to the terminator.
struct SoundexCase {
    const char16_t* word;
    const char16_t* code;
};

// Raises a to z and nothing else. A full upper-casing would turn the é of "éclair" into É, and as
// an accented head is kept unchanged, the two codes would then differ.
QString upperAscii(QString word) {
    for (QChar& c : word)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return word;
}

class SoundexExamples : public ::testing::TestWithParam<SoundexCase> {};

TEST_P(SoundexExamples, GivesTheCodeOfTheWord) {
    const SoundexCase c = GetParam();
    const QString word = QString::fromUtf16(c.word);
    EXPECT_EQ(Soundex::SoundexCode(word), QString::fromUtf16(c.code)) << word.toStdString();
    // Case never changes a code.
    EXPECT_EQ(Soundex::SoundexCode(upperAscii(word)), Soundex::SoundexCode(word))
        << word.toStdString();
}

// "Jackson" shows the merging: c, k and s all give 2 and leave one digit, then n gives 5, so J25.
// Vowels do not separate equal digits either: in "Tymczak" the k after the a repeats the 2 of c
// and z, so T52.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SoundexExamples,
    ::testing::Values(SoundexCase{u"bob", u"B1"}, SoundexCase{u"Robert", u"R163"},
                      SoundexCase{u"Rupert", u"R163"}, SoundexCase{u"Tymczak", u"T52"},
                      SoundexCase{u"Pfister", u"P1236"}, SoundexCase{u"Washington", u"W25235"},
                      SoundexCase{u"Jackson", u"J25"}, SoundexCase{u"committee", u"C53"},
                      SoundexCase{u"Lee", u"L"}, SoundexCase{u"teh", u"T"},
                      SoundexCase{u"the", u"T"}, SoundexCase{u"1bc", u"12"},
                      SoundexCase{u"a", u"A"}));

// In "o'clock" the second 2 stays because the 4 of the l comes between: c 2, l 4, c and k 2, so
// O242.
INSTANTIATE_TEST_SUITE_P(
    OtherCharacters, SoundexExamples,
    ::testing::Values(
        // Accented letters: kept unchanged at the head, adding nothing further on.
        SoundexCase{u"\u00e9clair", u"\u00e9246"}, SoundexCase{u"caf\u00e9s", u"C12"},
        SoundexCase{u"na\u00efve", u"N1"},
        // No length limit, no padding; H, W and Y do not separate equal digits.
        SoundexCase{u"Ashcroft", u"A2613"}, SoundexCase{u"Tymczakowski", u"T52"},
        SoundexCase{u"Mississippi", u"M21"}, SoundexCase{u"x", u"X"},
        // The first letter's own digit is not suppressed; a first digit merges with digits.
        SoundexCase{u"Bob", u"B1"}, SoundexCase{u"2cz", u"2"}, SoundexCase{u"11", u"1"},
        // Spaces, digits and punctuation add nothing; a leading space heads the code.
        SoundexCase{u" cat", u" 23"}, SoundexCase{u"o'clock", u"O242"},
        SoundexCase{u"well-known", u"W425"}));

TEST(Soundex, EmptyWordGivesAnEmptyCode) {
    EXPECT_EQ(Soundex::SoundexCode(QString()), QString());
}

// Codes keep É and é apart at the head, so the key has to bring them together. Digits still count,
// and a code already in capitals is its own key.
TEST(Soundex, KeyIgnoresLetterCase) {
    EXPECT_EQ(Soundex::SoundexKey(QStringLiteral("h4")), Soundex::SoundexKey(QStringLiteral("H4")));
    EXPECT_EQ(Soundex::SoundexKey(QStringLiteral("\u00c942")),
              Soundex::SoundexKey(QStringLiteral("\u00e942")));
    EXPECT_NE(Soundex::SoundexKey(QStringLiteral("H4")), Soundex::SoundexKey(QStringLiteral("H5")));
    EXPECT_EQ(Soundex::SoundexKey(QStringLiteral("W25235")), QStringLiteral("W25235"));
}

// Sorting by the folded keys must give the dictionary order: every pair compares alike both ways.
TEST(WordOrder, SortKeysCompareAsTheWordsDo) {
    // The underscore lies between the capital and the small letters in Unicode, so its place
    // depends on which case the words are folded to. The list also has pairs equal but for case, a
    // word that begins another, and the empty word.
    const QString words[] = {QStringLiteral("apple"),
                             QStringLiteral("Apple"),
                             QStringLiteral("APPLES"),
                             QStringLiteral("banana"),
                             QStringLiteral("Ban"),
                             QStringLiteral("_under"),
                             QStringLiteral("Zebra"),
                             QStringLiteral("\u00c9t\u00e9"),
                             QStringLiteral("\u00e9t\u00e9s"),
                             QStringLiteral("\u00df"),
                             QStringLiteral("\u0416\u0443\u043a"),
                             QStringLiteral("\u0436\u0443\u043a"),
                             QString()};
    // Comparisons promise just the sign of their result, not its size, so both sides are brought
    // down to -1, 0 or 1: 5 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    // Both loops run over the full list, so each word also meets itself and each pair is tried in
    // both orders.
    for (const QString& a : words) {
        for (const QString& b : words) {
            EXPECT_EQ(sign(QStringView(WordOrder::WordSortKey(a))
                               .compare(QStringView(WordOrder::WordSortKey(b)))),
                      sign(WordOrder::CompareWordsIgnoringCase(a, b)))
                << qPrintable(a) << " / " << qPrintable(b);
        }
    }
}

} // namespace
