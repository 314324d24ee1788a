// The two key sets (the program's own and the desktop's standard keys), keys changed by the
// person, their conflicts, and the keys kept in the settings and applied at start.

#include "ShellTestWindow.h"

#include "shell/KeySettings.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/HelpInstall.h"
#include "shell/widgets/PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The portable form reads the same in whatever language the program runs, so it can be compared
// with plain literals. A command without a key gives an empty string, which is how the rows with
// "" match.
QString keyOf(ShellTestWindow& w, const char* name) {
    return w.action(name)->shortcut().toString(QKeySequence::PortableText);
}

} // namespace

TEST(KeySet, ClassicAndDesktopKeysOfTheCommands) {
    const struct {
        const char* name;
        const char* classic;
        const char* desktop;
    } cases[] = {
        {"FileSaveAs", "F11", "Ctrl+Shift+S"},
        {"FileExit", "Alt+F4", "Ctrl+Q"},
        {"EditUndo1", "Alt+Backspace", "Ctrl+Z"},
        {"EditRedo", "Ctrl+Shift+Z", "Ctrl+Shift+Z"},
        {"ToolsWordWrap", "Ctrl+W", ""},
        {"FilePrintSetup", "Ctrl+Y", ""},
        {"SearchFind", "Ctrl+F", "Ctrl+F"},
        {"SearchReplace", "Ctrl+H", "Ctrl+H"},
        {"FormatStyleManager", "Ctrl+F11", "Ctrl+F11"},
        // Lingua: a key the display server leaves to the program (Ctrl+Alt+F7 switches the
        // virtual terminal), the same in both sets.
        {"ToolsLingua", "Ctrl+Shift+F7", "Ctrl+Shift+F7"},
        // Full screen: the desktop's key; F11 is Save As among the program's own keys.
        {"ViewFullScreen", "Ctrl+Shift+F11", "F11"},
        {"ViewFocusMode", "Ctrl+Shift+F12", "Ctrl+Shift+F12"},
        {"ViewZoomIn", "Ctrl++", "Ctrl++"},
        {"ViewZoomOut", "Ctrl+-", "Ctrl+-"},
        {"ViewZoomReset", "Ctrl+0", "Ctrl+0"},
    };
    ShellTestWindow w;
    w.table().applyShortcuts(KeySet::Classic);
    for (const auto& c : cases)
        EXPECT_EQ(keyOf(w, c.name), QString::fromLatin1(c.classic)) << c.name;
    // The second set goes onto the same window with nothing reset in between, so applying a set
    // must also take keys away: ToolsWordWrap has Ctrl+W after the first pass and has to be empty
    // after this one.
    w.table().applyShortcuts(KeySet::Desktop);
    for (const auto& c : cases)
        EXPECT_EQ(keyOf(w, c.name), QString::fromLatin1(c.desktop)) << c.name;
}

TEST(KeySet, NeitherSetGivesAKeyToTwoCommandsNorUsesTheTerminalSwitch) {
    ShellTestWindow w;
    for (KeySet set : {KeySet::Classic, KeySet::Desktop}) {
        w.table().applyShortcuts(set);
        const QHash<QString, QKeySequence> keys = w.table().shortcuts();
        // Guards the checks below: an empty map has no conflicts and gives the loop nothing to
        // look at, so without this line the test could pass having compared nothing.
        EXPECT_GT(keys.size(), 40);
        EXPECT_TRUE(CommandTable::conflicts(keys).isEmpty())
            << CommandTable::conflicts(keys).keys().value(0).toString().toStdString();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QKeyCombination key = it.value()[0];
            // testFlags is true when both modifiers are held, not just one. Ctrl+Shift+F7
            // therefore gives false here and passes, while Ctrl+Alt+F7 gives true and fails once
            // the function key is seen too.
            const bool ctrlAlt =
                key.keyboardModifiers().testFlags(Qt::ControlModifier | Qt::AltModifier);
            // Qt numbers the function keys in one unbroken run, so two comparisons cover F1 to
            // F12.
            const bool fKey = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12;
            if (it.key() != u"ToolsNameLookup") { // its own key, as the command always had
                EXPECT_FALSE(ctrlAlt && fKey) << it.key().toStdString();
            }
        }
    }
}

