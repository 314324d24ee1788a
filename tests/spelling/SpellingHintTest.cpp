#include "spelling/SpellingHint.h"

#include "SpellingTestLists.h"

#include <gtest/gtest.h>

TEST(SpellingHint, TheWordAroundAColumn) {
    struct Case {
        const char* line;
        int column;
        const char* word;
    };
    const Case cases[] = {
        {"The quick brwn fox", 11, "brwn"},
        {"The quick brwn fox", 10, "brwn"},
        {"The quick brwn fox", 13, "brwn"},
        {"The quick brwn fox", 14, ""}, // the space after it
        {"fox", 0, "fox"},
        {"e=mc^2 user@host", 1, "e=mc^2"},
        {"user@host_name", 3, "user@host_name"},
        {"caf\u00e9s!", 2, "caf\u00e9s"},
        {"year 1984, again", 6, "1984"}, // a word, but one without a letter is never reported
        // Typographic quotes, apostrophes and the ellipsis are not part of words.
        {"\u201cAre you", 0, ""},
        {"\u201cAre you", 1, "Are"},
        {"\u2018Not now.\u2019", 2, "Not"},
        {"the pilot\u2019s friend", 6, "pilot"},
        {"the pilot\u2019s friend", 10, "s"},
        {"It was time\u2026 Zo\u00eb", 9, "time"},
        {"*emphasis*", 3, "emphasis"},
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

TEST(SpellingHint, OnlyReportedWordsGiveAHintAsTheMarksShowThem) {
    SpellingTestLists lists({u"the"_qs, u"fox"_qs, u"not"_qs}, {u"fox"_qs});
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"Brwn"_qs), u"Brwn not found"_qs);
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"Fox"_qs), QString());
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, QString()), QString());
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"1984"_qs), QString());
    const QString quoted = QStringLiteral("\u2018Not now");
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, SpellingHint::wordAt(quoted, 1)), QString());
    // A word the writer added is no longer reported, as it is no longer marked.
    ASSERT_TRUE(lists.lists.AddCustomWord(u"brwn"_qs));
    EXPECT_EQ(SpellingHint::hintFor(lists.lists, u"Brwn"_qs), QString());
}
