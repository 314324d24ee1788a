/*
 * Tests which word the spelling hint picks at a column of a line, and when that word gets a "not
 * found" text.
 */
#include "spelling/SpellingHint.h"

#include "SpellingTestLists.h"

#include <gtest/gtest.h>

TEST(SpellingHint, TheWordAroundAColumn) {
    struct Case {
        const char* line;
        int column;
        const char* word;
    };
    // Columns count from 0, so "brwn" covers 10 to 13. Digits, brackets and "!" end a word, while
    // "=", "^", "@" and "_" belong to it: "e=mc^2" gives "e=mc^". A column outside the line gives
    // an empty word.
    const Case cases[] = {
        {"The quick brwn fox", 11, "brwn"},
        {"The quick brwn fox", 10, "brwn"},
        {"The quick brwn fox", 13, "brwn"},
        {"The quick brwn fox", 14, ""}, // the space after it
        {"fox", 0, "fox"},
        {"e=mc^2 user@host", 1, "e=mc^"},
        {"user@host_name", 3, "user@host_name"},
        {"caf\u00e9s!", 2, "caf\u00e9s"},
        {"year 1984, again", 6, ""},
        {"(quoted)", 0, ""},
        {"(quoted)", 3, "quoted"},
        {"abc", 3, ""},
        {"abc", -1, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellingHint::wordAt(QString::fromUtf8(c.line), c.column),
                  QString::fromUtf8(c.word))
            << c.line << " @" << c.column;
}

TEST(SpellingHint, OnlyUnknownWordsGiveAHintAsFound) {
    SpellingTestLists lists({u"the"_qs, u"fox"_qs}, {u"fox"_qs});
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"Brwn"_qs), u"Brwn not found"_qs);
    // Known words match ignoring case, so "Fox" gets no hint.
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"Fox"_qs), QString());
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, QString()), QString());
}
