/*
 * Checks how a named paragraph style is applied to a document, read back, stored in an ini file
 * and carried through RTF. Most tests build a small page, apply a style through a cursor and
 * compare what `current` reads at that place with the style that went in. Alignment is compared in
 * lower case, the form in which it is read back. Other tests count undo steps or prepare a
 * paragraph first, to show which of its attributes a style replaces and which it leaves alone.
 */
#include "StyleTestSupport.h"

#include "editing/ParagraphStyle.h"
#include "editing/TextFormatting.h"
#include "formats/ColorParts.h"
#include "formats/IniFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "formats/TextAttributes.h"

#include "TestEnvironment.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A page of three paragraphs without undo history.
struct Page {
    // The cursors handed out below work on this document, so a Page has to outlive them.
    QTextDocument document;

    Page() {
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("Alpha beta"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Gamma delta"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Epsilon"));
        // Building the text fills the undo stack. Emptying it lets the tests take an empty stack
        // after one undo as proof that the style was a single step.
        document.clearUndoRedoStacks();
    }

    // A cursor selecting from the first occurrence of `from` to the end of `to`.
    QTextCursor select(const QString& from, const QString& to) {
        // Offsets in the plain text equal document positions here, since a paragraph break takes
        // one character in both. "Gamma" is found at 11, after the ten characters of "Alpha beta"
        // and the break.
        const QString text = document.toPlainText();
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(text.indexOf(from)));
        // The end is the start of `to` plus its length: from "beta" to "Gamma" selects 6 to 16,
        // across the paragraph break. Both words must be on the page, as indexOf gives -1 for a
        // missing one.
        cursor.setPosition(static_cast<int>(text.indexOf(to) + to.size()), QTextCursor::KeepAnchor);
        return cursor;
    }
    // Places the caret directly behind the word, so "Alpha" gives position 5, before the space.
    QTextCursor caretAt(const QString& before) {
        QTextCursor cursor(&document);
        cursor.setPosition(
            static_cast<int>(document.toPlainText().indexOf(before) + before.size()));
        return cursor;
    }
    QTextBlockFormat paragraph(int index) const {
        return document.findBlockByNumber(index).blockFormat();
    }
};

// What applying `style` reads back as: the alignment as its lower-case word.
ParagraphStyle asRead(ParagraphStyle style) {
    // A style may hold its alignment word in any case, while reading yields lower case; comparing
    // without this step would fail on the spelling alone.
    style.alignment = style.alignment.toLower();
    return style;
}

} // namespace

// The selection covers the end of one paragraph and the start of the next. Letters change just
// inside it, while paragraph attributes reach the whole of both paragraphs.
TEST(ApplyStyle, GivesTheSelectionAndItsParagraphsEveryAttribute) {
    ParagraphStyle rightSmall;
    rightSmall.alignment = QStringLiteral("right");
    rightSmall.fontName = QStringLiteral("DejaVu Sans Mono");
    rightSmall.fontSize = 8;
    rightSmall.textColor = 0x008000;
    // Zero is a real colour here, plain black for text and background, and must not be taken for a
    // missing or automatic one.
    ParagraphStyle black;
    black.textColor = 0;
    black.background = 0;
    const ParagraphStyle cases[] = {ParagraphStyle(), unusualStyle(), rightSmall, black};
    for (const ParagraphStyle& style : cases) {
        // A new page for each style, so that nothing left by the previous one can make a check
        // pass.
        Page page;
        QTextCursor selection = page.select(QStringLiteral("beta"), QStringLiteral("Gamma"));
        ParagraphStyles::ApplyStyle(selection, style);
        EXPECT_EQ(ParagraphStyles::current(selection), asRead(style));
        // `matches` takes the style as written, without lowering its alignment word first.
        EXPECT_TRUE(ParagraphStyles::matches(style, ParagraphStyles::current(selection)));
        // Both touched paragraphs take the paragraph attributes; the third keeps its own.
        const QTextCursor secondOnly =
            page.select(QStringLiteral("Gamma"), QStringLiteral("Gamma"));
        EXPECT_EQ(ParagraphStyles::current(secondOnly).alignment, asRead(style).alignment);
        EXPECT_EQ(page.paragraph(2).alignment(), QTextBlockFormat().alignment());
        // Text outside the selection keeps its format.
        const QTextCursor alpha = page.select(QStringLiteral("Alpha"), QStringLiteral("Alpha"));
        EXPECT_FALSE(TextFormatting::readCharacters(alpha).bold);
        EXPECT_EQ(TextFormatting::readCharacters(alpha).textColor, ColorValue::kWindowText);
    }
}

