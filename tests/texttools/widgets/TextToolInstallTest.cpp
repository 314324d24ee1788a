/*
 * Checks the text commands at the level of the window: each test builds a fresh FakeWindow, puts
 * text and a selection into its editor, runs a command by name through the command table, then
 * reads back the text and the counters. The constructor calls installTextTools, so the handlers
 * exist before a test body starts. Counters start afresh with each FakeWindow but add up over
 * several runs in the same one. The scrambler test also goes through the application settings, and
 * the Change Case test drives a modal dialog from a timer.
 */
#include "texttools/widgets/TextToolInstall.h"
#include "platform/AppSettings.h"
#include "shell/widgets/FakeWindowContext.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"

#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The text tools installed alone into a fake window context, which counts what they ask.
struct FakeWindow {
    // Must stay the first member: members are initialised in declaration order, and the references
    // and the editor pointer below are all taken from it.
    FakeWindowContext fake;
    QWidget& window = fake.window;
    RichEditor* editor = fake.pageEditor();
    int& modifiedMarks = fake.editor.modifiedMarks;
    int& focusRequests = fake.editor.focusRequests;
    bool& editorPresent = fake.editor.editorPresent;

    FakeWindow() { installTextTools(fake.context); }

    // The commands the install function connected.
    QStringList connected() {
        // Goes through the table's actions and keeps those with a handler, so an action that
        // merely exists in the table is not counted as connected.
        QStringList names;
        for (const QAction* command : fake.commands().actions())
            if (fake.commands().hasHandler(command->objectName()))
                names.append(command->objectName());
        return names;
    }
    // Positions count from the start of the whole text, with a line break as one character. The
    // anchor stays at start and the caret ends at start + length; a length of 0 leaves a bare
    // caret and no selection.
    void setText(const QString& text, int start, int length) {
        editor->setPlainText(text);
        QTextCursor cursor(editor->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    void run(const char* name) {
        // A failed ASSERT returns from run() only, so the calling test carries on to its own
        // expectations.
        ASSERT_TRUE(fake.commands().hasHandler(QLatin1String(name))) << name;
        fake.commands().run(QLatin1String(name));
    }
};

} // namespace

TEST(TextToolInstall, ConnectsEveryTextCommandAndOneChangeCaseDialog) {
    FakeWindow fake;
    const QStringList expected = {
        S(u"editChangeCase"),        S(u"ToolsJoinLines"), S(u"ToolsReformatLines"),
        S(u"ToolsRemoveBlankLines"), S(u"ToolsTrimAll"),   S(u"ToolsTrimLeft"),
        S(u"ToolsTrimRight"),        S(u"ToolsReverse"),   S(u"ToolsEncrypt"),
        S(u"ToolsDecrypt"),          S(u"ToolsSort"),      S(u"ToolsEval")};
    QStringList names = fake.connected();
    // Both lists are sorted because only the set of names matters, not the order in which the
    // table holds them.
    names.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(names, sortedExpected);
    EXPECT_EQ(fake.window.findChildren<TChangeCaseDlg*>().size(), 1);
}

TEST(TextToolInstall, LineCommandsMarkTheDocumentModifiedEvenWithoutSelection) {
    for (const char* name : {"ToolsJoinLines", "ToolsReformatLines", "ToolsRemoveBlankLines"}) {
        FakeWindow fake;
        // With nothing selected the text stays as it was, yet the command still counts one
        // modification and one focus request.
        fake.setText(S(u"a\nb"), 0, 0);
        fake.run(name);
        EXPECT_EQ(fake.editor->toPlainText(), S(u"a\nb")) << name;
        EXPECT_EQ(fake.modifiedMarks, 1) << name;
        EXPECT_EQ(fake.focusRequests, 1) << name;
    }
    FakeWindow fake;
    fake.setText(S(u"a\nb"), 0, 3);
    fake.run("ToolsJoinLines");
    // Joining turns each line end into a space, the last line's included, hence the trailing
    // space.
    EXPECT_EQ(fake.editor->toPlainText(), S(u"a b "));
    EXPECT_EQ(fake.modifiedMarks, 1);
}

TEST(TextToolInstall, CommandsWorkOnTheSelectionAndFocusTheEditor) {
    // The selection starts at start and covers length characters: in "[  x  ]", 1 and 5 pick the
    // blanks and the x but not the brackets, which must survive. Sort ends its last line with a
    // break too, so five selected characters become six.
    const struct {
        const char* name;
        QString text;
        int start, length;
        QString result;
    } cases[] = {
        {"ToolsTrimAll", S(u"[  x  ]"), 1, 5, S(u"[x]")},
        {"ToolsTrimLeft", S(u"[  x  ]"), 1, 5, S(u"[x  ]")},
        {"ToolsTrimRight", S(u"[  x  ]"), 1, 5, S(u"[  x]")},
        {"ToolsReverse", S(u"say abc!"), 4, 3, S(u"say cba!")},
        {"ToolsSort", S(u"c\nb\na"), 0, 5, S(u"a\nb\nc\n")},
        {"ToolsEval", S(u"= 6*7."), 2, 3, S(u"= 42.")},
    };
    for (const auto& c : cases) {
        FakeWindow fake;
        fake.setText(c.text, c.start, c.length);
        fake.run(c.name);
        EXPECT_EQ(fake.editor->toPlainText(), c.result) << c.name;
        EXPECT_EQ(fake.focusRequests, 1) << c.name;
    }
}

TEST(TextToolInstall, EvaluateKeepsASelectionItCannotReadAndSaysWhyInTheStatusBar) {
    FakeWindow fake;
    // The result shows that multiplication binds first: 2+3*4 gives 14, where plain left to right
    // would give 20.
    fake.setText(S(u"Cost: 2+3*4 pounds"), 6, 5);
    fake.run("ToolsEval");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"Cost: 14 pounds"));
    fake.setText(S(u"Cost: two pounds"), 6, 3);
    fake.run("ToolsEval");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"Cost: two pounds"));
    EXPECT_EQ(fake.editor->textCursor().selectedText(), S(u"two"));
    const QString message = fake.fake.window.shell().statusBar().bar().currentMessage();
    EXPECT_TRUE(message.contains(QStringLiteral("not a number"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("selection is kept"))) << message.toStdString();
}

