#pragma once

#include <functional>

class Prompter;
class QWidget;
class RichEditor;
class SpellingService;

// The two spell-check commands of the Tools menu: the whole page (ToolsSpellCheck) and the
// selection (ToolsSpellSelection). Each run creates the spelling dialog, stops at each word the
// spelling lists report with the word highlighted in the editor, and ends with "Spell Check
// Complete" when it went through (Cancel ends it without a word). If the lists are still being
// read, the command waits for them.
class SpellCheckCommands {
public:
    // What the commands need from the window around them.
    struct Window {
        SpellingService& spelling;
        Prompter& prompter;
        QWidget* dialogParent = nullptr;
        std::function<RichEditor*()> editor;
        // Gives the editor the focus and refreshes the command states.
        std::function<void()> focusEditor;
        // The editor change step (save indicator, command states).
        std::function<void()> editorChanged;
        // Sets the document's modified flag.
        std::function<void()> markModified;
        // The status bar's gauge: a percentage, then back to its idle state.
        std::function<void(int percent)> setProgress;
        std::function<void()> resetProgress;
    };

    explicit SpellCheckCommands(Window window);

    void ToolsSpellCheckExecute();
    void ToolsSpellSelectionExecute();
    // Ends a running check before its next word, without the closing message (the window is
    // closing); true when a check was running.
    bool stopRunning();

private:
    void run(RichEditor& editor, int start, int length);

    Window m_window;
    bool m_running = false;
    bool m_stopRequested = false;
};
