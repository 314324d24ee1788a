/*
 * Runs the text commands on real QTextEdit selections and checks what a plain string cannot show:
 * undo steps, the selection left afterwards, paragraph counts, character formats, pictures and
 * protected text. A test builds an editor, selects a range, calls a command and compares the
 * document, with paragraph breaks read as LF. Commands return true when they changed something and
 * false when they left the text alone. For the case dialog, an answer has to be queued before the
 * command is called, because it runs while the modal dialog is open.
 */
#include "texttools/widgets/TextToolCommands.h"
#include "formats/TextAttributes.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Characters beyond U+FFFF become surrogate pairs here, so one emoji counts as two in QString
// sizes and cursor positions.
QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// An editor holding `before` + `selected` + `after`, with `selected` selected.
struct EditorFixture {
    QTextEdit editor;

    EditorFixture(const QString& before, const QString& selected, const QString& after) {
        // setPlainText also clears the undo history, so a test starts with nothing to undo.
        editor.setPlainText(before + selected + after);
        // Sizes are in UTF-16 units, the same units as document positions. This holds as long as
        // the parts use a single LF for a line break, since a paragraph break takes one position.
        select(static_cast<int>(before.size()), static_cast<int>(selected.size()));
    }

    void select(int start, int length) {
        QTextCursor cursor(editor.document());
        // The first call drops the anchor at the start and the second moves only the position, so
        // the cursor ends up behind the selected text.
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }
    QString text() const { return editor.toPlainText(); }
    QString selection() const { return TextToolCommands::selectedPlainText(&editor); }
};

// Answers the next modal dialog from the event loop.
void whenDialogShows(const std::function<void(TChangeCaseDlg*)>& answer) {
    // The zero timer fires once an event loop runs, which here is the loop of the dialog that the
    // command opens. Call this before the command; afterwards would be too late, as the command
    // does not return until the dialog closes. The answer is captured by copy because the caller's
    // temporary is gone by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<TChangeCaseDlg*>(QApplication::activeModalWidget());
        // A fatal assertion returns from this lambda only, not from the test that queued it.
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Returns void because ASSERT_NE needs that. The button is found by its object name, not its
// label.
void clickButton(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    button->click();
}

} // namespace

TEST(TextToolCommandsWidgets, EachCommandReplacesTheSelectionAsOneUndoStep) {
    const int key = TextCommands::kDefaultScrambleKey;
    // Expected texts use LF although the string versions of these commands produce CR LF, since
    // the editor turns each line end into a paragraph break. In the "reverse" row the emoji keeps
    // its two halves in order. In the "encrypt" row the break itself stays unscrambled, so the two
    // lines can be scrambled apart and joined again.
    const struct {
        const char* name;
        // std::function lets plain functions stand beside the lambdas that bind the key.
        std::function<bool(QTextEdit*)> command;
        QString selected;
        QString resultText; // the selection after the command, paragraph breaks as LF
    } cases[] = {
        {"join", TextToolCommands::joinLines, S(u"first\nsecond\n"), S(u"first second ")},
        {"join empty line", TextToolCommands::joinLines, S(u"\n"), S(u" ")},
        {"reformat", TextToolCommands::reformatLines, S(u"a\nb\n\nc"), S(u"a b \nc \n")},
        {"remove blank", TextToolCommands::removeBlankLines, S(u"a\n\n \n   \nb"),
         S(u"a\n   \nb\n")},
        {"trim all", TextToolCommands::trimAll, S(u"  \tx y \n"), S(u"x y")},
        {"trim left", TextToolCommands::trimLeft, S(u"  x y  "), S(u"x y  ")},
        {"trim right", TextToolCommands::trimRight, S(u"  x y  "), S(u"  x y")},
        {"reverse", TextToolCommands::reverse, S(u"abc\u00e9\U0001F600"),
         S(u"\U0001F600\u00e9cba")},
        {"sort", TextToolCommands::sort, S(u"pear\nApple\nbanana"), S(u"Apple\nbanana\npear\n")},
        {"encrypt", [key](QTextEdit* e) { return TextToolCommands::encrypt(e, key); },
         S(u"Hi\nyou"),
         TextCommands::ScrambleText(S(u"Hi"), key) + u'\n' +
             TextCommands::ScrambleText(S(u"you"), key)},
        {"decrypt", [key](QTextEdit* e) { return TextToolCommands::decrypt(e, key); },
         TextCommands::ScrambleText(S(u"Hi you"), key), S(u"Hi you")},
        {"evaluate", TextToolCommands::evaluate, S(u"12*3"), S(u"36")},
    };
    const QString before = S(u"Before ");
    const QString after = S(u" after.");
    for (const auto& c : cases) {
        EditorFixture fixture(before, c.selected, after);
        // Read back from the editor, so the comparison after undo is against what the document
        // really held.
        const QString original = fixture.text();
        // Without an empty history at the start, the last check in the loop could not show that
        // the command made exactly one step.
        ASSERT_FALSE(fixture.editor.document()->isUndoAvailable());

        EXPECT_TRUE(c.command(&fixture.editor)) << c.name;
        EXPECT_EQ(fixture.text(), before + c.resultText + after) << c.name;
        // The replacement must remain selected, so that a further command can work on it straight
        // away.
        EXPECT_EQ(fixture.selection(), c.resultText) << c.name;

        // One undo brings the original back and leaves nothing more to undo.
        fixture.editor.document()->undo();
        EXPECT_EQ(fixture.text(), original) << c.name;
        EXPECT_FALSE(fixture.editor.document()->isUndoAvailable()) << c.name;
    }
}

