// The editing and formatting commands on the editor: the style set written whole, hidden,
// disabled and protected, colours, alignment, bullets with the left-indent rule, the boxes of the
// style tool bar, paste, and the two key commands.

#include "ShellTestWindow.h"

#include "editing/widgets/EditingInstall.h"

#include "editing/CharacterTable.h"
#include "editing/widgets/FormatCommands.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "shell/widgets/ToolBars.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// Reads the character that starts at position. QTextCursor::charFormat() gives the format of the
// character before the cursor, so the cursor is set one further: for the character at 5 it stands
// at 6.
QTextCharFormat formatAt(const QTextEdit& editor, int position) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Prepares formatting with a cursor of its own, so the selection the user would see in the editor
// stays where it is. The end is exclusive, and merging changes just the properties set in the
// format, leaving the others on the text as they were.
void formatRange(ShellTestWindow& w, int start, int end, const QTextCharFormat& format) {
    QTextCursor cursor(w.editor->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

// Packs the four style flags of one character into the bit set that FormatCommands uses, so that a
// test can compare the whole style with one number. Weights from DemiBold up count as bold, and an
// underline of whatever kind counts as underline.
int styleAt(const QTextEdit& editor, int position) {
    const QTextCharFormat f = formatAt(editor, position);
    return (f.fontWeight() >= QFont::DemiBold ? FormatCommands::Bold : 0) |
           (f.fontItalic() ? FormatCommands::Italic : 0) |
           (f.underlineStyle() != QTextCharFormat::NoUnderline ? FormatCommands::Underline : 0) |
           (f.fontStrikeOut() ? FormatCommands::StrikeOut : 0);
}

} // namespace

TEST(FormatCommands, StyleTogglesWriteTheWholeSet) {
    const int B = FormatCommands::Bold, I = FormatCommands::Italic, U = FormatCommands::Underline,
              S = FormatCommands::StrikeOut;
    const struct {
        const char* command;
        int before;       // style of the whole selection
        int partlyItalic; // also italic on the first character only
        int after;
    } cases[] = {
        {"FormatBold", B | I, 0, I}, // bold on bold-italic keeps the italic
        {"FormatBold", 0, 0, B},     // bold on plain text sets only bold
        {"FormatItalic", B | U | S, 0, B | U | S | I},
        {"FormatUnderline", U | S, 0, S},
        {"FormatBold", 0, I, B}, // italic that does not cover the selection goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.before));
        ShellTestWindow w;
        w.setText(QStringLiteral("some words here"));
        QTextCharFormat start;
        // Flags that are off are written out as Normal or false rather than left unset, so the
        // merge gives the range exactly the style named in the case.
        start.setFontWeight(c.before & B ? QFont::Bold : QFont::Normal);
        start.setFontItalic(c.before & I);
        start.setFontUnderline(c.before & U);
        start.setFontStrikeOut(c.before & S);
        formatRange(w, 5, 10, start);
        // Used as a yes or no: italic is merged over the first letter of "words", position 5,
        // after the common style is in place. In the last case this gives one italic letter and
        // four plain ones, and all five must end up bold and upright.
        if (c.partlyItalic) {
            QTextCharFormat italic;
            italic.setFontItalic(true);
            formatRange(w, 5, 6, italic);
        }
        w.select(5, 10);
        w.action(c.command)->trigger();
        // Checks each of the five letters, because a mixed result could hide behind a look at the
        // first or last one.
        for (int position = 5; position < 10; ++position)
            EXPECT_EQ(styleAt(*w.editor, position), c.after) << "at " << position;
        EXPECT_EQ(styleAt(*w.editor, 0), 0) << "outside the selection nothing changes";
        EXPECT_TRUE(w.session.isModified());
    }
}

// Each command sets its own user property when the selection reads as off and takes it back when
// it reads as on, so two uses in a row lead back to the start.
TEST(FormatCommands, HiddenDisabledAndProtectedFlipTheirReading) {
    const struct {
        const char* command;
        int property;
    } cases[] = {
        {"formatHidden", QTextFormat::UserProperty + 0x100},
        {"formatProtected", QTextFormat::UserProperty + 0x101},
        {"FormatDisabled", QTextFormat::UserProperty + 0x102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ShellTestWindow w;
        w.setText(QStringLiteral("abcdef"));
        w.select(1, 4);
        w.action(c.command)->trigger();
        // The selection from 1 to 4 covers b, c and d. Position 2 lies inside it, and position 4,
        // the letter e, is the first one behind it and must stay without the property.
        EXPECT_TRUE(formatAt(*w.editor, 2).boolProperty(c.property));
        EXPECT_FALSE(formatAt(*w.editor, 4).boolProperty(c.property));
        // Selecting the range again makes the action show the state of the text just changed; the
        // second trigger then has to read "on" and switch it off.
        w.select(1, 4);
        EXPECT_TRUE(w.action(c.command)->isChecked());
        w.action(c.command)->trigger();
        // boolProperty() is false for a missing property as well as for a stored false, so either
        // way of switching off passes here.
        EXPECT_FALSE(formatAt(*w.editor, 2).boolProperty(c.property));
    }
}

// A selection of nothing but a paragraph break holds no stretch of text: it reads as the format
// typed text would get, never as "every flag set".
TEST(FormatCommands, ASelectedParagraphBreakReadsAsTheTypingFormat) {
    ShellTestWindow w;
    w.setText(QStringLiteral("first\nsecond"));
    // In "first\nsecond" the break stands at position 5, so 5 to 6 selects it and no letter.
    w.select(5, 6);
    // Without a real selection the test would fall back to the plain caret case and prove nothing
    // about the break.
    ASSERT_TRUE(w.editor->textCursor().hasSelection());
    // A reading that starts with all flags set and clears them per stretch of text would come out
    // all set here, with no stretch to clear them. The face and size must also be filled in, since
    // there is no text to take them from.
    const auto read = FormatCommands::readSelection(*w.editor);
    EXPECT_FALSE(read.bold);
    EXPECT_FALSE(read.hidden);
    EXPECT_FALSE(read.fontName.isEmpty());
    EXPECT_GT(read.pointSize, 0);
    for (const char* toggle : {"FormatBold", "FormatItalic", "FormatUnderline", "formatHidden",
                               "FormatDisabled", "formatProtected"}) {
        SCOPED_TRACE(toggle);
        EXPECT_FALSE(w.action(toggle)->isChecked());
    }
}

// Text without a colour of its own has no brush and follows the palette. The dialog needs a
// concrete colour to start from, so it gets the palette's; if that same colour comes back, the
// text must stay without a brush, or it would no longer follow a change of palette.
TEST(FormatCommands, ColourDialogsOpenOnTheAutomaticColoursAndKeepThemAutomatic) {
    ShellTestWindow w;
    w.setText(QStringLiteral("coloured"));
    w.select(0, 4);
    // These are the colours that automatic text and background have in this editor, and so the
    // ones the dialogs should open on.
    const QColor windowText = w.editor->palette().color(QPalette::Text);
    const QColor windowBackground = w.editor->palette().color(QPalette::Base);

    w.prompter.expectColor(windowText); // OK without a change
    w.action("FormatFontColor")->trigger();
    // Stops here if no dialog was shown, because the next line reads the first entry of the list.
    ASSERT_EQ(w.prompter.shownColors.size(), 1);
    EXPECT_EQ(w.prompter.shownColors[0], windowText);
    EXPECT_EQ(formatAt(*w.editor, 1).foreground().style(), Qt::NoBrush) << "still automatic";

    w.prompter.expectColor(QColor(200, 0, 0));
    w.action("FormatFontColor")->trigger();
    EXPECT_EQ(formatAt(*w.editor, 1).foreground().color(), QColor(200, 0, 0));

    // An empty optional stands for Cancel. The background dialog must still have opened on the
    // palette's base colour, and the text keeps no background brush.
    w.prompter.expectColor(std::nullopt); // cancelled
    w.action("formatBackground")->trigger();
    EXPECT_EQ(w.prompter.shownColors.last(), windowBackground);
    EXPECT_EQ(formatAt(*w.editor, 1).background().style(), Qt::NoBrush);

    w.prompter.expectColor(QColor(255, 255, 0));
    w.action("formatBackground")->trigger();
    EXPECT_EQ(formatAt(*w.editor, 1).background().color(), QColor(255, 255, 0));
    // Position 5 lies behind the selection of 0 to 4, so the yellow must not have reached it.
    EXPECT_EQ(formatAt(*w.editor, 5).background().style(), Qt::NoBrush);
    EXPECT_TRUE(w.prompter.done());
}

// The font from the dialog is written as face, size and style together. It is italic and not bold,
// so the weight must stay below DemiBold.
TEST(FormatCommands, FontDialogWritesFaceSizeAndStyle) {
    ShellTestWindow w;
    w.setText(QStringLiteral("font test"));
    w.select(0, 4);
    QFont chosen(QStringLiteral("DejaVu Serif"), 17);
    chosen.setItalic(true);
    w.prompter.expectFont(chosen);
    w.action("FormatFont")->trigger();
    const QTextCharFormat f = formatAt(*w.editor, 1);
    // value(0) gives an empty string for an empty list, so a missing face fails the comparison
    // instead of ending the test run.
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.fontPointSize(), 17);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_LT(f.fontWeight(), QFont::DemiBold);

    w.prompter.expectFont(std::nullopt);
    // The second word is still in its first format, so a size of 17 there could come just from the
    // cancelled dialog.
    w.select(5, 9);
    w.action("FormatFont")->trigger();
    EXPECT_NE(formatAt(*w.editor, 6).fontPointSize(), 17) << "cancel changes nothing";
}

// Alignment belongs to the paragraph: a selection that merely touches a paragraph aligns all of
// it. One window serves all the cases, so each command has to replace the alignment before it.
// Left comes last because it is also the default and would prove nothing on a fresh page.
TEST(FormatCommands, AlignmentsSetTheParagraphs) {
    const struct {
        const char* command;
        Qt::Alignment alignment;
    } cases[] = {{"FormatAlignCenter", Qt::AlignHCenter},
                 {"FormatAlignRight", Qt::AlignRight},
                 {"FormatAlignFull", Qt::AlignJustify},
                 {"FormatAlignLeft", Qt::AlignLeft}};
    ShellTestWindow w;
    w.setText(QStringLiteral("one\ntwo\nthree"));
    for (const auto& c : cases) {
        // Position 1 lies in "one" and position 5 in "two", which starts at 4, so neither
        // paragraph is selected whole.
        w.select(1, 5); // the first two paragraphs
        w.action(c.command)->trigger();
        QTextBlock block = w.editor->document()->begin();
        // The mask drops the vertical bits, so that just the horizontal alignment is compared.
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(block.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_TRUE(w.action(c.command)->isChecked());
    }
    EXPECT_NE(w.editor->document()->lastBlock().blockFormat().alignment() & Qt::AlignJustify,
              Qt::AlignJustify);
}

// Setting bullets gives the paragraph a left indent of at least ten points: 0 and 4 become 10,
// while 10 and 12 stay.
TEST(FormatCommands, BulletsRaiseASmallLeftIndentToTenPoints) {
    const struct {
        int indentBefore;
        int indentAfter;
    } cases[] = {{0, 10}, {4, 10}, {10, 10}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indentBefore);
        ShellTestWindow w;
        w.setText(QStringLiteral("a paragraph"));
        FormatCommands::setLeftIndentPoints(*w.editor, c.indentBefore);
        // Makes sure the starting indent was stored and reads back unchanged before the rule is
        // tried on it.
        ASSERT_EQ(FormatCommands::leftIndentPoints(*w.editor), c.indentBefore);
        // The first line starts at the left margin plus the text indent. When the margin grows,
        // the text indent must shrink by the same amount, or the first line would move to the
        // right.
        const qreal firstLine = w.editor->document()->begin().blockFormat().leftMargin() +
                                w.editor->document()->begin().blockFormat().textIndent();
        w.action("FormatBullets")->trigger();
        EXPECT_EQ(FormatCommands::leftIndentPoints(*w.editor), c.indentAfter);
        const QTextBlock block = w.editor->document()->begin();
        // Ends this test when there is no list, since the next line uses the pointer.
        ASSERT_NE(block.textList(), nullptr);
        EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDisc);
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin() + block.blockFormat().textIndent(),
                         firstLine)
            << "the first line stays in place";
    }
}

