// The command table: one action per command with its caption, shortcut and hint; menus, tool bars
// and the editor's context menu pointing at them; shortcuts that work whatever has the focus;
// disabled commands that do nothing.

#include "FakeWindowContext.h"
#include "ShellTestWindow.h"

#include "shell/MainWindowSettings.h"
#include "shell/widgets/ToolBars.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Separators become "|", so one list comparison covers captions, order and grouping. Captions keep
// their & marks, which puts the access keys under test as well.
QStringList itemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts.append(item->isSeparator() ? QStringLiteral("|") : item->text());
    return texts;
}

// Names the items by what identifies them: a plain button by its action, as in "FormatBold", but
// an embedded control such as "cboFonts" by the widget itself. The cast to QToolButton tells them
// apart, and an action without a widget falls back to its own name.
QStringList toolBarItems(const QToolBar& toolBar) {
    QStringList names;
    for (QAction* item : toolBar.actions()) {
        if (item->isSeparator())
            names.append(QStringLiteral("|"));
        else if (QWidget* widget = toolBar.widgetForAction(item);
                 widget != nullptr && qobject_cast<QToolButton*>(widget) == nullptr)
            names.append(widget->objectName());
        else
            names.append(item->objectName());
    }
    return names;
}

// Searches by object name, since titles carry & marks, and gives null when there is no such menu.
// The loop in MenusListTheirItemsInOrder asserts that mnuFile exists before the check of Recent
// uses it without asking again.
QMenu* topMenu(QMainWindow& window, const QString& name) {
    return window.menuBar()->findChild<QMenu*>(name);
}

} // namespace

TEST(CommandTable, EveryRowBecomesANamedActionWithCaptionShortcutAndHint) {
    ShellTestWindow w;
    // A new row has to raise the count asserted below, which adds up as 84 + 7 + 1 + 1 + 5 + 2 + 2
    // + 1 + 1 + 16 = 120.
    const auto rows = CommandTable::rows();
    // 84, the seven story template items, the live spelling option, compiling a manuscript and
    // the five manuscript commands (search in document, snapshots, names, writing progress),
    // Move Left and Move Right, Split Node Here and Merge With Next, the outline, Preferences,
    // and the View menu's sixteen (seven tool bars, tree, words column, status bar, corkboard,
    // three zooms, full screen, focus mode)
    ASSERT_EQ(rows.size(), 120u);
    QSet<QString> names;
    for (const CommandRow& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(name.toStdString());
        // findChild stops at the first match, so two rows sharing a name would both be checked
        // against the same action and the second would go unnoticed.
        EXPECT_FALSE(names.contains(name)) << "duplicate command";
        names.insert(name);
        QAction* action = w.window->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr);
        // The window and the table must give the very same object: enabling or checking it once
        // then shows wherever it is used.
        EXPECT_EQ(action, w.table().action(name));
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->property("category").toString(), QString::fromLatin1(row.category));
        // Rows spell their keys in Qt's portable form, which does not depend on the language of
        // the desktop. An empty string parses to an empty sequence and so matches an action
        // without a shortcut.
        EXPECT_EQ(action->shortcut(),
                  QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        // A row without a hint is passed over because QAction makes up a tool tip from the caption
        // when none is set, so comparing with an empty text would fail.
        if (*row.hint != '\0') {
            EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.hint));
            EXPECT_EQ(action->statusTip(), QString::fromUtf8(row.hint));
        }
        // The window context lets a key work with the focus in the tree as well as in the editor,
        // which ShortcutsRunCommandsWhateverControlHasTheFocus depends on.
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
        EXPECT_FALSE(action->icon().isNull()) << "every command shows a picture";
    }
}

