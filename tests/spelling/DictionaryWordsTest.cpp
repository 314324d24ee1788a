#include "spelling/DictionaryWords.h"
#include "platform/TextEncoding.h"
#include "spelling/soundex/WordOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The dictionary order spelled out the slow way: a stable sort of the lines with the word
// comparison, then the first of each run of words equal ignoring case.
QStringList expectedWords(const QString& text) {
    QStringList lines = TextEncoding::splitLines(text);
    std::stable_sort(lines.begin(), lines.end(), WordOrder::WordLessIgnoringCase);
    lines.erase(std::unique(lines.begin(), lines.end(), WordOrder::WordEqualIgnoringCase),
                lines.end());
    return lines;
}

// Random words over `alphabet`, joined by line ends of every kind.
QString randomText(const QString& alphabet, int words, int maxLength, unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&random](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
    };
    const QString lineEnds[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    QString text;
    for (int i = 0; i < words; ++i) {
        const qsizetype length = below(maxLength + 1);
        for (qsizetype u = 0; u < length; ++u)
            text += alphabet.at(below(alphabet.size()));
        text += lineEnds[below(3)];
    }
    return text;
}

QString unitsFrom(char16_t first, int count) {
    QString units;
    for (int i = 0; i < count; ++i)
        units += QChar(char16_t(first + i));
    return units;
}

struct AlphabetCase {
    const char* name;
    QString alphabet;
    int words;
    int maxLength;
};

class DictionaryWordOrder : public ::testing::TestWithParam<AlphabetCase> {};

// Whatever the order of the file, the words come out as the slow way gives them: in order, one
// per word ignoring case, the first read kept.
TEST_P(DictionaryWordOrder, MatchesAStableSortOfTheLines) {
    const AlphabetCase& c = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const QString text = randomText(c.alphabet, c.words, c.maxLength, seed);
        const QStringList expected = expectedWords(text);
        EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(text), expected) << "seed " << seed;
        // The same words already in order, with and without their repeats.
        QStringList inOrder = TextEncoding::splitLines(text);
        std::stable_sort(inOrder.begin(), inOrder.end(), WordOrder::WordLessIgnoringCase);
        EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(inOrder.join(u'\n')), expected)
            << "seed " << seed;
        EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(expected.join(QStringLiteral("\r\n"))),
                  expected)
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, DictionaryWordOrder,
    ::testing::Values(
        // Few letters and long words: many repeats and words alike far beyond their first units.
        AlphabetCase{"TwoLettersInBothCases", QStringLiteral("abAB"), 3000, 40},
        AlphabetCase{"EnglishWithAccents",
                     QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'-"
                                    "\u00e9\u00c9\u00fc\u00dc\u00df\u00e7\u00c7"),
                     3000, 12},
        // Units below the letters, the lowest of all included, and blanks.
        AlphabetCase{"ControlUnitsAndSpaces", QString::fromUtf16(u"a\u0000\u0001 \tA", 6), 2000, 6},
        // Cased letters of other scripts and surrogate halves: hundreds of different units.
        AlphabetCase{"ManyScripts",
                     unitsFrom(u'\u0391', 57) + unitsFrom(u'\u0400', 160) + unitsFrom(u'A', 58) +
                         unitsFrom(u'\u0531', 70) + QStringLiteral("\U0001F600\U0001D400"),
                     2000, 8},
        // Thousands of units: each one takes more bits than two can share.
        AlphabetCase{"ThousandsOfUnits", unitsFrom(u'\u4E00', 5000) + QStringLiteral("aA"), 4000,
                     4}),
    [](const ::testing::TestParamInfo<AlphabetCase>& info) {
        return std::string(info.param.name);
    });

TEST(DictionaryWordOrder, SmallTexts) {
    EXPECT_TRUE(DictionaryWords::DictionaryWordsInOrder(QString()).isEmpty());
    EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(QStringLiteral("\r\n")),
              QStringList{QString()});
    EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(QStringLiteral("Zebra")),
              QStringList{"Zebra"});
    EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(QStringLiteral("b\n\na\n")),
              (QStringList{QString(), "a", "b"}));
    EXPECT_EQ(DictionaryWords::DictionaryWordsInOrder(
                  QStringLiteral("\u00c9t\u00e9\n\u00e9t\u00e9\netc")),
              (QStringList{"etc", "\u00c9t\u00e9"}));
}

} // namespace
