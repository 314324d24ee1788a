/*
 * Runs StyleCommands against a real editor, combo box and style store file, then checks the text,
 * the box and the calls made on the editor context. Each test builds a Window, which writes kStore
 * to a fresh folder, loads two lines of text and fills the box. pick() plays the user choosing a
 * style, and whileOpen() works a modal dialog from inside its own event loop. Results are read
 * back through TextFormatting, so the checks look at the formatting the document really holds.
 */
#include "editing/widgets/StyleCommands.h"
#include "editing/TextFormatting.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/TParaFormatDlg.h"
#include "editing/widgets/TfrmAdvFormat.h"
#include "editing/widgets/TfrmStyleManager.h"
#include "editing/widgets/WholeNumberBox.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "shell/widgets/WindowContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QByteArray kStore = "[Styles]\r\nCount=2\r\n1=Normal\r\n2=Title\r\n\r\n"
                          "[Normal]\r\nFontName=DejaVu Serif\r\nFontSize=12\r\n\r\n"
                          "[Title]\r\nAlignment=Center\r\nFontName=DejaVu Sans\r\nFontSize=20\r\n"
                          "Bold=1\r\n\r\n";

// The editor context of a bare editor, counting what the commands ask of it.
struct BareEditor : EditorContext {
    RichEditor page;
    int modified = 0;
    int focused = 0;

    // The interface makes this method const, which makes page const here too; the cast hands back
    // the writable editor that the commands change.
    RichEditor* editor() const override { return const_cast<RichEditor*>(&page); }
    void markModified() override { ++modified; }
    void focusEditor() override { ++focused; }
    // With no parent the dialogs open as windows of their own, and whileOpen() finds them as the
    // active modal widget.
    QWidget* dialogParent() const override { return nullptr; }
};

// An editor, a style box and a store of their own.
struct Window {
    // The order of the members matters: makeStore() runs while styles is being built and needs
    // storeFile ready, and styles is given the box, the prompter and the context declared before
    // it. Being last, styles is also destroyed before them.
    QString storeFile =
        TestEnvironment::freshDir(QStringLiteral("styles")) + QStringLiteral("varnel.ini");
    ScriptedPrompter prompter;
    BareEditor context;
    RichEditor& editor = context.page;
    QComboBox styleBox;
    int& modified = context.modified;
    int& focused = context.focused;
    StyleCommands styles;

    Window() : styles(styleBox, prompter, context, makeStore()) {
        editor.setPlainText(QStringLiteral("A title\nSome text"));
        styles.fillStyleBox();
    }
    StyleStore makeStore() {
        TestFiles::writeBytes(storeFile, kStore);
        return StyleStore(
            StyleStoreLocation(storeFile, QString(), {}, StyleStoreLocation::folderIsWritable));
    }
    void selectFirstLine() {
        // A new cursor stands at position 0, so the block selected is "A title".
        QTextCursor cursor(editor.document());
        cursor.select(QTextCursor::BlockUnderCursor);
        editor.setTextCursor(cursor);
    }
    void pick(const QString& name) {
        const int index = styleBox.findText(name);
        ASSERT_GE(index, 0);
        styleBox.setCurrentIndex(index);
        // Setting the index in code does not emit activated(), which QComboBox keeps for a choice
        // by the user, so the signal is sent by hand.
        Q_EMIT styleBox.activated(index);
    }
};

// Handles the modal dialog that `run` opens.
template <typename Dialog>
void whileOpen(const std::function<void()>& run, const std::function<void(Dialog&)>& act) {
    // The timer is queued before run() blocks, so it fires in the event loop that the modal dialog
    // runs. The act callback has to close the dialog, or run() does not return.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
    run();
}

} // namespace

