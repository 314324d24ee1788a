/*
 * Checks the functions that read and change character and paragraph attributes of a QTextDocument
 * through a cursor. The usual path is to build a small document, change formats through a
 * selection, then read the attributes back and compare them with what was written or with the
 * limit it was held to. Numbering and colours are also checked on the Qt objects themselves, so
 * that a reader and a writer sharing the same mistake do not agree unnoticed. The last tests cover
 * cursors without a selection and cursors without a document.
 */
#include "editing/TextFormatting.h"
#include "formats/TextAttributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

using namespace TextFormatting;

namespace {

// One paragraph "plain bold" with "bold" in bold, or the given paragraphs.
struct Text {
    QTextDocument document;

    // Inserts the text without formatting; a test that needs bold sets it itself. In "plain bold"
    // the second word lies between positions 6 and 10.
    explicit Text(const QStringList& paragraphs = {QStringLiteral("plain bold")}) {
        QTextCursor cursor(&document);
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            // A new document already holds one empty paragraph, so a break goes between entries
            // and not before the first one.
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(paragraphs[i]);
        }
    }
    // Positions lie between characters: the anchor stays at `from`, and `to` is just past the last
    // character selected.
    QTextCursor select(int from, int to) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        return cursor;
    }
    QTextCursor all() {
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        return cursor;
    }
};

// Taking the cursor by value lets a test pass a temporary such as text.all(). The change still
// lands in the document, which a copied cursor shares.
void change(QTextCursor cursor, const std::function<void(QTextCharFormat&)>& how) {
    changeCharacters(cursor, how);
}

void changeParagraph(QTextCursor cursor, const std::function<void(QTextBlockFormat&)>& how) {
    changeParagraphs(cursor, how);
}

} // namespace