TEST(KeySet, ChangedKeysWinAndTheirConflictsAreFound) {
    ShellTestWindow w;
    int wraps = 0;
    w.countRuns("ToolsWordWrap", wraps);
    // The second argument lies over the chosen set. A filled sequence replaces the set's key, and
    // an empty one takes the key away: FileSaveAs ends with none instead of falling back to
    // Ctrl+Shift+S.
    w.table().applyShortcuts(KeySet::Desktop, {{QStringLiteral("ToolsWordWrap"),
                                                QKeySequence(QStringLiteral("Ctrl+Alt+W"))},
                                               {QStringLiteral("FileSaveAs"), QKeySequence()}});
    EXPECT_EQ(keyOf(w, "ToolsWordWrap"), QStringLiteral("Ctrl+Alt+W"));
    EXPECT_TRUE(w.action("FileSaveAs")->shortcut().isEmpty());
    // A key press sent to the editor goes through Qt's shortcut handling, so this shows that the
    // changed key works and not merely that the action reports it.
    QTest::keyClick(w.editor, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(wraps, 1) << "the changed key runs its command";

    QHash<QString, QKeySequence> keys = w.table().shortcuts();
    // Ctrl+Q is FileExit's key in the desktop set applied above. It is added to the local copy of
    // the map, so the window's own keys stay as they are while the copy holds one shared key.
    keys.insert(QStringLiteral("TreeAddNode"), QKeySequence(QStringLiteral("Ctrl+Q")));
    const auto shared = CommandTable::conflicts(keys);
    ASSERT_EQ(shared.size(), 1);
    // The lists are compared with their order, so conflicts() has to name the commands in a fixed
    // order although the hash it reads has none.
    EXPECT_EQ(shared.value(QKeySequence(QStringLiteral("Ctrl+Q"))),
              (QStringList{QStringLiteral("FileExit"), QStringLiteral("TreeAddNode")}));
}

TEST(KeySet, KeptInTheSettingsAndAppliedAtStart) {
    EXPECT_EQ(KeySettings::keySet(), KeySet::Classic) << "the program's own keys by default";
    EXPECT_TRUE(KeySettings::customKeys().isEmpty());
    KeySettings::setKeySet(KeySet::Desktop);
    // The new map holds two kinds of change: another key for TreeAddNode, and an empty sequence
    // for FileSave, which means "no key" and must survive being stored.
    KeySettings::setCustomKeys(
        {{QStringLiteral("TreeAddNode"), QKeySequence(QStringLiteral("Ctrl+Alt+N"))},
         {QStringLiteral("FileSave"), QKeySequence()}});
    EXPECT_EQ(KeySettings::keySet(), KeySet::Desktop);
    const auto stored = KeySettings::customKeys();
    EXPECT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.value(QStringLiteral("TreeAddNode")),
              QKeySequence(QStringLiteral("Ctrl+Alt+N")));
    // value() would give an empty sequence for a missing name as well, so contains() is needed to
    // tell a command whose key was removed from one that was not changed.
    EXPECT_TRUE(stored.contains(QStringLiteral("FileSave")));

    // Made after the settings are written, because the window takes its keys from them while it
    // starts; no applyShortcuts call follows here.
    ShellTestWindow w;
    EXPECT_EQ(keyOf(w, "FileExit"), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(keyOf(w, "TreeAddNode"), QStringLiteral("Ctrl+Alt+N"));
    EXPECT_TRUE(w.action("FileSave")->shortcut().isEmpty());

    KeySettings::setCustomKeys({});
    EXPECT_TRUE(KeySettings::customKeys().isEmpty()) << "reset forgets every changed key";
}

TEST(HelpOnline, TheOnlineItemsOpenTheirPages) {
    QList<QUrl> opened;
    // The opener belongs to HelpInstall and not to one window. It writes into the local list by
    // reference, so it may stay in place just as long as that list exists.
    HelpInstall::setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    ShellTestWindow w;
    QMenu* online = w.window->findChild<QMenu*>(QStringLiteral("mnuOnline"));
    ASSERT_NE(online, nullptr);
    QStringList texts;
    for (QAction* item : online->actions())
        texts.append(item->text());
    EXPECT_EQ(texts, (QStringList{"&Orvalle Design", "&Word Web"}));
    for (QAction* item : online->actions()) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    // The whole lists are compared, so each item has to open one page, and in the order in which
    // the menu shows the items.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QString::fromLatin1(HelpInstall::kMakerUrl)),
                                   QUrl(QString::fromLatin1(HelpInstall::kThesaurusUrl))}));
    // Replaces the opener that refers to the local list before that list goes out of scope; this
    // one captures nothing.
    HelpInstall::setUrlOpener([](const QUrl&) { return false; });
}

TEST(Preferences, TheDialogAppliesAndKeepsTheChoices) {
    ShellTestWindow w;
    QAction* command = w.action("OptionsPreferences");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    EXPECT_EQ(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    // Read instead of assumed: the test later asks for the opposite, so it sees a real change
    // whichever state the window starts in.
    const bool wrapped = w.action("ToolsWordWrap")->isChecked();

    // Declared after the window that is its parent, so it is destroyed first and the parent does
    // not try to delete an object on the stack.
    PreferencesDialog dialog(*w.window, w.table(), w.window.get());
    EXPECT_EQ(dialog.keySetBox()->currentData().toInt(), int(KeySet::Classic));
    EXPECT_TRUE(dialog.reopenBox()->isChecked());
    EXPECT_EQ(dialog.wordWrapBox()->isChecked(), wrapped);
    // The box is searched by the key set stored with the entry, so the order and the wording of
    // the entries may change.
    dialog.keySetBox()->setCurrentIndex(dialog.keySetBox()->findData(int(KeySet::Desktop)));
    dialog.reopenBox()->setChecked(false);
    dialog.wordWrapBox()->setChecked(!wrapped);
    dialog.apply();

    EXPECT_EQ(KeySettings::keySet(), KeySet::Desktop);
    EXPECT_EQ(keyOf(w, "FileExit"), QStringLiteral("Ctrl+Q")) << "the keys change at once";
    EXPECT_FALSE(w.window->settings().reopenLastDocument);
    EXPECT_EQ(w.action("ToolsWordWrap")->isChecked(), !wrapped);
    // Checks the editor as well as the command's check mark, since the mark alone could change
    // without the text being wrapped differently.
    EXPECT_EQ(w.editor->lineWrapMode() != QTextEdit::NoWrap, !wrapped);
}
