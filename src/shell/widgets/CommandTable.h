#pragma once

#include "shell/KeySettings.h"
#include "shell/widgets/CommandIcons.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QKeyEvent;

class QAction;
class QWidget;

// What a command needs before it can run. The command-state refresh enables a command only when
// it has a handler and what it needs is there; a command that needs nothing keeps the state its
// handler gave it.
enum class Needs {
    Nothing,
    DocumentFile,        // the document has been saved to a file
    Node,                // a node is selected in the tree pane
    DocumentFileAndNode, // both
    Modification,        // the document is modified
    Selection,           // text is selected in the editor
    Undo,                // the editor can undo
    Redo,                // the editor can redo
    Paste,               // the editor can paste what the clipboard holds
};

// One row of the main window's command table: everything about a command but its handler.
struct CommandRow {
    const char* name;              // objectName of the QAction, e.g. "FileSave"
    const char* category;          // "File", "Edit", "Format" ...
    const char* caption;           // menu text, '&' marks the access key
    const char* shortcut;          // portable key text, empty for none
    const char* hint;              // tool tip and status tip, empty for none
    bool toggle;                   // shows a checked state (style, alignment and option commands)
    CommandIcons::Picture picture; // its icon
    Needs needs;                   // its enable rule
};

// The command table of the main window: one QAction per command, created once, named by the
// command. Menus, tool bars and key presses only point at these actions, so a command has one
// caption, hint, shortcut and enabled state wherever it is shown.
//
// How a part connects its commands, in its install function:
//
//     context.commands.setHandler("FileSave", [file] { file->FileSave(); });
//
// Until a handler is set, the command exists but stays disabled (its action carries the dynamic
// property "varnelPending" = true), whatever the command-state refresh decides. setHandler
// enables it and clears the mark. `table.action("FileSave")` gives the QAction itself (also
// reachable as window->findChild<QAction*>("FileSave")) for menus, tool bars and tests.
//
// Every handler runs after the hook set with setBeforeCommand (the command-state refresh); if the
// refresh disables the command, the handler does not run. Shortcuts are window shortcuts: they
// work whatever control of the window has the focus, and the editor cannot take them over (a
// text edit would otherwise claim Ctrl+Y as redo). A line edit keeps its own editing keys.
class CommandTable : public QObject {
    Q_OBJECT
public:
    // Creates every action as a child of `window` and adds it to the window.
    explicit CommandTable(QWidget* window);
    ~CommandTable() override;

    static std::span<const CommandRow> rows();
    // `control` keeps `key` for itself while it has the focus (the outline's F2 edits its cell):
    // the key reaches the control instead of running the table's command.
    static void keepKeyInControl(QWidget* control, QKeyCombination key);

    QAction* action(const QString& name) const;
    QList<QAction*> actions() const { return m_ordered; }

    // Connects a command and enables it. Setting a second handler replaces the first.
    void setHandler(const QString& name, std::function<void()> handler);
    bool hasHandler(const QString& name) const;
    // Names of the commands still waiting for a handler, in table order.
    QStringList pendingCommands() const;

    // Enables a command when it has a handler; a command without one stays disabled. Both warn
    // about a name that is not in the table, as setHandler does.
    void setCommandEnabled(const QString& name, bool enabled);
    void setCommandChecked(const QString& name, bool checked);

    // The key of `row` in `set`; empty when the command has none there.
    static QKeySequence defaultShortcut(const CommandRow& row, KeySet set);
    // Gives every command its key of `set`, or the one of `custom` where that names it (an
    // empty sequence there takes the key away).
    void applyShortcuts(KeySet set, const QHash<QString, QKeySequence>& custom = {});
    // The keys that more than one command carries, each with the names of those commands.
    static QHash<QKeySequence, QStringList> conflicts(const QHash<QString, QKeySequence>& keys);
    // Every command's current key by name (commands without one are left out).
    QHash<QString, QKeySequence> shortcuts() const;

    void setBeforeCommand(std::function<void()> hook) { m_beforeCommand = std::move(hook); }

    // Runs the command as its menu item would: refresh, then the handler if still enabled.
    void run(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* knownAction(const QString& name, const char* operation) const;
    bool isTableShortcut(const QKeyEvent& key) const;

    QWidget* m_window;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_ordered;
    QHash<QString, std::function<void()>> m_handlers;
    std::function<void()> m_beforeCommand;
    QHash<int, QAction*> m_byKey; // combined key code -> action
};
