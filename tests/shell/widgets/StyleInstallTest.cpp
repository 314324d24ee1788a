/*
 * Checks how the styles part ties the style box, the pages and three format commands together,
 * without the real main window. StylesWindow writes a small store with the styles Normal and Title
 * and installs the part on a fake window context. The tests then drive it from outside: through
 * the fillStyleBox hook, the box's and the pages' signals, a workspace reset and the command
 * table. Results are read back from the characters of the page, the box and the counters of the
 * fake editor. The expected fonts and sizes come from the store, so both have to change together.
 */
#include "FakeWindowContext.h"

#include "document/NodePages.h"
#include "document/Workspace.h"
#include "editing/TextFormatting.h"
#include "editing/widgets/StyleCommands.h"
#include "editing/widgets/StyleInstall.h"
#include "editing/widgets/TParaFormatDlg.h"
#include "editing/widgets/TfrmAdvFormat.h"
#include "editing/widgets/TfrmStyleManager.h"
#include "shell/widgets/ToolBars.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The styles part alone in a window, with a store beside the test's program.
struct StylesWindow {
    QString storeFile = TestEnvironment::programDir() + QStringLiteral("varnel.ini");
    FakeWindowContext fake;
    // The members are initialised in the order they are declared: pages needs the session of fake,
    // and styles needs both. The two references below point to objects held elsewhere, so they
    // must not be used after fake is gone.
    NodePages pages{fake.window.session()};
    StyleCommands& styles = installStyles(fake.context, pages);
    QComboBox& box = *fake.window.shell().toolBars().cboStyles();

    StylesWindow() {
        // Written in the constructor's body, thus after installStyles has run; the store is there
        // before a test first asks for a style. Normal is 12 point, Title is 20 point, bold and
        // centred, which is how the tests tell them apart.
        TestFiles::writeBytes(storeFile, "[Styles]\r\nCount=2\r\n1=Normal\r\n2=Title\r\n\r\n"
                                         "[Normal]\r\nFontName=DejaVu Serif\r\nFontSize=12\r\n\r\n"
                                         "[Title]\r\nAlignment=Center\r\nFontSize=20\r\nBold=1\r\n"
                                         "\r\n");
    }
    ~StylesWindow() { QFile::remove(storeFile); }
};

// Closes the modal dialog that the command opens and gives its title.
QString titleOfDialogOpenedBy(CommandTable& commands, const char* command) {
    QString title;
    // Queued before the command runs, because a modal dialog keeps run() from returning until it
    // is closed. The zero timer fires inside the dialog's own event loop, takes the title and
    // closes the dialog, and run() can come back.
    QTimer::singleShot(0, [&title] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->close();
    });
    commands.run(QString::fromLatin1(command));
    return title;
}

} // namespace

TEST(StyleInstall, FillsTheStyleBoxAtStartAndFollowsTheCaret) {
    StylesWindow w;
    ASSERT_TRUE(w.fake.window.startAndClose().fillStyleBox);
    w.fake.window.startAndClose().fillStyleBox();
    ASSERT_EQ(w.box.count(), 2);
    // Filling the box chooses no entry by itself.
    EXPECT_EQ(w.box.currentIndex(), -1);

    RichEditor& editor = *w.fake.pageEditor();
    editor.setPlainText(QStringLiteral("Heading\nbody"));
    editor.selectAll();
    w.box.setCurrentIndex(1);
    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    Q_EMIT w.box.activated(1); // the writer picks "Title"
    EXPECT_EQ(w.fake.editor.modifiedMarks, 1);
    EXPECT_EQ(w.fake.editor.focusRequests, 1);
    EXPECT_TRUE(TextFormatting::readCharacters(editor.textCursor()).bold);

    // Moving the caret shows the style of the text there.
    w.box.setCurrentIndex(-1);
    // The box was set to no entry first, so "Title" can come back only through the caret. Position
    // 3 lies inside "Heading".
    QTextCursor caret(editor.document());
    caret.setPosition(3);
    editor.setTextCursor(caret);
    EXPECT_EQ(w.box.currentText(), QStringLiteral("Title"));
}

TEST(StyleInstall, AnEmptyPageGetsTheStyleNormal) {
    StylesWindow w;
    QTextDocument& page = w.fake.window.session().textPage();
    page.clear();
    // The signal is sent by hand in place of a real page creation. The style has to be on the page
    // before the first letter is typed, since the text takes its format from there.
    Q_EMIT w.pages.emptyPageCreated(page);
    QTextCursor typing(&page);
    typing.insertText(QStringLiteral("Once"));
    typing.select(QTextCursor::Document);
    EXPECT_EQ(TextFormatting::readCharacters(typing).fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(TextFormatting::readCharacters(typing).pointSize, 12);
}

TEST(StyleInstall, TheRootOfANewDocumentStartsInNormalAndUnmodified) {
    StylesWindow w;
    w.fake.window.startAndClose().fillStyleBox();
    DocumentSession& session = w.fake.window.session();
    RichEditor& editor = *w.fake.pageEditor();
    editor.setPlainText(QStringLiteral("old words"));
    // Set first, so that the unmodified state below is the work of the reset and not simply the
    // state at the start.
    session.setModified(true);
    Workspace::ResetWorkspace(session); // File > New and the start of the program
    EXPECT_FALSE(session.isModified());
    EXPECT_TRUE(session.textPage().isEmpty());
    // Giving an empty page its style is an edit like others, so it must leave neither an undo step
    // nor the modified mark behind.
    EXPECT_FALSE(session.textPage().isUndoAvailable()) << "undo must not take the style away";
    EXPECT_EQ(w.box.currentText(), QStringLiteral("Normal"));
    editor.insertPlainText(QStringLiteral("Once"));
    editor.selectAll();
    EXPECT_EQ(TextFormatting::readCharacters(editor.textCursor()).fontName,
              QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(TextFormatting::readCharacters(editor.textCursor()).pointSize, 12);
}

TEST(StyleInstall, TheThreeCommandsOpenTheirDialogs) {
    StylesWindow w;
    CommandTable& commands = w.fake.commands();
    for (const char* name : {"FormatStyleManager", "FormatPara", "FormatText"})
        EXPECT_TRUE(commands.hasHandler(QString::fromLatin1(name))) << name;
    EXPECT_EQ(titleOfDialogOpenedBy(commands, "FormatStyleManager"),
              QStringLiteral("Style Manager"));
    // This test does not call fillStyleBox itself; the two entries are the styles of the store.
    EXPECT_EQ(w.box.count(), 2) << "the box is filled again when the manager closes";
    EXPECT_EQ(titleOfDialogOpenedBy(commands, "FormatPara"), QStringLiteral("Paragraph"));
    EXPECT_EQ(titleOfDialogOpenedBy(commands, "FormatText"), QStringLiteral("Format Text"));
}