TEST(CommandTable, KeysThatDifferFromCommonHabitAreBoundAsListed) {
    ShellTestWindow w;
    // The test above compares actions with their own rows, so a wrong key in a row would pass
    // there. These key codes are written out independently and catch it.
    const struct {
        const char* command;
        QKeySequence keys;
    } cases[] = {
        {"FileSaveAs", QKeySequence(Qt::Key_F11)},
        {"FileExit", QKeySequence(Qt::ALT | Qt::Key_F4)},
        {"FilePrintSetup", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"EditUndo1", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {"EditRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"ToolsNameLookup", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F7)},
        {"FilePrintPreview", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.action(c.command)->shortcut(), c.keys) << c.command;
}

TEST(CommandTable, CommandsWithoutHandlerStayDisabledUntilConnected) {
    // A window with its shell but none of the parts that connect the other commands.
    FakeWindowContext fake;
    CommandTable& table = fake.commands();
    QAction* command = table.action(QStringLiteral("ExportNode2"));
    ASSERT_NE(command, nullptr);
    ASSERT_FALSE(table.hasHandler(QStringLiteral("ExportNode2")));
    EXPECT_FALSE(command->isEnabled());
    EXPECT_TRUE(command->property("varnelPending").toBool());
    EXPECT_TRUE(table.pendingCommands().contains(QStringLiteral("ExportNode2")));
    // The refresh cannot enable it either.
    fake.window.session().setDocumentPath(QStringLiteral("/tmp/story.bnl"));
    fake.window.shell().updateCommandStates();
    EXPECT_FALSE(command->isEnabled());

    int runs = 0;
    table.setHandler(QStringLiteral("ExportNode2"), [&runs] { ++runs; });
    // The enabled state is looked at after a refresh, because that is where it is worked out: the
    // same call that left the command disabled above must now enable it.
    fake.window.shell().updateCommandStates();
    EXPECT_TRUE(command->isEnabled());
    EXPECT_FALSE(command->property("varnelPending").toBool());
    EXPECT_FALSE(table.pendingCommands().contains(QStringLiteral("ExportNode2")));
    // trigger does nothing on a disabled action, so the count also confirms that the command
    // really is enabled.
    command->trigger();
    EXPECT_EQ(runs, 1);
}

TEST(CommandTable, ShortcutsRunCommandsWhateverControlHasTheFocus) {
    ShellTestWindow w;
    int setupRuns = 0, findRuns = 0, addRuns = 0;
    w.countRuns("FilePrintSetup", setupRuns);
    w.countRuns("SearchFind", findRuns);
    w.countRuns("TreeAddNode", addRuns);
    w.setText(QStringLiteral("one"));
    // Typed rather than set, so that the editor has an undo step for Alt+Backspace to take back at
    // the end.
    QTest::keyClicks(w.editor, QStringLiteral("two"));
    ASSERT_TRUE(w.editor->document()->isUndoAvailable());
    const QString before = w.editor->toPlainText();

    // Each key is pressed once per focused control, hence the count of 2 for each command below.
    for (QWidget* focus : {static_cast<QWidget*>(w.editor), static_cast<QWidget*>(w.tree)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_J, Qt::ControlModifier);
    }
    EXPECT_EQ(setupRuns, 2);
    EXPECT_EQ(findRuns, 2);
    EXPECT_EQ(addRuns, 2);
    // Ctrl+Y is Print Setup, never a redo key of the text edit.
    EXPECT_EQ(w.editor->toPlainText(), before);

    // Alt+Backspace undoes, with the tree pane focused too.
    w.tree->setFocus();
    QTest::keyClick(w.tree, Qt::Key_Backspace, Qt::AltModifier);
    // Only a change is checked, not the resulting text, since how much typing one undo step covers
    // is the editor's affair.
    EXPECT_NE(w.editor->toPlainText(), before);
}

TEST(CommandTable, ADisabledCommandDoesNothingFromShortcutMenuOrButton) {
    ShellTestWindow w;
    int runs = 0;
    // Both commands add to the same counter, so a single check for 0 at the end covers the key,
    // the button, the action and the call by name.
    w.countRuns("FilePrintSetup", runs);
    w.countRuns("FileNew", runs);
    w.action("FilePrintSetup")->setEnabled(false);
    w.action("FileNew")->setEnabled(false);
    w.setText(QStringLiteral("abc"));
    QTest::keyClicks(w.editor, QStringLiteral("x"));
    // Undoing the typed "x" leaves something to redo. An editor that received Ctrl+Y and took it
    // as redo would bring the "x" back and change the text.
    w.editor->undo();
    ASSERT_TRUE(w.editor->document()->isRedoAvailable());
    const QString text = w.editor->toPlainText();

    QTest::keyClick(w.editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.editor->toPlainText(), text) << "the key must not reach the editor either";
    QToolBar* tbFile = w.shell->toolBars().toolBar(QStringLiteral("tbFile"));
    auto* button = qobject_cast<QToolButton*>(tbFile->widgetForAction(w.action("FileNew")));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    w.action("FileNew")->trigger();
    w.table().run(QStringLiteral("FileNew"));
    EXPECT_EQ(runs, 0);
}

TEST(CommandTable, TheRefreshRunsBeforeEveryCommand) {
    ShellTestWindow w;
    bool enabledWhenRun = false;
    // Save is only looked at here, never run, so an empty handler will do; it needs one because a
    // command without a handler stays disabled.
    w.table().setHandler(QStringLiteral("FileSave"), [] {});
    w.table().setHandler(QStringLiteral("TreeAddNode"),
                         [&] { enabledWhenRun = w.action("FileSave")->isEnabled(); });
    w.shell->updateCommandStates();
    ASSERT_FALSE(w.action("FileSave")->isEnabled());
    {
        // Changed behind the window's back: no signal tells it.
        const QSignalBlocker quiet(w.session);
        w.session.setModified(true);
    }
    // The session's signals were blocked during the change, so Save is still disabled at this
    // point. The handler reads the state while it runs, which means that only a refresh made
    // before the handler can turn the flag true; one made afterwards would be too late.
    w.action("TreeAddNode")->trigger();
    EXPECT_TRUE(enabledWhenRun);
}

TEST(MainMenu, MenusListTheirItemsInOrder) {
    ShellTestWindow w;
    const struct {
        const char* menu;
        QStringList items;
    } cases[] = {
        {"mnuFile",
         {"&New", "&Open", "&Save", "Save &As", "|", "&Import", "E&xport", "Co&mpile Manuscript...",
          "|", "Properties", "|", "Recen&t", "|", "&Print", "Print Set&up", "P&rint Preview", "|",
          "&Exit"}},
        {"mnuEdit",
         {"&Undo", "&Redo", "|", "Cu&t", "&Copy", "&Paste", "Paste &Special", "|", "Select &All",
          "&Delete", "|", "C&hange Case", "Count &Words", "Count Characters", "|", "&Properties"}},
        {"mnuSearch", {"&Find", "Find &Next", "|", "&Replace", "|", "Search in &Document..."}},
        {"mnuTree",
         {"&Add Node", "&Delete Node", "Rename", "|", "&Sort Node", "Change Icon", "Find Node", "|",
          "Move &Left", "Move &Right", "|", "S&plit Node Here", "&Merge With Next", "|",
          "Take S&napshot...", "Snapsh&ots...", "|", "Print Tree Layout", "&Copy Link"}},
        {"mnuView",
         {"&Tool Bars", "Tr&ee", "&Words Column", "Status &Bar", "|", "&Outline", "&Corkboard", "|",
          "Zoom &In", "Zoom O&ut", "Reset &Zoom", "|", "&Full Screen", "Focus &Mode"}},
        {"mnuStories",
         {"&Add Story", "|", "Add &Scene", "Add &Plotline", "|", "Add &Character Sketch",
          "Add Character &Biography", "|", "World Builder - &Fantasy", "World Builder - Sc&i Fi",
          "|", "&Add Review"}},
        {"mnuInsert",
         {"Object", "Ico&n", "&Picture", "From Text &File", "Insert &Link", "|",
          "Object P&roperties"}},
        {"mnuFormat",
         {"&Bold", "&Italic", "&Underline", "|", "Pro&tected", "&Disabled", "Hidden", "|",
          "&Paragraph", "|", "&Font", "|", "Format Paragraph", "Format &Text", "|",
          "&Style Manager"}},
        {"mnuTools",
         {"Calculator", "|", "&Spell Check Document", "&Spell Check Selection", "Lingua",
          "&Name Lookup", "Check &Names...", "&Writing Progress...", "|", "Join Lines",
          "&Reformat Lines", "Remove &Blank Lines", "|", "&Trim", "Scr&amble", "|", "Evaluate",
          "Reverse", "&Sort"}},
        {"mnuOptions",
         {"&Word Wrap", "Word S&election", "&Live Spelling Marks", "|", "&Preferences..."}},
        {"mnuHelp", {"&Contents", "|", "&Online", "|", "&About"}},
    };
    // Gathers the titles in the order of the cases. Comparing them with the whole menu bar also
    // catches a top menu that is missing, added or moved, which the loop alone would not.
    QStringList order;
    for (const auto& c : cases) {
        QMenu* menu = topMenu(*w.window, QString::fromLatin1(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(itemTexts(*menu), c.items) << c.menu;
        order.append(menu->title());
    }
    QStringList bar;
    for (QAction* item : w.window->menuBar()->actions())
        bar.append(item->text());
    EXPECT_EQ(bar, order);

    QMenu* paragraph = w.window->findChild<QMenu*>(QStringLiteral("mnuParagraph"));
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(itemTexts(*paragraph), (QStringList{"Align &Left", "Align &Center", "Align &Right",
                                                  "Align &Full", "|", "&Bullets"}));
    QMenu* recentOwner = topMenu(*w.window, QStringLiteral("mnuFile"));
    // Separators count as actions: New is 0, the first separator 4, Properties 9, the separator
    // after it 10 and Recent 11. An item added above Recent shifts this index.
    QAction* recent = recentOwner->actions().at(11);
    EXPECT_EQ(recent->objectName(), QStringLiteral("mnuRecent"));
    EXPECT_NE(recent->menu(), nullptr) << "Recent opens the list of recent documents";
}

TEST(MainMenu, StoryTemplateItemsHaveNoShortcut) {
    ShellTestWindow w;
    for (const char* name : {"AddScene", "AddPlotline", "AddCharacterSketch",
                             "AddCharacterBiography", "AddWorldFantasy", "AddWorldSciFi"}) {
        QAction* item = w.window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->shortcut().isEmpty()) << name;
    }
}

TEST(MainMenu, EditorContextMenuOffersClipboardAndSearch) {
    ShellTestWindow w;
    QMenu* popEditor = w.window->findChild<QMenu*>(QStringLiteral("popEditor"));
    ASSERT_NE(popEditor, nullptr);
    QStringList names;
    // Object names rather than captions, because they show that the menu holds the command table's
    // entries and not items that merely read the same.
    for (QAction* item : popEditor->actions())
        names.append(item->isSeparator() ? QStringLiteral("|") : item->objectName());
    EXPECT_EQ(names, (QStringList{"EditCut1", "EditCopy1", "EditPaste1", "|", "EditSelectAll1", "|",
                                  "SearchFind", "SearchReplace"}));
    // Under this policy the editor does not put up its built-in menu but emits a signal with the
    // position, which leaves room for popEditor.
    EXPECT_EQ(w.editor->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(ToolBars, ToolBarsHoldTheirButtonsInOrder) {
    ShellTestWindow w;
    const struct {
        const char* toolBar;
        const char* title;
        QStringList items;
    } cases[] = {
        {"tbFile",
         "File Toolbar",
         {"FileNew", "|", "FileOpen", "FileSave", "|", "FilePrint", "FilePrintSetup"}},
        {"tbEdit",
         "Edit Toolbar",
         {"EditCut1", "EditCopy1", "EditPaste1", "|", "EditUndo1", "EditRedo", "|",
          "editChangeCase"}},
        {"tbStyle",
         "Style Toolbar",
         {"cboStyles",        "cboFonts",        "|", "seFontSize",      "FormatBold",
          "FormatItalic",     "FormatUnderline", "|", "FormatAlignLeft", "FormatAlignCenter",
          "FormatAlignRight", "FormatAlignFull", "|", "FormatBullets",   "|",
          "FormatPara",       "FormatText",      "|", "FormatFontColor", "formatBackground"}},
        {"tbVarious",
         "Various Toolbar",
         {"ToolsSpellCheck", "btnWW", "|", "ToolsSearchTool", "ToolsLingua", "ToolsCalc", "|",
          "EditProperties"}},
        {"tbTree",
         "Tree Toolbar",
         {"TreeAddNode", "TreeDeleteNode", "AA_Story_Add", "|", "treeRenameNode", "TreeSortNode",
          "|", "TreeChangeIcon", "|", "TreeCopyLink", "|", "TreeFindNode", "|", "TreePrint"}},
        {"tbTextTools",
         "Text Tools Toolbar",
         {"ToolsEncrypt", "ToolsDecrypt", "ToolsJoinLines", "ToolsNameLookup",
          "ToolsRemoveBlankLines", "ToolsReverse", "ToolsReformatLines", "ToolsSort"}},
    };
    QStringList order;
    for (const auto& c : cases) {
        // Looked up by object name, the same name the settings list, while the title checked below
        // is the one the user sees.
        QToolBar* toolBar = w.window->findChild<QToolBar*>(QString::fromLatin1(c.toolBar));
        ASSERT_NE(toolBar, nullptr) << c.toolBar;
        EXPECT_EQ(toolBar->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(toolBarItems(*toolBar), c.items) << c.toolBar;
        EXPECT_TRUE(toolBar->isMovable());
        EXPECT_TRUE(toolBar->isFloatable());
        order.append(toolBar->objectName());
        // Only items shown as tool buttons need a picture. Separators have none, and the combo
        // boxes and the spin box are skipped by the cast.
        for (QAction* item : toolBar->actions()) {
            if (!item->isSeparator() &&
                qobject_cast<QToolButton*>(toolBar->widgetForAction(item))) {
                EXPECT_FALSE(item->icon().isNull()) << item->objectName().toStdString();
            }
        }
    }
    // The names are in the order of the cases, not of the places on the screen, so this fixes the
    // order of the settings' list. PopToolsTogglesEachToolBarAndHidesMacro pairs that list with
    // menu items by position.
    EXPECT_EQ(order, MainWindowSettings::toolBarNames());
    ASSERT_NE(w.window->findChild<QComboBox*>(QStringLiteral("cboZoom")), nullptr);
    EXPECT_EQ(w.window->findChild<QAction*>(QStringLiteral("btnWW"))->toolTip(),
              QStringLiteral("Use WordWeb (Thesaurus/Dictionary)"));
}

TEST(ToolBars, PopToolsTogglesEachToolBarAndHidesMacro) {
    ShellTestWindow w;
    QMenu* popTools = w.window->findChild<QMenu*>(QStringLiteral("popTools"));
    ASSERT_NE(popTools, nullptr);
    QStringList visibleItems;
    for (QAction* item : popTools->actions()) {
        // The Macro entry is in the menu but hidden and disabled. It has to be left out of the
        // visible texts, yet it still takes up an index, which the loop below allows for.
        if (item->text() == QStringLiteral("&Macro")) {
            EXPECT_FALSE(item->isVisible());
            EXPECT_FALSE(item->isEnabled());
            continue;
        }
        visibleItems.append(item->text());
    }
    EXPECT_EQ(visibleItems,
              (QStringList{"File", "&Edit", "&Style", "&Various", "&Tree", "&Text Tools"}));
    const QStringList names = MainWindowSettings::toolBarNames();
    for (int i = 0; i < names.size(); ++i) {
        QToolBar* toolBar = w.shell->toolBars().toolBar(names[i]);
        // Macro sits at index 5, between Tree and Text Tools. Names 0 to 4 therefore match the
        // items directly, while name 5, tbTextTools, belongs to item 6.
        QAction* item = popTools->actions().at(i < 5 ? i : i + 1);
        ASSERT_FALSE(toolBar->isHidden());
        item->trigger();
        // isHidden tells whether the bar itself was hidden, whatever the state of the window
        // around it; isVisible would also be false in a window not shown. The second trigger
        // brings the bar back.
        EXPECT_TRUE(toolBar->isHidden()) << names[i].toStdString();
        item->trigger();
        EXPECT_FALSE(toolBar->isHidden()) << names[i].toStdString();
    }
}

TEST(CommandTable, EveryShortcutRunsItsCommandFromTheEditorAndTheTree) {
    ShellTestWindow w;
    QHash<QString, int> runs;
    QList<QAction*> withKeys;
    for (QAction* action : w.table().actions()) {
        const QString name = action->objectName();
        // Counting handlers replace the real ones, so pressing the keys opens no dialog and
        // touches no document. The name is captured by value because it ends with the loop's pass,
        // while `runs` outlives the handlers' use in this test.
        w.table().setHandler(name, [&runs, name] { ++runs[name]; });
        if (!action->shortcut().isEmpty())
            withKeys.append(action);
    }
    // Pins how many commands have a key; giving a command a shortcut or taking one away means
    // changing this number.
    ASSERT_EQ(withKeys.size(), 58);
    w.shell->updateCommandStates();
    // From here to the clipboard the window is put in a state where the commands with keys can be
    // enabled: a document with a path and changes, a current tree node, selected text, steps to
    // undo and redo, and something to paste.
    w.session.setDocumentPath(QStringLiteral("/tmp/story.bnl"));
    w.session.setModified(true);
    w.tree->selectionModel()->setCurrentIndex(w.tree->model()->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect);
    w.setText(QStringLiteral("some text"));
    w.session.setModified(true);
    w.select(0, 4);
    // A cursor of its own inserts at the start without replacing the selection, as typing would.
    // The "y" goes in at the other end, so the two edits do not merge into one undo step: undoing
    // takes back the "y" and leaves the "x" to be undone.
    QTextCursor(w.editor->document()).insertText(QStringLiteral("x"));
    QTextCursor end(w.editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("y"));
    w.editor->undo(); // both undo and redo possible
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    for (QWidget* focus : {static_cast<QWidget*>(w.editor), static_cast<QWidget*>(w.tree)}) {
        for (QAction* action : withKeys) {
            // Takes the first combination of the sequence, so the shortcuts tried here have to be
            // single chords.
            const QKeyCombination keys = action->shortcut()[0];
            focus->setFocus();
            w.select(0, 4);
            // Focus, selection and enabled states are set up afresh for each key, so the result
            // does not hang on which command came before.
            w.shell->updateCommandStates();
            const QString name = action->objectName();
            if (name == QStringLiteral("EditRedo"))
                continue; // the page editor's redo needs an undo of its own first
            // A disabled command is reported and passed over without ending the test, so one run
            // names every such command it meets.
            if (!action->isEnabled()) {
                ADD_FAILURE() << name.toStdString() << " is disabled";
                continue;
            }
            // The counters carry over from the editor's round to the tree's, so each press is
            // measured against the count just before it. Exactly one more is expected, which also
            // catches a key that runs its command twice.
            const int before = runs.value(name);
            QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
            EXPECT_EQ(runs.value(name), before + 1)
                << name.toStdString() << " from " << focus->objectName().toStdString();
        }
    }
}

TEST(CommandTable, EveryCommandHasAHandlerInTheWholeWindow) {
    ShellTestWindow w;
    ASSERT_TRUE(w.table().hasHandler(QStringLiteral("FileSave")));
    // Joined into one string so that a failure prints the names of the commands still waiting for
    // a handler.
    EXPECT_EQ(w.table().pendingCommands().join(u' ').toStdString(), std::string());
}

TEST(CommandTable, UnknownCommandNamesAreReportedByEveryOperation) {
    ShellTestWindow w;
    // A message handler is a plain function pointer, so the lambda cannot capture anything and
    // needs a static list to write to. The list outlives the test, hence the clear before use in
    // case the test is repeated in one process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    // Each call with an unknown name must come back without harm and leave one warning naming the
    // operation; the list is compared in the order of the calls.
    w.table().setHandler(QStringLiteral("NoSuchCommand"), [] {});
    w.table().setCommandEnabled(QStringLiteral("NoSuchCommand"), true);
    w.table().setCommandChecked(QStringLiteral("NoSuchCommand"), true);
    // Put back before the comparison, so that messages from then on reach the usual handler
    // instead of this list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings,
              (QStringList{"CommandTable::setHandler: no command named NoSuchCommand",
                           "CommandTable::setCommandEnabled: no command named NoSuchCommand",
                           "CommandTable::setCommandChecked: no command named NoSuchCommand"}));
}