TEST(TextToolCommandsWidgets, SortAddsALineBreakAfterTheLastLine) {
    EditorFixture fixture(QString(), S(u"b\na"), S(u"tail"));
    ASSERT_TRUE(TextToolCommands::sort(&fixture.editor));
    // The selection ends in the middle of a paragraph: the blocks are "b" and "atail". The break
    // added after the last sorted line pushes "tail" into a block of its own, giving three blocks.
    EXPECT_EQ(fixture.text(), S(u"a\nb\ntail"));
    EXPECT_EQ(fixture.editor.document()->blockCount(), 3);
    EXPECT_EQ(fixture.editor.document()->lastBlock().text(), S(u"tail"));
}

TEST(TextToolCommandsWidgets, ReformatLinesOnTwoParagraphs) {
    EditorFixture fixture(QString(), S(u"a\nb\n\nc"), QString());
    ASSERT_TRUE(TextToolCommands::reformatLines(&fixture.editor));
    // "a b " and "c " each end with a paragraph break, so an empty paragraph follows.
    EXPECT_EQ(fixture.text(), S(u"a b \nc \n"));
    EXPECT_EQ(fixture.editor.document()->blockCount(), 3);
}

TEST(TextToolCommandsWidgets, EvaluateReplacesOnlyWhatItCanReadAndKeepsTheRest) {
    const struct {
        QString selected, result; // an empty result: the selection stays as it was
    } cases[] = {
        {S(u"12*3"), S(u"36")},   {S(u"1+2+3"), S(u"6")}, {S(u"2+3*4"), S(u"14")},
        {S(u"12 * 3"), S(u"36")}, {S(u"7/2"), S(u"3.5")}, {S(u"-3"), S(u"-3")},
        {S(u" 8-3\n"), S(u"5")},  {S(u"5/0"), QString()}, {S(u"the harbour"), QString()},
    };
    for (const auto& c : cases) {
        EditorFixture fixture(S(u"x = "), c.selected, S(u";"));
        QString why;
        // The return value and the reason go together: false comes with a filled reason and an
        // untouched document.
        EXPECT_EQ(TextToolCommands::evaluateOrSayWhy(&fixture.editor, &why), !c.result.isEmpty())
            << c.selected.toStdString();
        if (c.result.isEmpty()) {
            EXPECT_EQ(fixture.text(), S(u"x = ") + c.selected + u';') << "the writer's text stays";
            // selectedText marks paragraph breaks with U+2029, not LF; the comparison works
            // because the refused selections contain no breaks.
            EXPECT_EQ(fixture.editor.textCursor().selectedText(), c.selected);
            EXPECT_FALSE(why.isEmpty());
        } else {
            EXPECT_EQ(fixture.text(), S(u"x = ") + c.result + u';') << c.selected.toStdString();
        }
    }
}

