#pragma once

#include <QObject>

#include <functional>

class CommandTable;
class EditorContext;
class QString;
class QTextEdit;
class RichEditor;
class StructureHistory;

// The clipboard and undo commands of the editor (cut, copy, paste, paste special, delete, select
// all, undo, redo). They act on the editor whatever control has the focus.
class EditCommands : public QObject {
    Q_OBJECT
public:
    // `report` tells the person why a structure change could not be taken back.
    EditCommands(CommandTable& table, EditorContext& editor, StructureHistory& history,
                 std::function<void(const QString&)> report, QObject* parent = nullptr);

    // Whether the editor can paste what the clipboard holds.
    static bool canPaste(const QTextEdit& editor);

    // Undo and Redo: the shown page's edits and the structure changes, newest first (the rule is
    // StructureHistory's). A structure step that cannot be taken back is told through `report`.
    static void undo(RichEditor* editor, StructureHistory& history,
                     const std::function<void(const QString&)>& report);
    static void redo(RichEditor* editor, StructureHistory& history,
                     const std::function<void(const QString&)>& report);

private:
    void pasteSpecial();

    EditorContext& m_editor;
    StructureHistory& m_history;
};