// The bullet is drawn before the first line: the line must leave room for it on the page at
// once, not only after the page was saved and read again.
TEST(FormatCommands, BulletsAreDrawnOnThePageAtOnce) {
    // Looks at the laid-out line rather than at the block format, because a format can hold the
    // right numbers and still leave the bullet no room.
    ShellTestWindow w;
    w.setText(QStringLiteral("a paragraph"));
    w.action("FormatBullets")->trigger();
    QTextDocument& document = *w.editor->document();
    // Qt lays a document out on demand; asking for its size forces that, and without it the block
    // might have no lines to measure.
    document.documentLayout()->documentSize(); // lays the page out
    const QTextBlock block = document.begin();
    ASSERT_NE(block.textList(), nullptr);
    ASSERT_GT(block.layout()->lineCount(), 0);
    // The line must start at least one indent width in. The factor of 0.99 allows for rounding in
    // the layout.
    EXPECT_GE(block.layout()->lineAt(0).x(), document.indentWidth() * 0.99)
        << "room for the bullet left of the first line";
    // Writes the page as RTF and reads it into an empty document, which needs a layout of its own
    // before its first line can be measured.
    QTextDocument reread;
    ASSERT_TRUE(RtfReader::read(RtfWriter::write(document), reread));
    reread.documentLayout()->documentSize();
    ASSERT_NE(reread.begin().textList(), nullptr);
    EXPECT_GE(reread.begin().layout()->lineAt(0).x(), document.indentWidth() * 0.99)
        << "the page read back from its RTF keeps the room for the bullet";
}

