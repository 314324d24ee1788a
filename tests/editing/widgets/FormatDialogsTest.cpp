/*
 * Checks the paragraph and the text format dialogs against a two-paragraph page. Most tests load a
 * dialog from the page's selection, change its controls by object name, apply it to the same
 * cursor and read the attributes back from the document. Others run the modal edit call, with a
 * timer that works the dialog while it is open. Page clears the undo history after its own setup,
 * so that the number of undo steps counts what a dialog did. Controls that cannot show a value
 * must leave it as it is.
 */
#include "editing/TextFormatting.h"
#include "editing/widgets/ColorButton.h"
#include "editing/widgets/FontNameBox.h"
#include "editing/widgets/RadioGroup.h"
#include "editing/widgets/TParaFormatDlg.h"
#include "editing/widgets/TfrmAdvFormat.h"
#include "editing/widgets/WholeNumberBox.h"
#include "formats/TextAttributes.h"

#include "ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>
#include <gtest/gtest.h>

using namespace TextFormatting;

namespace {

// A page of two paragraphs, selected whole, without undo history.
struct Page {
    QTextDocument document;
    // Declared after the document because members are built in this order and the cursor needs a
    // finished document.
    QTextCursor cursor{&document};
    int undoSteps = 0;

    Page() {
        cursor.insertText(QStringLiteral("First paragraph"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Second"));
        cursor.select(QTextCursor::Document);
        // Drops the steps made by filling the page. The counter is connected after this, so it
        // starts at 0 for the test.
        document.clearUndoRedoStacks();
        QObject::connect(&document, &QTextDocument::undoCommandAdded, [this] { ++undoSteps; });
    }
    // Prepares paragraph formats for a test. The history and the counter are reset afterwards, or
    // the preparation would count as a step of the dialog.
    void paragraphs(const std::function<void(QTextBlockFormat&)>& change) {
        changeParagraphs(cursor, change);
        document.clearUndoRedoStacks();
        undoSteps = 0;
    }
    void characters(const std::function<void(QTextCharFormat&)>& change) {
        changeCharacters(cursor, change);
        document.clearUndoRedoStacks();
        undoSteps = 0;
    }
    QString html() const { return document.toHtml(); }
};

// Finds a control by type and object name. The names in the tests are therefore tied to the
// dialogs' own, and renaming a control there means changing it here.
template <typename T> T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

int number(QWidget& dialog, const char* name) {
    return child<WholeNumberBox>(dialog, name)->number();
}

// Sets the text of the line edit inside the number box, so a test can leave input such as "-" or
// nothing at all, which a numeric setter could not express.
void type(QWidget& dialog, const char* name, const QString& text) {
    child<WholeNumberBox>(dialog, name)->findChild<QLineEdit*>()->setText(text);
}

// Runs `run` while the modal dialog it opens is handled by `act` (then closed by `accept`).
template <typename Dialog>
bool whileOpen(const std::function<bool()>& run, const std::function<void(Dialog&)>& act,
               bool accept) {
    // Has to be queued before run(), which blocks while the dialog is open. The timer fires once
    // the dialog's own event loop turns, and by then the dialog is the active modal widget.
    QTimer::singleShot(0, [act, accept] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        accept ? dialog->accept() : dialog->reject();
    });
    // Returns after the timer has closed the dialog, and passes on whether the edit was accepted.
    return run();
}

} // namespace

// The controls get mostly different values, so a control filled from the wrong attribute shows up
// as a wrong number.
TEST(ParagraphDialog, LoadsEveryControlFromTheFirstParagraph) {
    Page page;
    page.paragraphs([](QTextBlockFormat& f) {
        setLeftIndent(f, 15);
        setFirstIndent(f, 6);
        setRightIndent(f, -3);
        setAlignment(f, AlignCenter);
        setSpaceBefore(f, 4);
        setSpaceAfter(f, 8);
        setLineSpacing(f, LineSpacingRule::AtLeast, 16);
        setHeadingLevel(f, 2);
    });
    // The indent of 15 is above the 10-point minimum for numbered paragraphs, so numbering the
    // page leaves it as set.
    setNumbering(page.cursor, NumberingUpperRoman);
    setNumberingStyle(page.cursor, StyleEnclosed);
    TParaFormatDlg dialog;
    dialog.load(page.cursor);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Paragraph"));
    EXPECT_EQ(number(dialog, "LeftIndent"), 15);
    EXPECT_EQ(number(dialog, "FirstIndent"), 6);
    EXPECT_EQ(number(dialog, "RightIndent"), -3);
    EXPECT_EQ(child<RadioGroup>(dialog, "Alignment")->itemIndex(), 2);
    EXPECT_EQ(number(dialog, "SpaceBefore"), 4);
    EXPECT_EQ(number(dialog, "SpaceAfter"), 8);
    EXPECT_EQ(number(dialog, "LineSpacing"), 16);
    // The radio groups use the numbering, style and heading codes directly as item indexes;
    // reordering the buttons would change what is written.
    EXPECT_EQ(child<RadioGroup>(dialog, "rdoNumbering")->itemIndex(), 6);
    EXPECT_EQ(child<RadioGroup>(dialog, "rdonstyle")->itemIndex(), 2);
    EXPECT_EQ(child<RadioGroup>(dialog, "rdoHeading")->itemIndex(), 2);
    const QTabWidget* pages = child<QTabWidget>(dialog, "tnFormating");
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Bullets and Numbering"));
    EXPECT_EQ(child<WholeNumberBox>(dialog, "LineSpacing")->singleStep(), 5);
}

TEST(ParagraphDialog, OkWritesEveryControlAsOneUndoStep) {
    Page page;
    TParaFormatDlg dialog;
    dialog.load(page.cursor);
    type(dialog, "LeftIndent", QStringLiteral("2"));
    // Not a whole number yet, so the dialog reads it as 0. The empty text typed for the space
    // before is treated alike.
    type(dialog, "FirstIndent", QStringLiteral("-"));
    type(dialog, "RightIndent", QStringLiteral("11"));
    child<RadioGroup>(dialog, "Alignment")->setItemIndex(AlignJustify);
    type(dialog, "SpaceBefore", QString());
    type(dialog, "SpaceAfter", QStringLiteral("6"));
    // A value other than 0 is applied with the AtLeast rule.
    type(dialog, "LineSpacing", QStringLiteral("18"));
    child<RadioGroup>(dialog, "rdoNumbering")->setItemIndex(NumberingBullet);
    child<RadioGroup>(dialog, "rdoHeading")->setItemIndex(3);
    dialog.apply(page.cursor);
    // Formats, heading and list creation touch two paragraphs in several ways, yet they have to
    // arrive as a single step.
    EXPECT_EQ(page.undoSteps, 1);

    // The dialog loads from the first paragraph but must write to both selected ones.
    for (int index : {0, 1}) {
        QTextCursor at(page.document.findBlockByNumber(index));
        const ParagraphAttributes read = readParagraph(at);
        EXPECT_EQ(read.leftIndent, kBulletIndentPoints) << "bullets raise 2 points to 10";
        EXPECT_EQ(read.firstIndent, 0) << "not a whole number counts as 0";
        EXPECT_EQ(read.rightIndent, 11);
        EXPECT_EQ(read.alignment, AlignJustify);
        EXPECT_EQ(read.spaceBefore, 0);
        EXPECT_EQ(read.spaceAfter, 6);
        EXPECT_EQ(read.lineSpacingRule, LineSpacingRule::AtLeast);
        EXPECT_EQ(read.lineSpacing, 18);
        EXPECT_EQ(read.numbering, NumberingBullet);
        EXPECT_EQ(read.headingLevel, 3);
    }
    page.document.undo();
    // Nothing may be left to undo after one step; the list made for the bullets has to be gone
    // with it.
    EXPECT_FALSE(page.document.isUndoAvailable());
    EXPECT_EQ(page.document.begin().textList(), nullptr);
}

TEST(ParagraphDialog, LineSpacingOfZeroIsSingleAndNumberingNoneClearsTheIndent) {
    Page page;
    page.paragraphs([](QTextBlockFormat& f) {
        setLineSpacing(f, LineSpacingRule::AtLeast, 30);
        setLeftIndent(f, 20);
    });
    // The 20 points are already enough for a numbered paragraph, so the dialog opens with 20 in
    // its left indent box.
    setNumbering(page.cursor, NumberingArabic);
    TParaFormatDlg dialog;
    dialog.load(page.cursor);
    type(dialog, "LineSpacing", QStringLiteral("0"));
    // Changing from a numbering to none overrides the left indent box: it still shows 20, but the
    // result is 0.
    child<RadioGroup>(dialog, "rdoNumbering")->setItemIndex(NumberingNone);
    dialog.apply(page.cursor);
    const ParagraphAttributes read = readParagraph(page.cursor);
    EXPECT_EQ(read.lineSpacingRule, LineSpacingRule::Single);
    EXPECT_EQ(read.numbering, NumberingNone);
    EXPECT_EQ(read.leftIndent, 0) << "leaving the numbering sets the left indent to 0";
    EXPECT_EQ(page.document.begin().textList(), nullptr);
}

TEST(ParagraphDialog, AnUnchangedChoiceKeepsTheTypedIndentAndTheSpacingItCannotShow) {
    Page page;
    page.paragraphs([](QTextBlockFormat& f) {
        // A proportional height of 150 percent has no counterpart in the line spacing box, which
        // deals in points. If the user leaves the box alone, OK must not replace it with single
        // spacing.
        f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        setAlignment(f, AlignJustify);
    });
    TParaFormatDlg dialog;
    dialog.load(page.cursor);
    EXPECT_EQ(child<RadioGroup>(dialog, "Alignment")->itemIndex(), AlignJustify);
    EXPECT_EQ(child<RadioGroup>(dialog, "rdoNumbering")->itemIndex(), NumberingNone);
    // Numbering was none and stays none, so the rule that clears the indent does not apply and the
    // typed 20 is kept.
    type(dialog, "LeftIndent", QStringLiteral("20"));
    dialog.apply(page.cursor);
    // Reads Qt's own format, where the proportional height type can be checked directly.
    const QTextBlockFormat format = page.document.begin().blockFormat();
    EXPECT_EQ(format.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(readParagraph(page.cursor).alignment, AlignJustify) << "justify survives OK";
    EXPECT_EQ(readParagraph(page.cursor).leftIndent, 20);
}

TEST(ParagraphDialog, CancelChangesNothingAndOkRunsThroughEdit) {
    Page page;
    const QString before = page.html();
    // Cancel makes edit return false. The typed indent has to stay in the dialog, with neither the
    // page nor its undo history touched.
    EXPECT_FALSE(whileOpen<TParaFormatDlg>(
        [&page] { return TParaFormatDlg::edit(page.cursor, nullptr); },
        [](TParaFormatDlg& d) { type(d, "LeftIndent", QStringLiteral("30")); }, false));
    EXPECT_EQ(page.html(), before);
    EXPECT_EQ(page.undoSteps, 0);

    // The same call with OK shows that edit both loads and applies the dialog.
    EXPECT_TRUE(whileOpen<TParaFormatDlg>(
        [&page] { return TParaFormatDlg::edit(page.cursor, nullptr); },
        [](TParaFormatDlg& d) { type(d, "RightIndent", QStringLiteral("30")); }, true));
    EXPECT_EQ(readParagraph(page.cursor).rightIndent, 30);
}

TEST(FormatTextDialog, LoadsTheSelectionsAttributes) {
    struct Case {
        int underlineKind;
        int expectedItem;
    };
    // Item indexes are not the underline kinds throughout: kind 8 is item 5, and kinds 5 and 9
    // have no item, so no button is chosen.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 5}, {5, -1}, {9, -1}};
    for (const Case& c : cases) {
        Page page;
        page.characters([&c](QTextCharFormat& f) {
            f.setFontWeight(QFont::Bold);
            setPointSize(f, 13);
            setFontName(f, QStringLiteral("DejaVu Sans Mono"));
            setUnderlineKind(f, c.underlineKind);
            setVerticalPosition(f, 2);
            setLink(f, true);
            TextAttributes::setHidden(f, true);
            ColorValue::setTextColor(f, 0x00FF00);
        });
        TfrmAdvFormat dialog(nullptr);
        dialog.load(page.cursor);
        EXPECT_EQ(child<RadioGroup>(dialog, "rdoUnderline")->itemIndex(), c.expectedItem)
            << c.underlineKind;
        EXPECT_EQ(child<RadioGroup>(dialog, "rdoTextStyle")->itemIndex(), 2);
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkBold")->isChecked());
        // The box is ticked for kinds without a button too; it is then the one sign in the dialog
        // that the text is underlined.
        EXPECT_EQ(child<QCheckBox>(dialog, "chkUnderline")->isChecked(), c.underlineKind != 0);
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkLink")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkHidden")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(dialog, "chkProtected")->isChecked());
        EXPECT_EQ(number(dialog, "seFontSize"), 13);
        EXPECT_EQ(child<FontNameBox>(dialog, "cboFonts")->fontName(),
                  QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(child<ColorButton>(dialog, "btnColor")->colorValue(), 0x00FF00);
        // No background was set, so the button has to hold the system value and not a fixed white.
        EXPECT_EQ(child<ColorButton>(dialog, "btnBGColor")->colorValue(),
                  ColorValue::kWindowBackground);
    }
}

TEST(FormatTextDialog, OkWritesEveryControlAsOneUndoStep) {
    struct Case {
        const char* what;
        bool underlineBox;
        int underlineItem;
        int expectedKind;
    };
    // The radio group outranks the tick box. With no item chosen the box decides, and ticked it
    // gives kind 1; item 0 removes the underline although the box is ticked, and item 5 gives kind
    // 8 although it is not.
    const Case cases[] = {{"the box alone gives a solid line", true, -1, 1},
                          {"None removes a ticked underline", true, 0, 0},
                          {"Dash is the wave line", false, 5, 8},
                          {"Double", true, 3, 3}};
    for (const Case& c : cases) {
        Page page;
        // Starts with bold and a highlight, so the test can show that the dialog removes
        // attributes as well as adding them.
        page.characters([](QTextCharFormat& f) {
            f.setFontWeight(QFont::Bold);
            ColorValue::setBackground(f, 0x00FFFF);
        });
        TfrmAdvFormat dialog(nullptr);
        dialog.load(page.cursor);
        child<QCheckBox>(dialog, "chkBold")->setChecked(false);
        child<QCheckBox>(dialog, "chkItalic")->setChecked(true);
        child<QCheckBox>(dialog, "chkUnderline")->setChecked(c.underlineBox);
        child<QCheckBox>(dialog, "chkProtected")->setChecked(true);
        child<RadioGroup>(dialog, "rdoUnderline")->setItemIndex(c.underlineItem);
        child<RadioGroup>(dialog, "rdoTextStyle")->setItemIndex(1);
        child<ColorButton>(dialog, "btnBGColor")->setColorValue(ColorValue::kWindowBackground);
        // Read as 0, which the point size limit then raises to 1.
        type(dialog, "seFontSize", QStringLiteral("-"));
        dialog.apply(page.cursor);
        EXPECT_EQ(page.undoSteps, 1) << c.what;

        const CharacterAttributes read = readCharacters(page.cursor);
        EXPECT_FALSE(read.bold) << "unticking Bold removes the bold";
        EXPECT_TRUE(read.italic);
        EXPECT_TRUE(read.protect);
        EXPECT_EQ(read.underlineKind, c.expectedKind) << c.what;
        EXPECT_EQ(read.underline, c.expectedKind != 0) << c.what;
        EXPECT_EQ(read.verticalPosition, 1);
        EXPECT_EQ(read.background, ColorValue::kWindowBackground) << "automatic again";
        // The text colour button was not touched; writing its value back must not turn the
        // automatic colour into a fixed one.
        EXPECT_EQ(read.textColor, ColorValue::kWindowText) << "automatic stays automatic";
        EXPECT_EQ(read.pointSize, 1) << "not a whole number counts as 0, drawn at 1 point";
    }
}

TEST(FormatTextDialog, AnUnknownUnderlineKindIsKeptWhenNoStyleIsChosen) {
    Page page;
    // Kind 5 leaves the radio group without a choice and the underline box ticked. Applying that
    // unchanged has to keep 5, whereas text without an underline would get the solid kind 1 from
    // the same controls.
    page.characters([](QTextCharFormat& f) { setUnderlineKind(f, 5); });
    TfrmAdvFormat dialog(nullptr);
    dialog.load(page.cursor);
    dialog.apply(page.cursor);
    EXPECT_EQ(readCharacters(page.cursor).underlineKind, 5);
}

TEST(FormatTextDialog, CancelChangesNothing) {
    Page page;
    const QString before = page.html();
    EXPECT_EQ(whileOpen<TfrmAdvFormat>(
                  [&page] { return TfrmAdvFormat::edit(page.cursor, nullptr, nullptr); },
                  [](TfrmAdvFormat& d) {
                      EXPECT_EQ(d.windowTitle(), QStringLiteral("Format Text"));
                      // Makes a real change in the dialog, so the unchanged page below proves that
                      // cancelling discards it.
                      child<QCheckBox>(d, "chkBold")->setChecked(true);
                  },
                  false),
              false);
    EXPECT_EQ(page.html(), before);
    // Equal HTML alone would not show a change that was made and taken back; the step count would.
    EXPECT_EQ(page.undoSteps, 0);
}
