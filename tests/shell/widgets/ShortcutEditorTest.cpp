// The shortcut editor: every command with its key, changed keys, conflicts, reset, and the keys
// kept in the settings and given to the commands at once.

#include "ShellTestWindow.h"

#include "shell/KeySettings.h"
#include "shell/widgets/PreferencesDialog.h"
#include "shell/widgets/ShortcutEditor.h"

#include "KeyboardReach.h"
#include "TestEnvironment.h"

#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Reads the key from the live action, so it shows what the window really reacts to and not what
// the editor or the settings hold. Portable text keeps the comparison the same on each platform
// and under a translated program.
QString keyOf(ShellTestWindow& w, const char* name) {
    return w.action(name)->shortcut().toString(QKeySequence::PortableText);
}

// Parses the same portable form that keyOf writes. A comma separates chords, so "Ctrl+Alt+W,
// Ctrl+K" becomes one sequence of two chords.
QKeySequence key(const char* text) {
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

} // namespace

TEST(ShortcutEditor, ListsEveryCommandWithItsKey) {
    ShellTestWindow w;
    ShortcutEditor editor(w.table(), KeySet::Classic, w.window.get());
    // The list is measured against the command table itself, so a command added to the table
    // without a row in the editor fails here and no number has to be kept up to date.
    EXPECT_EQ(editor.keyList()->topLevelItemCount(), int(CommandTable::rows().size()));
    for (int i = 0; i < editor.keyList()->topLevelItemCount(); ++i)
        EXPECT_FALSE(editor.keyList()->topLevelItem(i)->text(0).isEmpty()) << "row " << i;
    EXPECT_EQ(editor.keys().value(QStringLiteral("FileSaveAs")), key("F11"));
    EXPECT_TRUE(editor.changedKeys().isEmpty());
    EXPECT_TRUE(editor.conflictingCommands().isEmpty());
    // OK does not wait for a change: with no shared key it is enabled from the start.
    EXPECT_TRUE(editor.okButton()->isEnabled());
    // Opened for the other set, it shows that set's keys.
    ShortcutEditor desktop(w.table(), KeySet::Desktop, w.window.get());
    // Both editors are built on the same table of the same window, so the key set passed in
    // decides what is shown: F11 for one, Ctrl+Shift+S for the other. The difference between the
    // sets does not count as a change.
    EXPECT_EQ(desktop.keys().value(QStringLiteral("FileSaveAs")), key("Ctrl+Shift+S"));
    EXPECT_TRUE(desktop.changedKeys().isEmpty());
}

TEST(ShortcutEditor, AChangedKeyIsKeptAndWorksAtOnce) {
    ShellTestWindow w;
    int wraps = 0;
    w.countRuns("ToolsWordWrap", wraps);
    ShortcutEditor editor(w.table(), KeySet::Classic, w.window.get());
    ASSERT_TRUE(editor.selectCommand(QStringLiteral("ToolsWordWrap")));
    // The person presses the key in the key box; a second chord is not kept.
    editor.keyEdit()->setKeySequence(key("Ctrl+Alt+W, Ctrl+K"));
    // The box was given two chords; the editor keeps the first and drops Ctrl+K.
    EXPECT_EQ(editor.keys().value(QStringLiteral("ToolsWordWrap")), key("Ctrl+Alt+W"));
    ASSERT_TRUE(editor.selectCommand(QStringLiteral("FilePrintSetup")));
    editor.setSelectedKey({}); // No Key
    // The two changes are the new key of ToolsWordWrap and the removed key of FilePrintSetup:
    // having no key is a change of its own.
    EXPECT_EQ(editor.changedKeys().size(), 2);
    // Up to here the changes live in the editor. Applying has to carry them both to the window's
    // actions and to the settings, and the checks below look at each side.
    editor.apply();

    EXPECT_EQ(keyOf(w, "ToolsWordWrap"), QStringLiteral("Ctrl+Alt+W"));
    EXPECT_TRUE(w.action("FilePrintSetup")->shortcut().isEmpty());
    // The key is pressed in the page, where a person would press it, so this also shows that the
    // text editor does not swallow it.
    QTest::keyClick(w.editor, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(wraps, 1);
    const auto stored = KeySettings::customKeys();
    EXPECT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.value(QStringLiteral("ToolsWordWrap")), key("Ctrl+Alt+W"));
    // Asks with contains() because value() returns an empty key for a missing entry too; the two
    // could not be told apart, and a removed key has to be stored as an entry.
    EXPECT_TRUE(stored.contains(QStringLiteral("FilePrintSetup")));

    // Opened again, it shows the changed keys, and a new window starts with them.
    ShortcutEditor again(w.table(), KeySet::Classic, w.window.get());
    EXPECT_EQ(again.keys().value(QStringLiteral("ToolsWordWrap")), key("Ctrl+Alt+W"));
    ShellTestWindow next;
    EXPECT_EQ(keyOf(next, "ToolsWordWrap"), QStringLiteral("Ctrl+Alt+W"));
}