TEST(TextFormatting, AFlagReadsAsSetOnlyWhenTheWholeSelectionHasIt) {
    Text text;
    change(text.select(6, 10), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    // Leaves the space at position 5 unformatted, so the selection falls into three stretches with
    // different formats.
    change(text.select(0, 5), [](QTextCharFormat& f) {
        f.setFontPointSize(15);
        f.setFontFamilies(QStringList{QStringLiteral("DejaVu Serif")});
    });
    // One stretch without bold is enough to make the flag read as off for the whole selection.
    EXPECT_FALSE(readCharacters(text.all()).bold);
    EXPECT_TRUE(readCharacters(text.select(6, 10)).bold);
    // The other values come from the first stretch.
    EXPECT_EQ(readCharacters(text.all()).pointSize, 15);
    EXPECT_EQ(readCharacters(text.all()).fontName, QStringLiteral("DejaVu Serif"));
}

// For each kind, the value is written and read back, then the style set is applied with underline
// on and then off. The third flag of setStyleSet is the underline.
TEST(TextFormatting, UnderlineKindsAndTheStyleSet) {
    const int kinds[] = {0, 1, 2, 3, 4, 5, 8};
    for (int kind : kinds) {
        Text text;
        change(text.all(), [kind](QTextCharFormat& f) { setUnderlineKind(f, kind); });
        const CharacterAttributes read = readCharacters(text.all());
        EXPECT_EQ(read.underlineKind, kind);
        // Zero is the one kind that means no underline.
        EXPECT_EQ(read.underline, kind != 0);
        // Writing the style set with the underline on keeps the kind.
        change(text.all(), [](QTextCharFormat& f) { setStyleSet(f, true, false, true, false); });
        // With the underline on, an existing kind is kept, so 4 stays 4. Text that had none gets
        // kind 1, since "on" needs some kind to draw.
        EXPECT_EQ(readCharacters(text.all()).underlineKind, kind == 0 ? 1 : kind);
        // Turning the underline off has to clear the kind as well; a leftover kind would read as
        // underlined.
        change(text.all(), [](QTextCharFormat& f) { setStyleSet(f, true, false, false, false); });
        EXPECT_EQ(readCharacters(text.all()).underlineKind, 0);
        EXPECT_FALSE(readCharacters(text.all()).underline);
    }
}

TEST(TextFormatting, VerticalPositionLinkAndSizeLimits) {
    Text text;
    // Ends on 0, so going back to the normal position is tested from a raised or lowered state and
    // not from a fresh document.
    for (int position : {1, 2, 0}) {
        change(text.all(), [position](QTextCharFormat& f) { setVerticalPosition(f, position); });
        EXPECT_EQ(readCharacters(text.all()).verticalPosition, position);
    }
    change(text.all(), [](QTextCharFormat& f) { setLink(f, true); });
    EXPECT_TRUE(readCharacters(text.all()).link);
    change(text.all(), [](QTextCharFormat& f) { setLink(f, false); });
    EXPECT_FALSE(readCharacters(text.all()).link);

    // Pairs of written and read sizes. Sizes below 1 become 1 and huge ones stop at kMaxPoints,
    // while 12 passes through unchanged.
    const std::pair<int, int> sizes[] = {{0, 1}, {-5, 1}, {12, 12}, {2147483647, kMaxPoints}};
    for (const auto& [written, read] : sizes) {
        change(text.all(), [written](QTextCharFormat& f) { setPointSize(f, written); });
        EXPECT_EQ(readCharacters(text.all()).pointSize, read) << written;
    }
}

TEST(TextFormatting, ColoursReadAutomaticAsTheSystemColours) {
    Text text;
    // Nothing has been set yet, so an absent colour must read as the system colour value and not
    // as black or white.
    EXPECT_EQ(readCharacters(text.all()).textColor, ColorValue::kWindowText);
    EXPECT_EQ(readCharacters(text.all()).background, ColorValue::kWindowBackground);
    change(text.all(), [](QTextCharFormat& f) {
        ColorValue::setTextColor(f, 0x0000FF);
        ColorValue::setBackground(f, 0xFFFFFF);
    });
    EXPECT_EQ(readCharacters(text.all()).textColor, 0x0000FF);
    EXPECT_EQ(readCharacters(text.all()).background, 0xFFFFFF);
    // Red sits in the low byte of a colour value, so 0x0000FF has to reach Qt as pure red; with
    // the bytes swapped it would be blue, and the reads above would not notice.
    EXPECT_EQ(text.document.begin().begin().fragment().charFormat().foreground().color(),
              QColor(Qt::red));
    // The default colour and the system colours make both automatic again.
    change(text.all(), [](QTextCharFormat& f) {
        // Two ways back to automatic: the default value for the text, the system background value
        // for the highlight. After this both read as in the fresh document.
        ColorValue::setTextColor(f, ColorValue::kDefault);
        ColorValue::setBackground(f, ColorValue::kWindowBackground);
    });
    EXPECT_EQ(readCharacters(text.all()).textColor, ColorValue::kWindowText);
    EXPECT_EQ(readCharacters(text.all()).background, ColorValue::kWindowBackground);
}

TEST(TextFormatting, IndentsAndSpacingRoundTripInWholePoints) {
    Text text;
    changeParagraph(text.all(), [](QTextBlockFormat& f) {
        setLeftIndent(f, 20);
        // A negative first indent lets the first line hang out to the left of the others, so the
        // sign has to survive the round trip.
        setFirstIndent(f, -8);
        setRightIndent(f, 7);
        setSpaceBefore(f, 3);
        setSpaceAfter(f, 9);
        setLineSpacing(f, LineSpacingRule::AtLeast, 18);
        setHeadingLevel(f, 4);
    });
    const ParagraphAttributes read = readParagraph(text.all());
    EXPECT_EQ(read.leftIndent, 20);
    EXPECT_EQ(read.firstIndent, -8);
    EXPECT_EQ(read.rightIndent, 7);
    EXPECT_EQ(read.spaceBefore, 3);
    EXPECT_EQ(read.spaceAfter, 9);
    EXPECT_EQ(read.lineSpacing, 18);
    EXPECT_EQ(read.lineSpacingRule, LineSpacingRule::AtLeast);
    EXPECT_EQ(read.headingLevel, 4);

    changeParagraph(text.all(), [](QTextBlockFormat& f) {
        // Replaces the AtLeast rule set above; the old 18 points must not leave the rule standing.
        setLineSpacing(f, LineSpacingRule::Single, 0);
        // The limit works in both directions: the largest int is held to kMaxPoints, and its
        // negative to -kMaxPoints.
        setFirstIndent(f, 2147483647);
        setRightIndent(f, -2147483647);
    });
    const ParagraphAttributes limited = readParagraph(text.all());
    EXPECT_EQ(limited.lineSpacingRule, LineSpacingRule::Single);
    EXPECT_EQ(limited.firstIndent, kMaxPoints) << "lengths stay within the page's reach";
    EXPECT_EQ(limited.rightIndent, -kMaxPoints);
}

TEST(TextFormatting, NumberingCodesAndTheLeftIndentRule) {
    // Walks the codes as consecutive integers, so a new numbering kind placed between these two
    // constants is covered without a change here.
    for (int numbering = NumberingBullet; numbering <= NumberingUpperRoman; ++numbering) {
        Text text({QStringLiteral("one"), QStringLiteral("two")});
        QTextCursor both = text.all();
        // Below the minimum for numbered paragraphs, so setNumbering has to raise it from 4 to 10.
        changeParagraph(both, [](QTextBlockFormat& f) { setLeftIndent(f, 4); });
        setNumbering(both, numbering);
        for (int index : {0, 1}) {
            const QTextBlock block = text.document.findBlockByNumber(index);
            ASSERT_NE(block.textList(), nullptr) << numbering;
            // Both paragraphs must share one QTextList. With a list each, both would be numbered
            // as a first item.
            EXPECT_EQ(block.textList(), text.document.begin().textList()) << "one list";
        }
        const ParagraphAttributes read = readParagraph(both);
        EXPECT_EQ(read.numbering, numbering);
        EXPECT_EQ(read.leftIndent, kBulletIndentPoints) << "raised to 10 points";
    }

    Text wide;
    // Already above the minimum: setNumbering raises small indents but does not pull larger ones
    // down to 10.
    changeParagraph(wide.all(), [](QTextBlockFormat& f) { setLeftIndent(f, 12); });
    QTextCursor all = wide.all();
    setNumbering(all, NumberingBullet);
    EXPECT_EQ(readParagraph(all).leftIndent, 12) << "12 points stay";
    setNumbering(all, NumberingArabic);
    EXPECT_EQ(readParagraph(all).numbering, NumberingArabic);
    // Leaving the numbering takes the paragraph out of its list and drops the indent, even though
    // the 12 points were there before the numbering.
    setNumbering(all, NumberingNone);
    EXPECT_EQ(wide.document.begin().textList(), nullptr);
    EXPECT_EQ(readParagraph(all).leftIndent, 0) << "none sets the left indent to 0";
    EXPECT_EQ(readParagraph(all).numbering, NumberingNone);
}

TEST(TextFormatting, NumberingStylesAreThePrefixAndSuffixOfTheList) {
    const std::pair<int, QString> styles[] = {{StyleParenthesis, QStringLiteral("1)")},
                                              {StylePeriod, QStringLiteral("1.")},
                                              {StyleEnclosed, QStringLiteral("(1)")},
                                              {StyleSimple, QStringLiteral("1")}};
    for (const auto& [style, itemText] : styles) {
        Text text;
        QTextCursor all = text.all();
        // Has to come before the style, which is a property of the list and needs one to act on.
        setNumbering(all, NumberingArabic);
        setNumberingStyle(all, style);
        EXPECT_EQ(readParagraph(all).numberingStyle, style);
        const QTextBlock block = text.document.begin();
        // Asks Qt for the label it would draw. The single paragraph is item 1, so the rest of the
        // text is the prefix and suffix.
        EXPECT_EQ(block.textList()->itemText(block), itemText);
    }
}

TEST(TextFormatting, ACaretInAnEmptyParagraphKeepsTheFormatForLaterTyping) {
    Text text({QStringLiteral("first"), QString()});
    QTextCursor caret(&text.document);
    caret.movePosition(QTextCursor::End);
    // There is no character to format here, so the change has to be stored with the empty
    // paragraph.
    changeCharacters(caret, [](QTextCharFormat& f) { f.setFontItalic(true); });
    // A second cursor on purpose: had the italic been kept just in `caret`, text typed through
    // this one would come out plain.
    QTextCursor later(&text.document);
    later.movePosition(QTextCursor::End);
    later.insertText(QStringLiteral("typed"));
    EXPECT_TRUE(text.document.lastBlock().begin().fragment().charFormat().fontItalic());
    // The change must stay within the caret's paragraph.
    EXPECT_FALSE(text.document.begin().begin().fragment().charFormat().fontItalic());
}

// A null cursor belongs to no document. Readers give default values, among them a size of 0, and
// writers have to return before they touch a block or a list.
TEST(TextFormatting, ANullCursorReadsDefaultsAndChangesNothing) {
    QTextCursor none;
    EXPECT_EQ(readCharacters(none).pointSize, 0);
    EXPECT_EQ(readParagraph(none).alignment, AlignLeft);
    changeCharacters(none, [](QTextCharFormat& f) { f.setFontItalic(true); });
    changeParagraphs(none, [](QTextBlockFormat& f) { setAlignment(f, AlignRight); });
    setNumbering(none, NumberingBullet);
    setNumberingStyle(none, StyleEnclosed);
    EXPECT_TRUE(none.isNull());
}