// Unlike the style toggles, the bullet command has no off state: on a numbered list it changes the
// numbering to bullets, and on bullets it leaves bullets.
TEST(FormatCommands, BulletsReplaceNumberingAndStayOnSecondUse) {
    ShellTestWindow w;
    w.setText(QStringLiteral("first\nsecond\nthird"));
    QTextCursor cursor(w.editor->document());
    cursor.setPosition(0);
    // "first" and its break take 0 to 5 and "second" takes 6 to 11, so position 12 is the end of
    // the second paragraph and the third stays outside.
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    cursor.createList(numbered);
    w.select(0, 12);
    w.action("FormatBullets")->trigger();
    // The first pass checks the change from numbers to bullets, the second what the repeated
    // command at the end of the first pass left behind.
    for (int pass = 0; pass < 2; ++pass) {
        // Declared outside the inner loop because it moves on with it: after two steps it stands
        // on the third paragraph, which is checked below.
        QTextBlock block = w.editor->document()->begin();
        for (int i = 0; i < 2; ++i, block = block.next()) {
            ASSERT_NE(block.textList(), nullptr) << "pass " << pass << " block " << i;
            EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDisc);
        }
        // Paragraphs of one list share the same QTextList object, so equal pointers show that the
        // two did not end up in separate lists.
        EXPECT_EQ(w.editor->document()->begin().textList(),
                  w.editor->document()->begin().next().textList())
            << "one bullet list";
        EXPECT_EQ(block.textList(), nullptr) << "the third paragraph is not touched";
        w.select(0, 12);
        w.action("FormatBullets")->trigger(); // bullets are set, never toggled off
    }
}