// Without a selection the style goes to the entire paragraph around the caret, letters included,
// and to the caret's own typing format.
TEST(ApplyStyle, ACaretInAParagraphRestylesTheWholeParagraphInOneUndoStep) {
    Page page;
    QTextCursor caret(&page.document);
    // Paragraph 1 begins at 11, so the caret stands at 14, inside "Gamma".
    caret.setPosition(page.document.findBlockByNumber(1).position() + 3); // in "Gamma delta"
    int steps = 0;
    // The signal comes once for each new entry on the undo stack. Character and paragraph changes
    // made outside a common edit block would raise the count above one.
    QObject::connect(&page.document, &QTextDocument::undoCommandAdded, [&steps] { ++steps; });
    ParagraphStyles::ApplyStyle(caret, unusualStyle());
    EXPECT_EQ(steps, 1);
    const QTextCursor whole = page.select(QStringLiteral("Gamma"), QStringLiteral("delta"));
    EXPECT_EQ(ParagraphStyles::current(whole), asRead(unusualStyle()))
        << "the text already there takes the style's letters";
    EXPECT_TRUE(ParagraphStyles::matches(unusualStyle(), ParagraphStyles::current(caret)));
    // The other paragraphs keep theirs.
    EXPECT_FALSE(
        TextFormatting::readCharacters(page.select(QStringLiteral("Alpha"), QStringLiteral("beta")))
            .bold);
    page.document.undo();
    // The stack was empty before the style, so nothing may be left after a single undo.
    EXPECT_FALSE(page.document.isUndoAvailable());
    EXPECT_FALSE(TextFormatting::readCharacters(
                     page.select(QStringLiteral("Gamma"), QStringLiteral("delta")))
                     .bold);
}

TEST(ApplyStyle, IsOneUndoStep) {
    Page page;
    QTextCursor selection = page.select(QStringLiteral("Alpha"), QStringLiteral("delta"));
    // Read before the style is applied, to compare with the page after the undo.
    const ParagraphStyle before = ParagraphStyles::current(selection);
    int steps = 0;
    QObject::connect(&page.document, &QTextDocument::undoCommandAdded, [&steps] { ++steps; });
    ParagraphStyles::ApplyStyle(selection, unusualStyle());
    EXPECT_EQ(steps, 1);
    page.document.undo();
    EXPECT_FALSE(page.document.isUndoAvailable());
    EXPECT_EQ(
        ParagraphStyles::current(page.select(QStringLiteral("Alpha"), QStringLiteral("delta"))),
        before);
}

TEST(ApplyStyle, ReadsTheAlignmentWordWithoutRegardToCaseAndIgnoresOtherWords) {
    // `before` differs from what a known word asks for, so a style that did nothing would be
    // noticed.
    struct Case {
        const char* stored;
        Qt::Alignment before;
        Qt::Alignment after;
    };
    // An unknown or empty word leaves the paragraph as it was: "middle" stays right and "" stays
    // justified.
    const Case cases[] = {{"CENTER", Qt::AlignLeft, Qt::AlignHCenter},
                          {"Right", Qt::AlignLeft, Qt::AlignRight},
                          {"left", Qt::AlignRight, Qt::AlignLeft},
                          {"middle", Qt::AlignRight, Qt::AlignRight},
                          {"", Qt::AlignJustify, Qt::AlignJustify}};
    for (const Case& c : cases) {
        Page page;
        QTextCursor caret = page.caretAt(QStringLiteral("Alpha"));
        QTextBlockFormat format;
        format.setAlignment(c.before);
        // Merging sets the alignment alone and leaves the paragraph's other attributes as they
        // are.
        caret.mergeBlockFormat(format);
        ParagraphStyle style;
        style.alignment = QString::fromLatin1(c.stored);
        ParagraphStyles::ApplyStyle(caret, style);
        EXPECT_EQ(page.paragraph(0).alignment(), c.after) << c.stored;
    }
}

