#include "texttools/widgets/TextToolCommands.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// An editor holding `before` + `selected` + `after`, with `selected` selected.
struct EditorFixture {
    QTextEdit editor;

    EditorFixture(const QString& before, const QString& selected, const QString& after) {
        editor.setPlainText(before + selected + after);
        select(static_cast<int>(before.size()), static_cast<int>(selected.size()));
    }

    void select(int start, int length) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }
    QString text() const { return editor.toPlainText(); }
    QString selection() const { return TextToolCommands::selectedPlainText(&editor); }
};

// Answers the next modal dialog from the event loop.
void whenDialogShows(const std::function<void(TChangeCaseDlg*)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<TChangeCaseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

void clickButton(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    button->click();
}

} // namespace

TEST(TextToolCommandsWidgets, EachCommandReplacesTheSelectionAsOneUndoStep) {
    const int key = kDefaultScrambleKey;
    const struct {
        const char* name;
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
         S(u"Hi\nyou"), ScrambleText(S(u"Hi"), key) + u'\n' + ScrambleText(S(u"you"), key)},
        {"decrypt", [key](QTextEdit* e) { return TextToolCommands::decrypt(e, key); },
         ScrambleText(S(u"Hi you"), key), S(u"Hi you")},
        {"evaluate", TextToolCommands::evaluate, S(u"12*3"), S(u"36")},
    };
    const QString before = S(u"Before ");
    const QString after = S(u" after.");
    for (const auto& c : cases) {
        EditorFixture fixture(before, c.selected, after);
        const QString original = fixture.text();
        ASSERT_FALSE(fixture.editor.document()->isUndoAvailable());

        EXPECT_TRUE(c.command(&fixture.editor)) << c.name;
        EXPECT_EQ(fixture.text(), before + c.resultText + after) << c.name;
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

TEST(TextToolCommandsWidgets, EvaluatorTableInTheEditor) {
    const struct {
        QString selected, result;
    } cases[] = {
        {S(u"12*3"), S(u"36")},   {S(u"1+2+3"), S(u"24")}, {S(u"1+2=*3"), S(u"9")},
        {S(u"12 * 3"), S(u"-1")}, {S(u"42"), S(u"-1")},    {S(u"7/2"), S(u"3")},
        {S(u"5/0"), S(u"-1")},    {S(u"8-3"), S(u"5")},    {S(u"8-3="), S(u"5")},
        {S(u"-3"), S(u"-1")},     {S(u" 8-3\n"), S(u"5")},
    };
    for (const auto& c : cases) {
        EditorFixture fixture(S(u"x = "), c.selected, S(u";"));
        ASSERT_TRUE(TextToolCommands::evaluate(&fixture.editor)) << c.selected.toStdString();
        EXPECT_EQ(fixture.text(), S(u"x = ") + c.result + u';') << c.selected.toStdString();
    }
}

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
    for (int code = 1; code < 0x10000; ++code) {
        const QChar c(static_cast<char16_t>(code));
        if (!c.isSurrogate())
            all += c;
        if (code % 64 == 0)
            all += u'\n';
    }
    all += S(u"\U0001F600\U00010348");
    for (int key : {kDefaultScrambleKey, 1, 94, -5, 1000003}) {
        QTextEdit editor;
        editor.setPlainText(all);
        editor.selectAll();
        const QString held = TextToolCommands::selectedPlainText(&editor);
        const QString document = editor.toPlainText();

        ASSERT_TRUE(TextToolCommands::encrypt(&editor, key));
        EXPECT_NE(editor.toPlainText(), document);
        EXPECT_EQ(TextToolCommands::selectedPlainText(&editor), ScrambleText(held, key)) << key;
        ASSERT_TRUE(TextToolCommands::decrypt(&editor, key));
        EXPECT_EQ(TextToolCommands::selectedPlainText(&editor), held) << key;
        EXPECT_EQ(editor.toPlainText(), document) << key;
    }
}

TEST(TextToolCommandsWidgets, ChangeCaseAppliesTheChosenModeAndRemembersIt) {
    TChangeCaseDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), S(u"Change Case"));
    EXPECT_EQ(dialog.selectedItem(), 0);

    EditorFixture fixture(S(u"x "), S(u"hello, wORLD"), S(u" y"));
    whenDialogShows([](TChangeCaseDlg* d) {
        d->selectItem(3);
        clickButton(d, "btnOK");
    });
    ASSERT_TRUE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"x Hello World y"));
    EXPECT_EQ(dialog.chosenMode(), CaseMode::Title);

    // Cancelled: nothing changes, and the next use shows the item confirmed last.
    fixture.select(0, static_cast<int>(fixture.text().size()));
    whenDialogShows([](TChangeCaseDlg* d) {
        EXPECT_EQ(d->selectedItem(), 3);
        d->selectItem(2);
        clickButton(d, "btnCancel");
    });
    EXPECT_FALSE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"x Hello World y"));
    EXPECT_EQ(dialog.selectedItem(), 3);

    whenDialogShows([](TChangeCaseDlg* d) {
        EXPECT_EQ(d->selectedItem(), 3);
        d->selectItem(5);
        clickButton(d, "btnOK");
    });
    ASSERT_TRUE(TextToolCommands::changeCase(&fixture.editor, &dialog));
    EXPECT_EQ(fixture.text(), S(u"X hELLO wORLD Y"));
    EXPECT_EQ(dialog.selectedItem(), 5);
}

TEST(TextToolCommandsWidgets, ChangeCaseModesInTheEditor) {
    const QString text = S(u"hELLO. wORLD");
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