TEST(ShortcutEditor, ASharedKeyIsShownOnBothAndHoldsBackOk) {
    ShellTestWindow w;
    ShortcutEditor editor(w.table(), KeySet::Classic, w.window.get());
    // TreeAddNode has Ctrl+J in this set, and F11 belongs to FileSaveAs, so the key set next is
    // shared by exactly these two.
    ASSERT_TRUE(editor.selectCommand(QStringLiteral("TreeAddNode")));
    editor.setSelectedKey(key("F11")); // Save As's key
    EXPECT_EQ(editor.conflictingCommands(),
              (QStringList{QStringLiteral("FileSaveAs"), QStringLiteral("TreeAddNode")}));
    EXPECT_FALSE(editor.okButton()->isEnabled());
    const QString note = editor.findChild<QLabel*>(QStringLiteral("lblConflict"))->text();
    // The note names the other command by its caption, "Save As", and not by its name in the
    // table, "FileSaveAs".
    EXPECT_TRUE(note.contains(QStringLiteral("Save As"))) << note.toStdString();
    editor.apply(); // refused while the key is shared
    EXPECT_EQ(keyOf(w, "TreeAddNode"), QStringLiteral("Ctrl+J"));
    // A refused apply changes neither side: the action still has Ctrl+J and nothing was written to
    // the settings.
    EXPECT_TRUE(KeySettings::customKeys().isEmpty());

    // Works on TreeAddNode, which is still the selected command. Giving it back Ctrl+J frees F11,
    // which ends the conflict for both commands and enables OK again.
    editor.resetSelected();
    EXPECT_TRUE(editor.conflictingCommands().isEmpty());
    EXPECT_TRUE(editor.okButton()->isEnabled());
    EXPECT_EQ(editor.keys().value(QStringLiteral("TreeAddNode")), key("Ctrl+J"));
}

TEST(ShortcutEditor, ResetAllGivesBackTheKeysOfTheSet) {
    // Stored before the window is built, because a window takes the custom keys when it starts.
    // The empty sequence stands for a command whose key was taken away.
    KeySettings::setCustomKeys({{QStringLiteral("TreeAddNode"), key("Ctrl+Alt+N")},
                                {QStringLiteral("FileSave"), QKeySequence()}});
    ShellTestWindow w;
    ASSERT_EQ(keyOf(w, "TreeAddNode"), QStringLiteral("Ctrl+Alt+N"));
    ShortcutEditor editor(w.table(), KeySet::Desktop, w.window.get());
    EXPECT_EQ(editor.changedKeys().size(), 2);
    // The reset empties the list of changes in the editor; apply() then has to clear the stored
    // keys, store the chosen set and update the actions.
    editor.findChild<QPushButton*>(QStringLiteral("btnResetAll"))->click();
    EXPECT_TRUE(editor.changedKeys().isEmpty());
    editor.apply();
    EXPECT_TRUE(KeySettings::customKeys().isEmpty());
    EXPECT_EQ(KeySettings::keySet(), KeySet::Desktop);
    EXPECT_EQ(keyOf(w, "TreeAddNode"), QStringLiteral("Ctrl+J"));
    EXPECT_EQ(keyOf(w, "FileSave"), QStringLiteral("Ctrl+S"));
    // FileExit was not among the changed commands, so its key shows that the whole set was applied
    // and not just the two commands that were reset.
    EXPECT_EQ(keyOf(w, "FileExit"), QStringLiteral("Ctrl+Q"));
}

// Both dialogs are worked by keyboard, in English, German and French: each control has its
// letter, none serves two, and a screen reader has a name for each.
TEST(ShortcutEditor, ItAndThePreferencesAreReachedByKeyboard) {
    ShellTestWindow w;
    for (const char* language : {"", "de", "fr"}) {
        if (*language != '\0') {
            auto* translator = new QTranslator(QCoreApplication::instance());
            ASSERT_TRUE(translator->load(TestEnvironment::buildBinDir() +
                                         QStringLiteral("/translations/varnel_") +
                                         QLatin1String(language) + QStringLiteral(".qm")))
                << language;
            // A translator stays installed for the passes that follow. Qt asks the newest one
            // first, so in the last pass the French texts win over the German ones.
            QCoreApplication::installTranslator(translator);
            QApplication::processEvents(); // the language change reaches the open windows
        }
        // Both dialogs are built anew in each pass, after the translator is installed, so that
        // their texts and letters are those of the language under test.
        PreferencesDialog preferences(*w.window, w.table(), w.window.get());
        ShortcutEditor editor(w.table(), KeySet::Classic, w.window.get());
        for (QWidget* dialog :
             {static_cast<QWidget*>(&preferences), static_cast<QWidget*>(&editor)}) {
            SCOPED_TRACE(dialog->windowTitle().toStdString() + " " + language);
            dialog->show();
            QApplication::processEvents();
            const KeyboardReach::Walk walk = KeyboardReach::walk(dialog);
            // Without this lower bound a walk that found no control at all would report no
            // problems and pass.
            EXPECT_GE(walk.users.size(), 7) << "the walk found the controls";
            EXPECT_TRUE(walk.problems().isEmpty()) << walk.problems().join(u'\n').toStdString();
            const QStringList unnamed = KeyboardReach::unnamedControls(dialog);
            EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
            dialog->hide();
        }
    }
}