TEST(FormatCommands, FontBoxesApplyToTheSelection) {
    ShellTestWindow w;
    w.setText(QStringLiteral("box text"));
    w.select(0, 3);
    QFontComboBox* fonts = w.shell->toolBars().cboFonts();
    QSpinBox* size = w.shell->toolBars().seFontSize();
    // The result is -1 on a machine without this font; the face is then not tested, but the size
    // still is.
    const int index = fonts->findText(QStringLiteral("DejaVu Serif"));
    if (index >= 0) {
        fonts->setCurrentIndex(index);
        // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
        // user, so the test sends it itself.
        Q_EMIT fonts->activated(index);
        EXPECT_EQ(formatAt(*w.editor, 1).fontFamilies().toStringList().value(0),
                  QStringLiteral("DejaVu Serif"));
    }
    w.select(0, 3);
    // A value set by code changes the number in the box and leaves the text alone. The box relies
    // on this, because the refresh after a new selection sets its value too.
    size->setValue(23);
    EXPECT_NE(formatAt(*w.editor, 1).fontPointSize(), 23) << "the arrows do not apply";
    QLineEdit* sizeText = size->findChild<QLineEdit*>();
    ASSERT_NE(sizeText, nullptr);
    // A click into the number field applies the value shown, here 23, to the selection; position 5
    // lies outside it.
    QTest::mouseClick(sizeText, Qt::LeftButton);
    EXPECT_EQ(formatAt(*w.editor, 1).fontPointSize(), 23);
    EXPECT_NE(formatAt(*w.editor, 5).fontPointSize(), 23);

    // The refresh shows the selection's values.
    w.select(5, 8);
    EXPECT_NE(size->value(), 23);
    w.select(0, 3);
    EXPECT_EQ(size->value(), 23);
}

