#pragma once

#include <QObject>

#include <functional>

class CommandTable;
class QTextEdit;
class QWidget;

// The clipboard and undo commands of the editor (cut, copy, paste, paste special, delete, select
// all, undo, redo). They act on the editor whatever control has the focus.
class EditCommands : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QTextEdit*()> editor;
        // Marks the document modified and runs the editor change step.
        std::function<void()> markModified;
        // Gives the editor the focus and refreshes the command states.
        std::function<void()> focusEditor;
        // The window over which the paste-special dialog opens.
        QWidget* dialogParent = nullptr;
    };

    EditCommands(CommandTable& table, Hooks hooks, QObject* parent = nullptr);

    // Whether the editor can paste what the clipboard holds.
    static bool canPaste(const QTextEdit& editor);

private:
    void pasteSpecial();
    QTextEdit* editor() const;

    Hooks m_hooks;
};
