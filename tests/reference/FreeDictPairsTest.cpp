/*
 * Checks how a FreeDict dictionary and its index become word-pair lines. The small steps are
 * tested alone first: taking the first translation out of an entry, decoding a base-64 number and
 * quoting a field. The last test then runs pairLines over a dictionary and index held in memory,
 * where index rows point into the dictionary by offset and length. The result puts the translation
 * first and the English headword second.
 */
#include "FreeDictPairs.h"

#include <gtest/gtest.h>

using namespace FreeDictPairs;

// The translation is looked for below the headword line and cut at a comma, without sense number,
// bracketed label or ellipsis. "(fig.) ; rest" leaves nothing, so the search goes on to "vrai" on
// the next line.
TEST(FreeDictPairs, FirstTranslation) {
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {"house /haus/\nmaison\n", "maison"},
        {"cat /kat/\n1. m\xc3\xa9g\xc3\xa8re, peau de vache\n2. chat\n", "m\xc3\xa9g\xc3\xa8re"},
        {"house breaker /x/\n [Br.] Abbruchfirma <fem>, Abbruchunternehmen <neut> [constr.]\n"
         "   Synonyms: {demolition company}\n",
         "Abbruchfirma"},
        {"ago /x/\nil y a ...\n", "il y a"},
        {"to /x/\n... \xc3\xa0\n", "\xc3\xa0"},
        {"x /x/\n\n   Synonyms: {y}\n see: {z}\n      \"an example\" - ein Beispiel\n", ""},
        {"x /x/\n(fig.) ; rest\nvrai\n", "vrai"},
        {"only a headword", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(firstTranslation(QString::fromUtf8(c.entry)), QString::fromUtf8(c.expected));
    }
}

TEST(FreeDictPairs, IndexNumbersAndQuoting) {
    EXPECT_EQ(decodeBase64Number("A"), 0);
    EXPECT_EQ(decodeBase64Number("b"), 27);
    // The highest digit comes first: B is 1 and A is 0, so 1 * 64 + 0 = 64.
    EXPECT_EQ(decodeBase64Number("BA"), 64);
    EXPECT_EQ(decodeBase64Number("/"), 63);
    // A real offset or length cannot be negative, so -1 is free to report a bad number.
    EXPECT_EQ(decodeBase64Number("a!"), -1);
    EXPECT_EQ(decodeBase64Number("//////////////"), -1); // too large to be an offset

    EXPECT_EQ(quoteField(QStringLiteral("maison")), QStringLiteral("maison"));
    EXPECT_EQ(quoteField(QStringLiteral("il y a")), QStringLiteral("\"il y a\""));
    // A blank or a comma would split the field when the list is read back, so such fields need
    // quotes. A quote mark inside is doubled.
    EXPECT_EQ(quoteField(QStringLiteral("a,b")), QStringLiteral("\"a,b\""));
    EXPECT_EQ(quoteField(QStringLiteral("say \"hi\"")), QStringLiteral("\"say \"\"hi\"\"\""));
    EXPECT_EQ(quoteField(QString()), QStringLiteral("\"\""));
}

TEST(FreeDictPairs, OneLinePerUsableOneWordHeadword) {
    // Offsets and lengths in base 64: A=0, B=1 ... Z=25, a=26 ...
    const QByteArray dictionary = "house /h/\nmaison\n"       // 0..16 (17 bytes)
                                  "house /h/\nfoyer\n"        // 17..32 (16 bytes)
                                  "ice cream /i/\nglace\n"    // 33..52 (20 bytes)
                                  "pie /p/\n\n"               // 53..61 (9 bytes)
                                  "the Hague /h/\nLa Haye\n"; // 62..83 (22 bytes)
    // A row is headword, tab, offset, tab, length. For "ice cream" h is 33 and U is 20, which fits
    // its entry, but the headword has two words and gives no line. The row "the" leads to offset
    // 62, where the entry's own headword is "the Hague", so it is dropped too.
    const QByteArray index = "00databaseinfo\tA\tB\n"
                             "house\tA\tR\n" // 0, 17
                             "House\tR\tQ\n" // second entry of the same word: skipped
                             "ice cream\th\tU\n"
                             "pie\t1\tJ\n"     // no translation
                             "the\t+\tW\n"     // listed under a longer phrase
                             "bad\tA\n"        // damaged row
                             "far\tA\t////\n"; // beyond the end
    EXPECT_EQ(pairLines(index, dictionary), QStringList({"maison,house"}));
}