// A size chosen with the box's arrows applies at once; typed digits wait for Return.
TEST(FormatCommands, TheSizeBoxAppliesASizeChosenWithItsArrows) {
    ShellTestWindow w;
    w.setText(QStringLiteral("box text"));
    w.select(0, 3);
    auto* size = w.window->findChild<QSpinBox*>(QStringLiteral("seFontSize"));
    ASSERT_NE(size, nullptr);
    const int before = size->value();
    // The key takes the same path as the arrow button: one step up, applied at once to the three
    // selected letters.
    QTest::keyClick(size, Qt::Key_Up);
    EXPECT_EQ(size->value(), before + 1);
    EXPECT_EQ(formatAt(*w.editor, 1).fontPointSize(), before + 1);
    EXPECT_TRUE(w.session.isModified());

    // Asks the style where it draws the up arrow, so the click hits the button whatever style is
    // in use.
    QStyleOptionSpinBox option;
    option.initFrom(size);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect up =
        size->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, size);
    QTest::mouseClick(size, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(size->value(), before + 2);
    EXPECT_EQ(formatAt(*w.editor, 1).fontPointSize(), before + 2);
    EXPECT_NE(formatAt(*w.editor, 5).fontPointSize(), before + 2) << "only the selection";

    QLineEdit* sizeText = size->findChild<QLineEdit*>();
    ASSERT_NE(sizeText, nullptr);
    // Selects the old number so that the digits replace it. If each key applied at once, the text
    // would pass through size 3 on the way to 31.
    sizeText->selectAll();
    QTest::keyClicks(size, QStringLiteral("31"));
    EXPECT_EQ(formatAt(*w.editor, 1).fontPointSize(), before + 2) << "typing waits";
    QTest::keyClick(sizeText, Qt::Key_Return);
    EXPECT_EQ(formatAt(*w.editor, 1).fontPointSize(), 31);
}

// The command is enabled by the kind of data on the clipboard, not by its length, and it marks the
// document without checking whether the text changed.
TEST(EditCommands, PasteMarksTheDocumentEvenWhenNothingIsPasted) {
    ShellTestWindow w;
    w.setText(QStringLiteral("text"));
    QApplication::clipboard()->clear();
    w.shell->updateCommandStates();
    EXPECT_FALSE(w.action("EditPaste1")->isEnabled()) << "nothing on the clipboard";

    // An empty text entry still counts as text. The clipboard takes ownership of the object, so
    // the test must not delete it.
    auto* empty = new QMimeData;
    empty->setData(QStringLiteral("text/plain"), QByteArray());
    QApplication::clipboard()->setMimeData(empty);
    w.shell->updateCommandStates();
    ASSERT_TRUE(w.action("EditPaste1")->isEnabled());
    // Shows that the mark found below comes from the paste and was not there before.
    ASSERT_FALSE(w.session.isModified());
    w.action("EditPaste1")->trigger();
    EXPECT_TRUE(w.session.isModified());
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("text"));
}

TEST(EditCommands, ClipboardCommandsActOnTheEditorWhateverHasTheFocus) {
    ShellTestWindow w;
    w.setText(QStringLiteral("alpha beta"));
    w.select(0, 6);
    // Moves the focus to the tree, where a command that acted on the focused widget would miss the
    // page text.
    w.tree->setFocus();
    w.action("EditCut1")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("beta"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha "));
    // Puts the caret at the end of "beta", so the cut "alpha " lands behind it.
    w.select(4, 4);
    EXPECT_TRUE(w.action("EditPaste1")->isEnabled());
    w.action("EditPaste1")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("betaalpha "));
    w.action("EditSelectAll1")->trigger();
    EXPECT_EQ(w.editor->textCursor().selectedText(), QStringLiteral("betaalpha "));
    w.action("EditCopy1")->trigger();
    EXPECT_TRUE(w.editor->hasFocus()) << "copy gives the editor the focus";
    w.action("EditDelete1")->trigger();
    EXPECT_TRUE(w.editor->toPlainText().isEmpty());
    // One undo must bring back the whole deleted text.
    w.action("EditUndo1")->trigger();
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("betaalpha "));
}