// The command must add no undo step either, or the user would have an undo that appears to do
// nothing.
TEST(TextToolCommandsWidgets, EmptyOrBlankSelectionsLeaveTheTextAlone) {
    const std::function<bool(QTextEdit*)> commands[] = {
        TextToolCommands::joinLines,        TextToolCommands::reformatLines,
        TextToolCommands::removeBlankLines, TextToolCommands::trimAll,
        TextToolCommands::reverse,          TextToolCommands::sort,
        TextToolCommands::evaluate,
    };
    for (const auto& command : commands) {
        EditorFixture fixture(S(u"abc"), QString(), S(u"def"));
        EXPECT_FALSE(command(&fixture.editor));
        EXPECT_EQ(fixture.text(), S(u"abcdef"));
        EXPECT_FALSE(fixture.editor.document()->isUndoAvailable());
    }
    // Evaluate of only spaces and line breaks: nothing to compute, nothing replaced.
    EditorFixture blank(S(u"a"), S(u"  \n "), S(u"b"));
    EXPECT_FALSE(TextToolCommands::evaluate(&blank.editor));
    EXPECT_EQ(blank.text(), S(u"a  \n b"));
}

TEST(TextToolCommandsWidgets, EncryptThenDecryptRestoresEveryCharacterTheEditorHolds) {
    QString all;
    // Starts at 1 to leave out the null character. Single surrogates are skipped, and two complete
    // pairs are added after the loop instead.
    for (int code = 1; code < 0x10000; ++code) {
        const QChar c(static_cast<char16_t>(code));
        if (!c.isSurrogate())
            all += c;
        // Breaks the text into many paragraphs, so the selection spans block boundaries as well.
        if (code % 64 == 0)
            all += u'\n';
    }
    all += S(u"\U0001F600\U00010348");
    for (int key : {TextCommands::kDefaultScrambleKey, 1, 94, -5, 1000003}) {
        QTextEdit editor;
        editor.setPlainText(all);
        editor.selectAll();
        // The expected text is taken from the editor, not from the built string, because the
        // editor turns some characters, such as CR and U+2029, into paragraph breaks.
        const QString held = TextToolCommands::selectedPlainText(&editor);
        const QString document = editor.toPlainText();

        ASSERT_TRUE(TextToolCommands::encrypt(&editor, key));
        // Guards against a round trip that passes merely because neither command did anything.
        EXPECT_NE(editor.toPlainText(), document);
        EXPECT_EQ(TextToolCommands::selectedPlainText(&editor),
                  TextCommands::ScrambleText(held, key))
            << key;
        // Works without selecting again, since encrypt leaves its result selected.
        ASSERT_TRUE(TextToolCommands::decrypt(&editor, key));
        EXPECT_EQ(TextToolCommands::selectedPlainText(&editor), held) << key;
        EXPECT_EQ(editor.toPlainText(), document) << key;
    }
}

TEST(TextToolCommandsWidgets, ChangeCaseAppliesTheChosenModeAndRemembersIt) {
    // One dialog serves all three uses below; the remembered item lives in it, so a new dialog
    // would start at item 0 again.
    TChangeCaseDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), S(u"Change Case"));
    EXPECT_EQ(dialog.selectedItem(), 0);

    EditorFixture fixture(S(u"x "), S(u"hello, wORLD"), S(u" y"));
    whenDialogShows([](TChangeCaseDlg* d) {
        // Item 3 is Title, which also drops the comma: "hello, wORLD" becomes "Hello World", one
        // character shorter.
        d->selectItem(3);
        clickButton(d, "btnOK");
    });
    ASSERT_TRUE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"x Hello World y"));
    EXPECT_EQ(dialog.chosenMode(), TextCommands::CaseMode::Title);

    // Cancelled: nothing changes, and the next use shows the item confirmed last.
    fixture.select(0, static_cast<int>(fixture.text().size()));
    whenDialogShows([](TChangeCaseDlg* d) {
        EXPECT_EQ(d->selectedItem(), 3);
        // Picks another item before cancelling, to show that a choice is kept only when it is
        // confirmed with OK.
        d->selectItem(2);
        clickButton(d, "btnCancel");
    });
    EXPECT_FALSE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"x Hello World y"));
    EXPECT_EQ(dialog.selectedItem(), 3);

    whenDialogShows([](TChangeCaseDlg* d) {
        EXPECT_EQ(d->selectedItem(), 3);
        // Item 5 is Toggle, so the case of every letter flips, including the outer x and y.
        d->selectItem(5);
        clickButton(d, "btnOK");
    });
    ASSERT_TRUE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"X hELLO wORLD Y"));
    EXPECT_EQ(dialog.selectedItem(), 5);
}