TEST(TextToolInstall, TheScramblerIsNamedForWhatItIsAndKeepsItsCommandIds) {
    FakeWindow fake;
    const struct {
        const char* id;
        const char* caption;
    } cases[] = {{"ToolsEncrypt", "Scramble"}, {"ToolsDecrypt", "Unscramble"}};
    for (const auto& c : cases) {
        QAction* action = fake.fake.commands().action(QString::fromLatin1(c.id));
        // Stops the test here on a missing action, since the lines below dereference the pointer.
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->text().toStdString(), c.caption);
        EXPECT_TRUE(action->statusTip().contains(QStringLiteral("not encryption")))
            << action->statusTip().toStdString();
        // Ignoring case, "crypt" catches both Encrypt and Decrypt in a caption, while the command
        // ids still contain those words.
        EXPECT_FALSE(action->text().contains(QStringLiteral("crypt"), Qt::CaseInsensitive));
    }
}

TEST(TextToolInstall, EncryptUsesTheKeySettingAndDecryptRestores) {
    auto settings = AppSettings::general();
    // A key of 3 moves each character up by three codes: a becomes d, and x, y, z run past the
    // letters to {, | and } without wrapping round. The line break is left alone, so the text
    // keeps its two lines.
    settings->setValue(QLatin1String(TextCommands::kScrambleKeySetting), 3);
    settings->sync();
    FakeWindow fake;
    fake.setText(S(u"abc\nxyz"), 0, 7);
    fake.run("ToolsEncrypt");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"def\n{|}"));
    fake.run("ToolsDecrypt");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"abc\nxyz"));

    // The window is the same one that just scrambled with 3, so the switch to the default shows
    // that the key is looked up at each run and not fixed at install. Removing it also leaves no
    // key of 3 behind in the settings.
    settings->remove(QLatin1String(TextCommands::kScrambleKeySetting));
    settings->sync();
    fake.run("ToolsEncrypt");
    EXPECT_EQ(fake.editor->toPlainText(),
              TextCommands::ScrambleText(S(u"abc\nxyz"), TextCommands::kDefaultScrambleKey));
}

TEST(TextToolInstall, ChangeCaseCancelledStillFocusesTheEditor) {
    FakeWindow fake;
    fake.setText(S(u"hello world"), 0, 11);
    // Has to be queued before run(), which does not return while the modal dialog is open; the
    // timer fires inside the dialog's own event loop and presses the button there.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TChangeCaseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    fake.run("editChangeCase");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"hello world"));
    EXPECT_EQ(fake.focusRequests, 1);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TChangeCaseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectItem(2);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    fake.run("editChangeCase");
    EXPECT_EQ(fake.editor->toPlainText(), S(u"HELLO WORLD"));
    // The count carries on from the cancelled run: one request for Cancel, one more for OK.
    EXPECT_EQ(fake.focusRequests, 2);
}

TEST(TextToolInstall, NoEditorMeansNothingHappens) {
    FakeWindow fake;
    // Writes through the reference into the fake context. setText() below still works, as it uses
    // the editor pointer directly.
    fake.editorPresent = false;
    fake.setText(S(u" x "), 0, 3);
    for (const QString& name : fake.connected()) {
        // Change Case is left out of this loop, so the expectations below cover the other commands
        // only.
        if (name != u"editChangeCase")
            fake.run(name.toLatin1().constData());
    }
    EXPECT_EQ(fake.editor->toPlainText(), S(u" x "));
    EXPECT_EQ(fake.modifiedMarks, 0);
    EXPECT_EQ(fake.focusRequests, 0);
}
