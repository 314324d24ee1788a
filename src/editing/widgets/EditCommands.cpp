/*
 * Registers the handlers for the clipboard and undo commands in the command table. Most handlers
 * are wrapped by onEditor, which asks the context for the editor when the command runs and does
 * nothing without one. Paste special makes the same check itself, then lets a dialog choose the
 * format before pasting.
 */
#include "EditCommands.h"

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
    // The lookup by name finds the slot of the most derived class. The direct connection finishes
    // the call before returning, so the paste handler can mark the page afterwards.
    QMetaObject::invokeMethod(&editor, slot, Qt::DirectConnection);
}

} // namespace

EditCommands::EditCommands(CommandTable& table, EditorContext& editor, QObject* parent)
    : QObject(parent), m_editor(editor) {
    // Captures the operation and not the editor, so a handler works on whichever editor the
    // context gives at that moment.
    const auto onEditor = [this](std::function<void(RichEditor&)> operation) {
        return [this, operation] {
            if (RichEditor* target = m_editor.editor())
                operation(*target);
        };
    };
    table.setHandler(QStringLiteral("EditCut1"),
                     onEditor([](RichEditor& e) { invokeEditorSlot(e, "cut"); }));
    table.setHandler(QStringLiteral("EditCopy1"), onEditor([this](RichEditor& e) {
                         // Focus moves to the editor before its selection is copied.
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
    table.setHandler(QStringLiteral("EditUndo1"),
                     onEditor([](RichEditor& e) { invokeEditorSlot(e, "undo"); }));
    table.setHandler(QStringLiteral("EditRedo"),
                     onEditor([](RichEditor& e) { invokeEditorSlot(e, "redo"); }));
    table.setHandler(QStringLiteral("EditPasteSpecial"), [this] { pasteSpecial(); });
}

bool EditCommands::canPaste(const QTextEdit& editor) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A clipboard format the editor reads is enough, even when it holds no text.
    return data != nullptr && !editor.isReadOnly() &&
           !PasteFormatDialog::formatsOf(*data).isEmpty();
}

// Leaves quietly when there is no editor, no clipboard data or no format the dialog knows, so an
// empty dialog never opens.
void EditCommands::pasteSpecial() {
    RichEditor* target = m_editor.editor();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (target == nullptr || data == nullptr || PasteFormatDialog::formatsOf(*data).isEmpty())
        return;
    PasteFormatDialog dialog(*data, m_editor.dialogParent());
    // Cancelling leaves the page unmarked and the focus alone.
    if (dialog.exec() != QDialog::Accepted)
        return;
    PasteFormatDialog::paste(*target, *data, dialog.chosenFormat());
    m_editor.markModified();
    m_editor.focusEditor();
}
