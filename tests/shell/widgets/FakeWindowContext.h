#pragma once

// A window context for testing one part's install function without the other parts: a main window
// with its shell but no part installed, the scripted prompter, and an editor context that counts
// what the part asked of it.

#include "ScriptedPrompter.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include "editing/widgets/RichEditor.h"

// Counts the marks and focus requests; `editorPresent = false` stands for a window without an
// editor.
class CountingEditorContext : public EditorContext {
public:
    explicit CountingEditorContext(TfrmBrindle& window) : m_window(window) {}

    RichEditor* editor() const override { return editorPresent ? m_window.editor() : nullptr; }
    void markModified() override { ++modifiedMarks; }
    void focusEditor() override { ++focusRequests; }
    QWidget* dialogParent() const override { return &m_window; }

    bool editorPresent = true;
    int modifiedMarks = 0;
    int focusRequests = 0;

private:
    TfrmBrindle& m_window;
};

struct FakeWindowContext {
    ScriptedPrompter prompter;
    TfrmBrindle window{&prompter};
    CountingEditorContext editor{window};
    WindowContext context{window, window.session(), prompter, window.shell().commands(), editor};

    CommandTable& commands() { return context.commands; }
    RichEditor* pageEditor() { return window.editor(); }
};