TEST(TextToolCommandsWidgets, ChangeCaseModesInTheEditor) {
    const QString text = S(u"hELLO. wORLD");
    // Listed in the order of the dialog's items: Sentence, Lower, Upper, Title, InitialCaps,
    // Toggle. Reordering the items means reordering this array.
    const QString results[] = {S(u"Hello. world"), S(u"hello. world"), S(u"HELLO. WORLD"),
                               S(u"Hello World"),  S(u"HELLO WORLD"),  S(u"Hello. World")};
    TChangeCaseDlg dialog;
    for (int item = 0; item < 6; ++item) {
        EditorFixture fixture(QString(), text, QString());
        whenDialogShows([item](TChangeCaseDlg* d) {
            d->selectItem(item);
            clickButton(d, "btnOK");
        });
        ASSERT_TRUE(TextToolCommands::changeCase(&fixture.editor, &dialog));
        EXPECT_EQ(fixture.text(), results[item]) << item;
    }
}

namespace {

// An editor holding " ab " + a picture + " cd" + a paragraph break + "ef ", all selected.
struct PictureFixture {
    QTextEdit editor;

    PictureFixture() {
        QTextCursor cursor(editor.document());
        cursor.insertText(S(u" ab "));
        QTextImageFormat picture;
        picture.setName(QStringLiteral("pic"));
        picture.setWidth(20);
        picture.setHeight(10);
        cursor.insertImage(picture);
        cursor.insertText(S(u" cd\nef "));
        // Drops the steps that built the page, so that an undo in a test can only take back the
        // command.
        editor.document()->clearUndoRedoStacks();
        editor.selectAll();
    }

    // The picture characters of the page: how many, and whether each is still a picture.
    int pictures(bool* allPictures) const {
        int count = 0;
        *allPictures = true;
        const QString text = editor.toPlainText();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // toPlainText shows an inline picture as U+FFFC, one character for one document
            // position, so the index can serve as a cursor position.
            if (text.at(i) != QChar::ObjectReplacementCharacter)
                continue;
            ++count;
            QTextCursor cursor(editor.document());
            // charFormat describes the character before the cursor, hence the step past the
            // picture.
            cursor.setPosition(static_cast<int>(i) + 1);
            // A command that put back only the text would leave a bare U+FFFC without the image
            // format; the count alone would not notice.
            if (!cursor.charFormat().isImageFormat() ||
                cursor.charFormat().toImageFormat().name() != QStringLiteral("pic"))
                *allPictures = false;
        }
        return count;
    }
};

} // namespace

