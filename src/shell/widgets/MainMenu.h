#pragma once

#include <QString>

class CommandTable;
class QMainWindow;
class QMenu;
class QWidget;

// The main menu and the editor's context menu, built from the command table. Items that are not
// commands of the table (the story template items, Help's "&Contents", "Recen&t") are QActions
// named after their item ("AddScene", "HelpContents", "mnuRecent" ...); they start disabled and
// the subsystem that owns them connects and enables them (window->findChild<QAction*>(name)).
// The Help menu has no "&Online" entries: there is no web page of the program to open.
namespace MainMenu {

// Fills the window's menu bar.
void build(QMainWindow& window, CommandTable& table);

// The editor's context menu `popEditor`, a child of `parent`.
QMenu* buildEditorMenu(QWidget& parent, CommandTable& table);

// Shows `popEditor` as the context menu of `editor` (call again when the editor is replaced).
void attachEditorMenu(QWidget& editor, QMenu& popEditor);

} // namespace MainMenu