TEST(ApplyStyle, AtACaretSetsTheTypingFormatAndTheParagraph) {
    Page page;
    QTextCursor caret = page.caretAt(QStringLiteral("Alpha"));
    ParagraphStyles::ApplyStyle(caret, unusualStyle());
    EXPECT_TRUE(
        TextFormatting::readCharacters(page.select(QStringLiteral("Alpha"), QStringLiteral("beta")))
            .bold)
        << "the paragraph's text takes the style too";
    EXPECT_EQ(page.paragraph(0).alignment(), Qt::AlignHCenter);
    // Typed through the same cursor, so the letter takes the format that ApplyStyle left on the
    // caret. The text becomes "AlphaX beta", and the check reads just the X.
    caret.insertText(QStringLiteral("X"));
    EXPECT_EQ(ParagraphStyles::current(page.select(QStringLiteral("X"), QStringLiteral("X"))),
              asRead(unusualStyle()));
}

// There are no letters to format on an empty page, so the style has to be kept by the document
// itself. A format held by the `start` cursor alone would not reach a second cursor.
TEST(ApplyStyle, OnAnEmptyPageTextTypedLaterTakesTheStyle) {
    QTextDocument page;
    QTextCursor start(&page);
    ParagraphStyle normal;
    normal.fontName = QStringLiteral("DejaVu Serif");
    normal.fontSize = 12;
    normal.italic = true;
    ParagraphStyles::ApplyStyle(start, normal);
    // The editor types through a cursor of its own.
    QTextCursor typing(&page);
    typing.insertText(QStringLiteral("Once upon a time"));
    typing.select(QTextCursor::Document);
    EXPECT_EQ(ParagraphStyles::current(typing), asRead(normal));
}

TEST(ApplyStyle, FirstIndentKeepsTheOtherLinesIndentRelativeToIt) {
    Page page;
    QTextCursor caret = page.caretAt(QStringLiteral("Alpha"));
    // Gives the paragraph a left indent before the style comes, as a value that the style must not
    // disturb.
    TextFormatting::changeParagraphs(
        caret, [](QTextBlockFormat& f) { TextFormatting::setLeftIndent(f, 20); });
    ParagraphStyle style;
    style.firstIndent = 36;
    ParagraphStyles::ApplyStyle(caret, style);
    const TextFormatting::ParagraphAttributes read = TextFormatting::readParagraph(caret);
    EXPECT_EQ(read.firstIndent, 36);
    // The left indent still reads 20 after the first indent went from 0 to 36, so the two are kept
    // as separate amounts.
    EXPECT_EQ(read.leftIndent, 20);
}

TEST(ApplyStyle, LineSpacingChangesTheAmountAndKeepsTheRule) {
    using TextFormatting::LineSpacingRule;
    struct Case {
        const char* what;
        std::function<void(QTextBlockFormat&)> prepare;
        LineSpacingRule rule;
        int amount;
    };
    // The style asks for 14 in each case. Single and at-least spacing take the amount and keep
    // their rule, so 20 becomes 14. Proportional spacing takes nothing and reads back as Other
    // with amount 0.
    const Case cases[] = {
        {"single", [](QTextBlockFormat&) {}, LineSpacingRule::Single, 14},
        {"at least",
         [](QTextBlockFormat& f) {
             TextFormatting::setLineSpacing(f, LineSpacingRule::AtLeast, 20);
         },
         LineSpacingRule::AtLeast, 14},
        {"proportional (imported) keeps its spacing",
         [](QTextBlockFormat& f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); },
         LineSpacingRule::Other, 0},
    };
    for (const Case& c : cases) {
        Page page;
        QTextCursor caret = page.caretAt(QStringLiteral("Alpha"));
        TextFormatting::changeParagraphs(caret, c.prepare);
        ParagraphStyle style;
        style.lineSpacing = 14;
        ParagraphStyles::ApplyStyle(caret, style);
        const TextFormatting::ParagraphAttributes read = TextFormatting::readParagraph(caret);
        EXPECT_EQ(read.lineSpacingRule, c.rule) << c.what;
        EXPECT_EQ(read.lineSpacing, c.amount) << c.what;
    }
}