TEST(TextToolCommandsWidgets, APictureInTheSelectionStaysAPicture) {
    const int key = TextCommands::kDefaultScrambleKey;
    const struct {
        const char* name;
        std::function<bool(QTextEdit*)> command;
    } cases[] = {
        {"join", TextToolCommands::joinLines},
        {"reformat", TextToolCommands::reformatLines},
        {"remove blank", TextToolCommands::removeBlankLines},
        {"trim all", TextToolCommands::trimAll},
        {"reverse", TextToolCommands::reverse},
        {"sort", TextToolCommands::sort},
        {"encrypt", [key](QTextEdit* e) { return TextToolCommands::encrypt(e, key); }},
    };
    for (const auto& c : cases) {
        PictureFixture fixture;
        const QString original = fixture.editor.toPlainText();
        ASSERT_TRUE(c.command(&fixture.editor)) << c.name;
        bool allPictures = false;
        // This call also fills allPictures, so it has to come before the check of the flag.
        EXPECT_EQ(fixture.pictures(&allPictures), 1) << c.name;
        EXPECT_TRUE(allPictures) << c.name;

        // Undo must bring back the image format too, not just the character that stands for it.
        fixture.editor.document()->undo();
        EXPECT_EQ(fixture.editor.toPlainText(), original) << c.name;
        EXPECT_EQ(fixture.pictures(&allPictures), 1) << c.name;
        EXPECT_TRUE(allPictures) << c.name;
    }
}

TEST(TextToolCommandsWidgets, ChangedLettersKeepTheirFormat) {
    QTextEdit editor;
    QTextCursor cursor(editor.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(S(u"say "));
    cursor.insertText(S(u"loud"), bold);
    // The explicit empty format ends the bold run; inserting without one would carry on with the
    // format at the cursor.
    cursor.insertText(S(u" words  "), QTextCharFormat());
    // Takes a character index and steps past it to read its format. In "say loud words  " the bold
    // word covers 4 to 7, and index 9 is the w of "words".
    const auto boldAt = [&editor](int position) {
        QTextCursor at(editor.document());
        at.setPosition(position + 1);
        return at.charFormat().fontWeight() == QFont::Bold;
    };

    editor.selectAll();
    TChangeCaseDlg dialog;
    whenDialogShows([](TChangeCaseDlg* d) {
        d->selectItem(2);
        clickButton(d, "btnOK");
    });
    ASSERT_TRUE(TextToolCommands::changeCase(&editor, &dialog));
    EXPECT_EQ(editor.toPlainText(), S(u"SAY LOUD WORDS  "));
    EXPECT_FALSE(boldAt(0));
    EXPECT_TRUE(boldAt(4));
    EXPECT_TRUE(boldAt(7));
    EXPECT_FALSE(boldAt(9));

    editor.selectAll();
    ASSERT_TRUE(TextToolCommands::trimAll(&editor));
    // Trimming removes the two spaces at the end and nothing before the bold word, so the same
    // indexes still apply.
    EXPECT_EQ(editor.toPlainText(), S(u"SAY LOUD WORDS"));
    EXPECT_TRUE(boldAt(4));
    EXPECT_FALSE(boldAt(9));
}

TEST(TextToolCommandsWidgets, ProtectedTextIsNotChanged) {
    QTextEdit editor;
    QTextCursor cursor(editor.document());
    QTextCharFormat locked;
    TextAttributes::setProtected(locked, true);
    // Protected text fills positions 5 to 8 between two free parts. Selecting everything therefore
    // mixes both kinds, and a command must refuse the whole selection, not edit around the
    // protected word.
    cursor.insertText(S(u"keep "));
    cursor.insertText(S(u"this"), locked);
    cursor.insertText(S(u" text"), QTextCharFormat());
    const std::function<bool(QTextEdit*)> commands[] = {
        TextToolCommands::joinLines, TextToolCommands::reverse,  TextToolCommands::sort,
        TextToolCommands::trimAll,   TextToolCommands::evaluate,
    };
    for (const auto& command : commands) {
        editor.selectAll();
        EXPECT_FALSE(command(&editor));
        EXPECT_EQ(editor.toPlainText(), S(u"keep this text"));
    }
    // Outside the protected words the commands work as ever.
    QTextCursor free(editor.document());
    // Positions 9 to 14 hold " text", starting directly after the last protected character. Being
    // next to protected text does not block a command, and the reversed "txet " lands right behind
    // "this".
    free.setPosition(9);
    free.setPosition(14, QTextCursor::KeepAnchor);
    editor.setTextCursor(free);
    EXPECT_TRUE(TextToolCommands::reverse(&editor));
    EXPECT_EQ(editor.toPlainText(), S(u"keep thistxet "));
}
