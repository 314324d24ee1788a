#pragma once

#include <QObject>

class CommandTable;
class EditorContext;
class QTextEdit;

// The clipboard and undo commands of the editor (cut, copy, paste, paste special, delete, select
// all, undo, redo). They act on the editor whatever control has the focus.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(CommandTable& table, EditorContext& editor, QObject* parent = nullptr);

    // Whether the editor can paste what the clipboard holds.
    static bool canPaste(const QTextEdit& editor);

private:
    void pasteSpecial();

    EditorContext& m_editor;
};