TEST(StyleCommands, FillsTheStyleBoxWithNothingSelected) {
    Window w;
    ASSERT_EQ(w.styleBox.count(), 2);
    EXPECT_EQ(w.styleBox.itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(w.styleBox.itemText(1), QStringLiteral("Title"));
    // QComboBox selects the first item by itself when an empty box is filled, so -1 has to be set
    // on purpose after the names are added.
    EXPECT_EQ(w.styleBox.currentIndex(), -1);
}

TEST(StyleCommands, PickingAStyleAppliesItAsOneUndoStepAndMarksTheDocument) {
    Window w;
    w.selectFirstLine();
    // Starts from an empty history, so that a single undo() below uses up everything the style
    // added. If the style took two steps, undo would still be available afterwards.
    w.editor.document()->clearUndoRedoStacks();
    w.pick(QStringLiteral("Title"));
    const TextFormatting::CharacterAttributes read =
        TextFormatting::readCharacters(w.editor.textCursor());
    EXPECT_TRUE(read.bold);
    EXPECT_EQ(read.pointSize, 20);
    EXPECT_EQ(w.editor.document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(w.modified, 1);
    EXPECT_EQ(w.focused, 1);
    w.editor.undo();
    EXPECT_FALSE(w.editor.document()->isUndoAvailable());
    EXPECT_FALSE(TextFormatting::readCharacters(w.editor.textCursor()).bold);
}

TEST(StyleCommands, ShowsTheStyleOfTheTextAtTheCaret) {
    Window w;
    w.selectFirstLine();
    w.pick(QStringLiteral("Title"));
    // Takes away the choice that pick() left, so that only ShowCurrentStyle() can bring "Title"
    // back.
    w.styleBox.setCurrentIndex(-1);
    QTextCursor caret(w.editor.document());
    caret.setPosition(2); // inside the title
    w.editor.setTextCursor(caret);
    w.styles.ShowCurrentStyle();
    EXPECT_EQ(w.styleBox.currentText(), QStringLiteral("Title"));

    caret.movePosition(QTextCursor::End);
    w.editor.setTextCursor(caret);
    w.styles.ShowCurrentStyle();
    EXPECT_EQ(w.styleBox.currentIndex(), -1) << "plain text matches no style";

    // The store is read afresh: a change from outside shows at the next selection change.
    caret.setPosition(2);
    w.editor.setTextCursor(caret);
    // The title text is still 20 points while the stored Title now says 22, so the two no longer
    // match. The replacement works on a copy and leaves kStore as it was.
    TestFiles::writeBytes(w.storeFile, QByteArray(kStore).replace("FontSize=20", "FontSize=22"));
    w.styles.ShowCurrentStyle();
    EXPECT_EQ(w.styleBox.currentIndex(), -1);
}

TEST(StyleCommands, AnEmptyPageStartsInNormalWithoutAnUndoStep) {
    // As when the editor switches to a node without text: the page it shows is cleared, gets
    // the style, and the writer types.
    Window w;
    QTextDocument page;
    w.editor.setDocument(&page);
    // Typing starts from an empty character format, so the font and size checked below have to
    // come from the Normal style.
    w.editor.setCurrentCharFormat(QTextCharFormat());
    w.editor.insertPlainText(QStringLiteral("text of the node left"));
    page.clear();
    w.styles.applyNormalStyle(page);
    EXPECT_FALSE(page.isUndoAvailable());
    // Undo switched off would also report that no undo is available, so this shows that the
    // history is empty but still recording.
    EXPECT_TRUE(page.isUndoRedoEnabled());
    w.editor.insertPlainText(QStringLiteral("Once"));
    QTextCursor all(&page);
    all.select(QTextCursor::Document);
    const TextFormatting::CharacterAttributes read = TextFormatting::readCharacters(all);
    EXPECT_EQ(read.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(read.pointSize, 12);
    // page is declared after w and therefore destroyed first; the editor has to let go of it
    // before that.
    w.editor.setDocument(nullptr);
}

TEST(StyleCommands, StyleManagerSavesAStyleThatTheBoxThenOffers) {
    Window w;
    w.selectFirstLine();
    // The answer is set up before the dialog opens, because Save asks for the name while run() is
    // still blocked.
    w.prompter.expectInput(QStringLiteral("Enter Style Name"), QStringLiteral("Aside"));
    whileOpen<TfrmStyleManager>(
        [&w] { w.styles.FormatStyleManagerExecute(); },
        [](TfrmStyleManager& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Style Manager"));
            dialog.findChild<QCheckBox*>(QStringLiteral("chkItalic"))->setChecked(true);
            dialog.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
            dialog.close();
        });
    EXPECT_TRUE(w.prompter.done());
    ASSERT_EQ(w.styleBox.count(), 3);
    // The names come sorted, not in the order of saving: "Aside" goes ahead of "Normal" and
    // "Title".
    EXPECT_EQ(w.styleBox.itemText(0), QStringLiteral("Aside"));
    w.pick(QStringLiteral("Aside"));
    EXPECT_TRUE(TextFormatting::readCharacters(w.editor.textCursor()).italic);
}

TEST(StyleCommands, FormatDialogsWriteToTheEditor) {
    Window w;
    w.selectFirstLine();
    whileOpen<TParaFormatDlg>(
        [&w] { w.styles.FormatParaExecute(); },
        [](TParaFormatDlg& dialog) {
            dialog.findChild<WholeNumberBox*>(QStringLiteral("SpaceAfter"))->setValue(12);
            dialog.accept();
        });
    EXPECT_EQ(TextFormatting::readParagraph(w.editor.textCursor()).spaceAfter, 12);

    // Clearing the selection leaves a bare caret at the end of the title. There is no text to
    // format there, so the dialog can only change the format of what is typed next.
    QTextCursor caret = w.editor.textCursor();
    caret.clearSelection();
    w.editor.setTextCursor(caret);
    whileOpen<TfrmAdvFormat>(
        [&w] { w.styles.FormatTextExecute(); },
        [](TfrmAdvFormat& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("chkStrikeOut"))->setChecked(true);
            dialog.accept();
        });
    w.editor.insertPlainText(QStringLiteral("new"));
    QTextCursor typed = w.editor.textCursor();
    // Selects the three characters of "new" and leaves out the older title text before them, which
    // is not struck out.
    typed.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    EXPECT_TRUE(TextFormatting::readCharacters(typed).strikeOut) << "the caret's typing format";
}
