/*
 * Checks searching, matching a selection and replacing in a QTextDocument, with options for case,
 * whole words and direction. Tests compare character positions, so the sample texts and their
 * offsets belong together: editing a text means recounting. Hidden text must not be found, while
 * protected text can be found but not replaced. The replace tests also hold replace-all to a
 * single undo step and keep new text free of a neighbour's protection.
 */
#include "editing/TextSearch.h"
#include "formats/TextAttributes.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using TextSearch::Options;

namespace {

// A page of plain paragraphs; `flag` gives the characters [from, to) the hidden or protected
// attribute.
struct Page {
    QTextDocument document;

    // insertText turns a line feed into a new paragraph. The break still takes one position, so
    // offsets can be counted in the string itself.
    explicit Page(const QString& text) {
        QTextCursor cursor(&document);
        cursor.insertText(text);
    }
    void flag(int from, int to, void (*set)(QTextCharFormat&, bool)) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // Starts empty, so merging it sets the one attribute and leaves the other formatting of
        // the range alone.
        QTextCharFormat format;
        set(format, true);
        cursor.mergeCharFormat(format);
    }
    QString text() const { return document.toPlainText(); }
};

// Turns a result into its start position, or -1 for a null cursor, so that the tables can hold
// plain numbers. It also checks that the selection is as long as the search text.
int foundAt(const QTextDocument& document, const QString& text, int from, Options options) {
    const QTextCursor found = TextSearch::find(document, text, from, options);
    if (found.isNull())
        return -1;
    EXPECT_EQ(found.selectionEnd() - found.selectionStart(), text.size());
    return found.selectionStart();
}

} // namespace

TEST(TextSearch, FindsByCaseWholeWordAndDirection) {
    //                 0    5    10   15
    const Page page(u"Cat cat concat. CAT"_qs);
    struct Case {
        const char* search;
        int from;
        Options options;
        int expected;
    };
    // The text has matches at 0, 4, 11 (inside "concat") and 16. Searching down from 5 skips the
    // match at 4, which starts too early, and gives 11, or 16 for whole words. Searching up, a
    // match has to end at or before the start: from 16 the one at 11 ends at 14 and counts. From
    // 17 down nothing is left, and the search does not wrap to the top.
    const Case cases[] = {
        {"cat", 0, {}, 0},
        {"cat", 0, {.matchCase = true}, 4},
        {"cat", 5, {}, 11},
        {"cat", 5, {.wholeWord = true}, 16},
        {"CAT", 5, {.matchCase = true, .wholeWord = true}, 16},
        {"cat", 19, {.down = false}, 16},
        {"cat", 16, {.down = false}, 11},
        {"cat", 16, {.wholeWord = true, .down = false}, 4},
        {"cat", 3, {.down = false}, 0},
        {"cat", 2, {.down = false}, -1}, // the occurrence at 0 ends after the start
        {"Cat", 19, {.matchCase = true, .down = false}, 0},
        {"dog", 0, {}, -1},
        {"", 0, {}, -1},
        {"cat", 17, {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundAt(page.document, QString::fromLatin1(c.search), c.from, c.options),
                  c.expected)
            << c.search << " from " << c.from;
}

TEST(TextSearch, FindsAcrossParagraphsButNeverInHiddenText) {
    Page page(u"see hidden here\nand there"_qs);
    // Covers exactly the word "hidden"; the spaces on both sides stay visible.
    page.flag(4, 10, TextAttributes::setHidden);
    EXPECT_EQ(foundAt(page.document, u"hidden"_qs, 0, {}), -1);
    // A part of the hidden word must not be found either.
    EXPECT_EQ(foundAt(page.document, u"den"_qs, 0, {}), -1);
    // Positions still count the hidden characters: "here" is at 11, and after the paragraph break
    // at 15 the next line starts at 16.
    EXPECT_EQ(foundAt(page.document, u"here"_qs, 0, {}), 11);
    EXPECT_EQ(foundAt(page.document, u"there"_qs, 0, {}), 20);
    // The paragraph mark separates words.
    EXPECT_EQ(foundAt(page.document, u"and"_qs, 0, {.wholeWord = true}), 16);
}

TEST(TextSearch, TheReplaceButtonNeedsTheSelectionToBeTheSearchText) {
    struct Case {
        const char* selected;
        Options options;
        bool matches;
    };
    const Case cases[] = {
        {"cat", {}, true},
        {"CAT", {}, true},
        {"CAT", {.matchCase = true}, false},
        {"cat", {.wholeWord = true}, true},
        // A longer selection that holds the search text is not replaced whole.
        {"the cat sat", {}, false},
        {"", {}, false},
    };
    // The whole selection is compared with "cat", so case decides when matchCase is set, and a
    // longer text does not pass because it holds the word.
    for (const Case& c : cases)
        EXPECT_EQ(
            TextSearch::selectionMatches(QString::fromLatin1(c.selected), u"cat"_qs, c.options),
            c.matches)
            << c.selected;
}

TEST(TextSearch, ReplaceAllCases) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        int from;
        Options options;
        const char* expected;
        int replaced;
    };
    // Searching goes on behind the inserted text; otherwise "cat" to "cats" would find its own
    // result without end. With an empty replacement nothing is inserted, so the next search starts
    // where the deleted letter stood, and "aaaa" gives four replacements. Starting from 6 skips
    // the first match, which lies at 2 to 5.
    const Case cases[] = {
        {"a cat and a cat", "cat", "dog", 0, {}, "a dog and a dog", 2},
        // The replacement holds the search text: each search starts after it.
        {"a cat and a cat", "cat", "cats", 0, {}, "a cats and a cats", 2},
        {"cat", "cat", "catcatcat", 0, {}, "catcatcat", 1},
        // Only what lies after the caret.
        {"a cat and a cat", "cat", "dog", 6, {}, "a cat and a dog", 1},
        {"Cat concat CAT", "cat", "dog", 0, {.wholeWord = true}, "dog concat dog", 2},
        {"Cat concat CAT", "cat", "dog", 0, {.matchCase = true}, "Cat condog CAT", 1},
        // Up or down, replace-all goes down.
        {"a cat", "cat", "dog", 0, {.down = false}, "a dog", 1},
        {"a cat", "cow", "dog", 0, {}, "a cat", 0},
        {"aaaa", "a", "", 0, {}, "", 4},
    };
    for (const Case& c : cases) {
        Page page(QString::fromLatin1(c.text));
        const TextSearch::ReplaceAllResult result =
            TextSearch::replaceAll(page.document, QString::fromLatin1(c.search),
                                   QString::fromLatin1(c.replacement), c.from, c.options);
        EXPECT_EQ(page.text(), QString::fromLatin1(c.expected)) << c.text;
        EXPECT_EQ(result.replaced, c.replaced) << c.text;
    }
}