// The codes 32 to 255 make 224 entries, each closed by a tab. Nine to a line, that is 24 full
// lines with 216 entries and a last line with the other 8, so there are 24 carriage returns
// between 25 lines.
TEST(CharacterTable, HasTwoHundredTwentyFourEntriesInLinesOfNine) {
    const QString table = CharacterTable::text();
    EXPECT_TRUE(table.startsWith(QStringLiteral("32 = [ ]\t33 = [!]\t")));
    EXPECT_EQ(table.count(u'\t'), 224);
    EXPECT_EQ(table.count(u'\r'), 24);
    EXPECT_FALSE(table.contains(u'\n'));
    const QStringList lines = table.split(u'\r');
    ASSERT_EQ(lines.size(), 25);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(lines[i].count(u'\t'), 9) << i;
    EXPECT_EQ(lines[24].count(u'\t'), 8);
    // Code 128 must show the euro sign, as in Windows-1252, and not the control character that
    // Unicode has at that number.
    EXPECT_TRUE(table.contains(QStringLiteral("128 = [\u20ac]\t")));
    EXPECT_TRUE(table.endsWith(QStringLiteral("255 = [\u00ff]\t")));
}

TEST(CharacterTable, AltScrollLockReplacesTheSelection) {
    ShellTestWindow w;
    w.setText(QStringLiteral("before SELECTED after"));
    // Positions 7 to 15 hold the word "SELECTED"; the spaces around it stay and frame the table.
    w.select(7, 15);
    QTest::keyClick(w.editor, Qt::Key_ScrollLock, Qt::AltModifier);
    const QString text = w.editor->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("before 32 = [ ]\t33 = [!]")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("255 = [\u00ff]\t after")));
    EXPECT_FALSE(text.contains(QStringLiteral("SELECTED")));
    // Each of the table's 24 carriage returns becomes a paragraph break, which turns the single
    // paragraph into 25.
    EXPECT_EQ(w.editor->document()->blockCount(), 25);
    EXPECT_TRUE(w.session.isModified());
    // Scroll Lock without Alt inserts nothing.
    const QString now = w.editor->toPlainText();
    QTest::keyClick(w.editor, Qt::Key_ScrollLock);
    EXPECT_EQ(w.editor->toPlainText(), now);
}

TEST(InsertAll, AltNumLockInsertsEveryNodeIconAndLeavesTheCaretAfterThem) {
    // The editing part alone in a window, so that its formatting commands are at hand.
    struct EditingWindow {
        // The members are built in this order and depend on it: the window takes the prompter's
        // address, the editing part is installed into the finished window, and the rest are looked
        // up in that window.
        ScriptedPrompter prompter;
        TfrmBrindle frame{&prompter};
        FormatCommands& format = installEditing(frame.context());
        DocumentSession& session = frame.session();
        RichEditor* editor = frame.editor();

        QAction* action(const char* name) {
            return frame.shell().commands().action(QString::fromLatin1(name));
        }
        void setText(const QString& text) {
            editor->setPlainText(text);
            // Clears the mark after filling the page, so that a mark found later comes from the
            // command under test.
            session.setModified(false);
        }
        void select(int start, int end) {
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
        }
    } w;
    w.frame.show();
    QList<QImage> icons;
    for (int i = 0; i < 5; ++i) {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(QColor::fromHsv(i * 60, 200, 200));
        icons.append(icon);
    }
    EXPECT_FALSE(w.action("InsertAll")->isEnabled()) << "waits for the node icon list";
    // The part takes a function that delivers the icons, not the list itself; this one holds its
    // own copy of the list.
    w.format.setNodeIcons([icons] { return icons; });
    w.setText(QStringLiteral("ab"));
    w.select(1, 1);
    QTest::keyClick(w.editor, Qt::Key_NumLock, Qt::AltModifier);
    int images = 0;
    // An image takes up one character, and neighbouring images with the same format share a
    // fragment. Adding up the lengths therefore counts images where counting fragments could fall
    // short.
    for (auto it = w.editor->document()->begin().begin(); !it.atEnd(); ++it)
        images += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    EXPECT_EQ(images, 5);
    // The caret stood at 1 and five images went in, so it must now be at 6, just before the b.
    EXPECT_EQ(w.editor->textCursor().position(), 6);
    EXPECT_FALSE(w.editor->textCursor().hasSelection());
    EXPECT_TRUE(w.session.isModified());
}