TEST(ApplyStyle, AutomaticColoursAreStoredAsSystemColoursAndComeBackAutomatic) {
    Page page;
    // Taken from an unformatted page, so both of its colours are automatic.
    const ParagraphStyle plain =
        ParagraphStyles::current(page.select(QStringLiteral("Alpha"), QStringLiteral("beta")));
    IniFile store(TestEnvironment::freshDir() + QStringLiteral("styles.ini"));
    ParagraphStyles::write(store, QStringLiteral("Plain"), plain);
    const QString section = QStringLiteral("Plain");
    // The blue part 32768 is beyond the 255 that an ordinary colour part can reach, which keeps a
    // stored automatic colour apart from any plain one.
    const int expected[][2] = {{'R', 8}, {'G', 0}, {'B', 32768}};
    for (const auto& [part, value] : expected) {
        // The default of -1 shows up a key that was not written, which 0 could not do because the
        // green part is 0.
        EXPECT_EQ(store.readInteger(section, QStringLiteral("Color") + QChar(part), -1), value);
    }
    EXPECT_EQ(store.readInteger(section, QStringLiteral("BColorR"), -1), 5);
    EXPECT_EQ(store.readInteger(section, QStringLiteral("BColorB"), -1), 32768);

    QTextCursor coloured = page.select(QStringLiteral("Gamma"), QStringLiteral("delta"));
    // Explicit colours go on first; without them, the empty brushes checked at the end could
    // simply be the untouched state.
    TextFormatting::changeCharacters(coloured, [](QTextCharFormat& f) {
        f.setForeground(Qt::red);
        f.setBackground(Qt::yellow);
    });
    ParagraphStyles::ApplyStyle(coloured, ParagraphStyles::read(store, section));
    const QTextCharFormat format =
        page.document.findBlockByNumber(1).begin().fragment().charFormat();
    // NoBrush means that the text carries no colour of its own, so it is drawn in whatever the
    // palette gives.
    EXPECT_EQ(format.foreground().style(), Qt::NoBrush);
    EXPECT_EQ(format.background().style(), Qt::NoBrush);
}

TEST(ApplyStyle, AStyleWithoutASectionGivesArialTenWithAutomaticColours) {
    Page page;
    QTextCursor selection = page.select(QStringLiteral("Alpha"), QStringLiteral("beta"));
    TextFormatting::changeCharacters(selection, [](QTextCharFormat& f) {
        f.setForeground(Qt::red);
        f.setBackground(Qt::blue);
    });
    // Nothing is written to this file, so the style read from it consists of the defaults alone.
    const IniFile empty(TestEnvironment::freshDir() + QStringLiteral("missing.ini"));
    ParagraphStyles::ApplyStyle(selection, ParagraphStyles::read(empty, QStringLiteral("Normal")));
    const ParagraphStyle read = ParagraphStyles::current(selection);
    EXPECT_EQ(read.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(read.fontSize, 10);
    EXPECT_EQ(read.alignment, QStringLiteral("left"));
    EXPECT_EQ(read.firstIndent, 0);
    // Missing colour entries must become the automatic values. Read as 0 they would be black,
    // which is a valid colour in a style.
    EXPECT_EQ(read.textColor, ColorValue::kWindowText) << "not black";
    EXPECT_EQ(read.background, ColorValue::kWindowBackground) << "not a black highlight";
}

// Justified has no word among the styles, so the alignment reads as empty. Applying an empty word
// leaves the alignment alone, so such a style put back on a justified paragraph keeps it
// justified.
TEST(ParagraphStyles, CurrentStyleOfAJustifiedParagraphHasNoAlignmentWord) {
    Page page;
    QTextCursor caret = page.caretAt(QStringLiteral("Gamma"));
    TextFormatting::changeParagraphs(caret, [](QTextBlockFormat& f) {
        TextFormatting::setAlignment(f, TextFormatting::AlignJustify);
    });
    EXPECT_EQ(ParagraphStyles::current(caret).alignment, QString());
    EXPECT_EQ(ParagraphStyles::current(page.caretAt(QStringLiteral("Alpha"))).alignment,
              QStringLiteral("left"));
}

TEST(ApplyStyle, StyledTextStillMatchesAfterTheRtfRoundTrip) {
    ParagraphStyle heading = unusualStyle();
    heading.lineSpacing = 0; // an amount under single spacing is not kept in the file
    ParagraphStyle plain;
    plain.fontName = QStringLiteral("DejaVu Serif");
    plain.fontSize = 12;
    for (const ParagraphStyle& style : {heading, plain}) {
        Page page;
        QTextCursor selection = page.select(QStringLiteral("Gamma"), QStringLiteral("delta"));
        ParagraphStyles::ApplyStyle(selection, style);
        QTextDocument reread;
        QString error;
        // Goes through the writer and the reader in memory. The test stops if reading fails,
        // because the document would then hold no paragraph to compare.
        ASSERT_TRUE(RtfReader::read(RtfWriter::write(page.document), reread, &error))
            << error.toStdString();
        QTextCursor again(reread.findBlockByNumber(1));
        // Selects the whole second paragraph by its block, from its start to its end, as the
        // reread document has no Page helper to find words with.
        again.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        EXPECT_EQ(ParagraphStyles::current(again), asRead(style));
    }
}
