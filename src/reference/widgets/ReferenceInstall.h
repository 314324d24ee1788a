#pragma once

#include <QString>

#include <functional>

class MainWindowShell;
class Prompter;
class QAction;
class QTextEdit;
class QWidget;
class TfrmBrindle;

// What the reference tools need from the main window.
struct ReferenceHooks {
    QWidget* window = nullptr;
    Prompter* prompter = nullptr;
    // The editor whose selection the tools work on (null: they work without one).
    std::function<QTextEdit*()> editor;
    // Sets the document's modified flag and runs the editor change step.
    std::function<void()> markModified;
    // Gives the editor the focus and refreshes the command states.
    std::function<void()> focusEditor;
    std::function<void(bool)> setBusy;
    // The calculator's value, kept with the window's settings.
    std::function<double&()> calculatorValue;
    // The thesaurus plug-in; empty for the one beside the program.
    QString thesaurusLibrary;
};

using ReferenceSetHandler = std::function<void(const QString& name, std::function<void()> handler)>;

// Connects ToolsNameLookup, ToolsLingua, ToolsSearchTool and ToolsCalc through `setHandler`, and
// the thesaurus button `btnWW` (enabled by the command states while text is selected).
void installReferenceTools(const ReferenceSetHandler& setHandler, QAction* btnWW,
                           ReferenceHooks hooks);

// The same for the main window: its command table, tool bar, prompter and settings.
void installReferenceTools(MainWindowShell& shell, TfrmBrindle& window);
