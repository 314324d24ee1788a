#pragma once

#include <QString>

#include <functional>

class MainWindowShell;
class QTextEdit;
class QWidget;

// What the text commands need from the main window.
struct TextToolHooks {
    // The editor whose selection the commands work on (null: the commands do nothing).
    std::function<QTextEdit*()> editor;
    // Sets the document's modified flag and runs the editor change step.
    std::function<void()> markModified;
    // Gives the editor the focus and refreshes the command states.
    std::function<void()> focusEditor;
};

// Connects one command of the window's command table by its name.
using TextToolSetHandler = std::function<void(const QString& name, std::function<void()> handler)>;

// Connects editChangeCase, ToolsJoinLines, ToolsReformatLines, ToolsRemoveBlankLines,
// ToolsTrimAll, ToolsTrimLeft, ToolsTrimRight, ToolsReverse, ToolsEncrypt, ToolsDecrypt,
// ToolsSort and ToolsEval. The Change Case dialog is created here, once, as a child of `window`,
// and lives as long as the window.
void installTextToolCommands(const TextToolSetHandler& setHandler, QWidget* window,
                             TextToolHooks hooks);

// The same for the main window: the commands go into the shell's command table, the change step
// and the focus through the shell, and they work on the editor that `editor` gives.
void installTextToolCommands(MainWindowShell& shell, QWidget* window,
                             std::function<QTextEdit*()> editor);
