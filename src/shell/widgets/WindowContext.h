#pragma once

class CommandTable;
class DocumentSession;
class Prompter;
class QWidget;
class RichEditor;
class TfrmBrindle;

// What the commands of every part need from the page editor of the window.
class EditorContext {
public:
    virtual ~EditorContext() = default;

    // The page editor the commands work on; null when there is none (the commands do nothing).
    virtual RichEditor* editor() const = 0;
    // Marks the document modified and runs the editor change step (the end of most commands).
    virtual void markModified() = 0;
    // Gives the editor the focus when it can take it, then refreshes the command states.
    virtual void focusEditor() = 0;
    // The window over which the parts' dialogs open.
    virtual QWidget* dialogParent() const = 0;
};

// What each part of the main window receives when it is installed: the window with its regions,
// the open document, the prompter for every question, the command table to connect its commands
// to, and the editor context. The window builds one; tests use a small fake (FakeWindowContext).
//
//     void installSpelling(WindowContext& context) {
//         context.commands.setHandler("ToolsSpellCheck", [&context] { ... });
//     }
struct WindowContext {
    TfrmBrindle& window;
    DocumentSession& session;
    Prompter& prompter;
    CommandTable& commands;
    EditorContext& editor;
};
