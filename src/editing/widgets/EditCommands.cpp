/*
 * Binds the clipboard and undo commands to handlers in the command table. A handler asks the
 * editor context for the editor when it runs and, for the clipboard and selection commands, does
 * nothing when there is none. Undo and redo go through two static methods that ask the structure
 * history whether a page edit or a structure change is next, carry out that step and, for a page
 * edit, tell the history afterwards.
 */
#include "EditCommands.h"

#include "document/StructureHistory.h"
#include "editing/widgets/PasteFormatDialog.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/WindowContext.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>

namespace {

// Calls the editor's own slot of that name: the page editor guards cut, paste, undo and redo
// (protected text, its undo limit) in slots that hide the plain text edit's.
void invokeEditorSlot(RichEditor& editor, const char* slot) {
    // The direct connection runs the slot before this returns, so the paste handler marks the page
    // after the paste is done.
    QMetaObject::invokeMethod(&editor, slot, Qt::DirectConnection);
}

} // namespace

EditCommands::EditCommands(CommandTable& table, EditorContext& editor, StructureHistory& history,
                           std::function<void(const QString&)> report, QObject* parent)
    : QObject(parent), m_editor(editor), m_history(history) {
    // Wraps an operation so that the editor is looked up at each run, not now. The handlers hold
    // `this`, so the table must not run them once this object is gone.
    const auto onEditor = [this](std::function<void(RichEditor&)> operation) {
        return [this, operation] {
            if (RichEditor* target = m_editor.editor())
                operation(*target);
        };
    };
    table.setHandler(QStringLiteral("EditCut1"),
                     onEditor([](RichEditor& e) { invokeEditorSlot(e, "cut"); }));
    table.setHandler(QStringLiteral("EditCopy1"), onEditor([this](RichEditor& e) {
                         m_editor.focusEditor();
                         e.copy();
                     }));
    table.setHandler(QStringLiteral("EditPaste1"), onEditor([this](RichEditor& e) {
                         invokeEditorSlot(e, "paste");
                         // Marked also when nothing could be pasted.
                         m_editor.markModified();
                     }));
    table.setHandler(QStringLiteral("EditDelete1"),
                     onEditor([](RichEditor& e) { e.deleteSelection(); }));
    table.setHandler(QStringLiteral("EditSelectAll1"),
                     onEditor([](RichEditor& e) { e.selectAll(); }));
    // Not wrapped in onEditor: a structure change can be undone while there is no editor, and undo
    // accepts a null one.
    table.setHandler(QStringLiteral("EditUndo1"),
                     [this, report] { undo(m_editor.editor(), m_history, report); });
    table.setHandler(QStringLiteral("EditRedo"),
                     [this, report] { redo(m_editor.editor(), m_history, report); });
    // The editor's own keys for Undo and Redo walk the same way.
    if (RichEditor* target = m_editor.editor()) {
        // Set once, on the editor that exists at construction, so the context must have its editor
        // by then for the keys to be connected.
        target->setUndoHandlers([this, report] { undo(m_editor.editor(), m_history, report); },
                                [this, report] { redo(m_editor.editor(), m_history, report); });
    }
    table.setHandler(QStringLiteral("EditPasteSpecial"), [this] { pasteSpecial(); });
}

void EditCommands::undo(RichEditor* editor, StructureHistory& history,
                        const std::function<void(const QString&)>& report) {
    // A missing editor counts as having nothing to undo. The Page case uses `editor` unchecked, so
    // it relies on nextUndo answering Page only when it was given true.
    switch (history.nextUndo(editor && editor->canUndo())) {
    case StructureHistory::Next::Page:
        editor->undoPageEdit();
        history.notePageUndone();
        break;
    case StructureHistory::Next::Structure: {
        QString error;
        // `report` is called only when the step failed, and may be an empty function.
        if (!history.undo(&error) && report)
            report(error);
        break;
    }
    case StructureHistory::Next::Nothing:
        break;
    }
}

void EditCommands::redo(RichEditor* editor, StructureHistory& history,
                        const std::function<void(const QString&)>& report) {
    // The same rule as in undo: Page may be answered only when the argument was true.
    switch (history.nextRedo(editor && editor->canRedo())) {
    case StructureHistory::Next::Page:
        editor->redoPageEdit();
        history.notePageRedone();
        break;
    case StructureHistory::Next::Structure: {
        QString error;
        if (!history.redo(&error) && report)
            report(error);
        break;
    }
    case StructureHistory::Next::Nothing:
        break;
    }
}

bool EditCommands::canPaste(const QTextEdit& editor) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A clipboard format the editor reads is enough, even when it holds no text.
    return data != nullptr && !editor.isReadOnly() &&
           !PasteFormatDialog::formatsOf(*data).isEmpty();
}

void EditCommands::pasteSpecial() {
    RichEditor* target = m_editor.editor();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Checked before the dialog is built, so it never opens without a format to choose.
    if (target == nullptr || data == nullptr || PasteFormatDialog::formatsOf(*data).isEmpty())
        return;
    PasteFormatDialog dialog(*data, m_editor.dialogParent());
    // Cancelling leaves the page unmarked, unlike the plain paste command, which marks it in any
    // case.
    if (dialog.exec() != QDialog::Accepted)
        return;
    PasteFormatDialog::paste(*target, *data, dialog.chosenFormat());
    m_editor.markModified();
    m_editor.focusEditor();
}