TEST(TextSearch, ReplaceAllLeavesProtectedAndHiddenTextAndIsOneUndoStep) {
    Page page(u"cat cat cat cat"_qs);
    // The four words start at 0, 4, 8 and 12; the second is protected and the third hidden, so the
    // first and last are left to replace.
    page.flag(4, 7, TextAttributes::setProtected);
    page.flag(8, 11, TextAttributes::setHidden);
    int undoSteps = 0;
    // Connected after the flags are set, so their undo commands are not counted.
    QObject::connect(&page.document, &QTextDocument::undoCommandAdded, [&] { ++undoSteps; });
    const TextSearch::ReplaceAllResult result =
        TextSearch::replaceAll(page.document, u"cat"_qs, u"cow"_qs, 0, {});
    EXPECT_EQ(page.text(), u"cow cat cat cow"_qs);
    EXPECT_EQ(result.replaced, 2);
    // The result reports the range of the last replacement. "cow" is as long as "cat", so the last
    // word still lies at 12 to 15.
    EXPECT_EQ(result.lastStart, 12);
    EXPECT_EQ(result.lastEnd, 15);
    EXPECT_EQ(undoSteps, 1);
    // One undo has to bring back both words, since the replacements were joined into one step.
    page.document.undo();
    EXPECT_EQ(page.text(), u"cat cat cat cat"_qs);
}

TEST(TextSearch, ReplacedTextNeverTakesTheProtectionOfItsNeighbour) {
    Page page(u"lockedcat"_qs);
    page.flag(0, 6, TextAttributes::setProtected);
    // The match directly follows the protected word, where inserted text would naturally take on
    // the format of the character before it.
    QTextCursor cursor = TextSearch::find(page.document, u"cat"_qs, 0, {});
    ASSERT_FALSE(cursor.isNull());
    ASSERT_TRUE(TextSearch::replaceSelection(cursor, u"dog"_qs));
    EXPECT_EQ(page.text(), u"lockeddog"_qs);
    QTextCursor inside(&page.document);
    // charFormat describes the character before the cursor, so position 8 looks at the "o" of
    // "dog". Position 6 would still report the protected "d" of "locked".
    inside.setPosition(8);
    EXPECT_FALSE(TextAttributes::isProtected(inside.charFormat()));

    // Protected text is found like other text; the refusal comes from replaceSelection, which
    // returns false and leaves the page as it was.
    QTextCursor locked = TextSearch::find(page.document, u"locked"_qs, 0, {});
    EXPECT_FALSE(TextSearch::replaceSelection(locked, u"open"_qs));
    EXPECT_EQ(page.text(), u"lockeddog"_qs);
}
