#include "EditCommands.h"

#include "editing/widgets/EditorAccess.h"
#include "editing/widgets/PasteFormatDialog.h"
#include "shell/widgets/CommandTable.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>

namespace {

// Calls the editor's own slot of that name: the page editor guards cut, paste, undo and redo
// (protected text, its undo limit) in slots that hide the plain text edit's.
void invokeEditorSlot(QTextEdit& editor, const char* slot) {
    QMetaObject::invokeMethod(&editor, slot, Qt::DirectConnection);
}

} // namespace

EditCommands::EditCommands(CommandTable& table, Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks)) {
    const auto onEditor = [this](std::function<void(QTextEdit&)> operation) {
        return [this, operation] {
            if (QTextEdit* target = editor())
                operation(*target);
        };
    };
    table.setHandler(QStringLiteral("EditCut1"),
                     onEditor([](QTextEdit& e) { invokeEditorSlot(e, "cut"); }));
    table.setHandler(QStringLiteral("EditCopy1"), onEditor([this](QTextEdit& e) {
                         m_hooks.focusEditor();
                         e.copy();
                     }));
    table.setHandler(QStringLiteral("EditPaste1"), onEditor([this](QTextEdit& e) {
                         invokeEditorSlot(e, "paste");
                         // Marked also when nothing could be pasted.
                         m_hooks.markModified();
                     }));
    table.setHandler(QStringLiteral("EditDelete1"),
                     onEditor([](QTextEdit& e) { EditorAccess::deleteSelection(e); }));
    table.setHandler(QStringLiteral("EditSelectAll1"),
                     onEditor([](QTextEdit& e) { e.selectAll(); }));
    table.setHandler(QStringLiteral("EditUndo1"),
                     onEditor([](QTextEdit& e) { invokeEditorSlot(e, "undo"); }));
    table.setHandler(QStringLiteral("EditRedo"),
                     onEditor([](QTextEdit& e) { invokeEditorSlot(e, "redo"); }));
    table.setHandler(QStringLiteral("EditPasteSpecial"), [this] { pasteSpecial(); });
}

QTextEdit* EditCommands::editor() const {
    return m_hooks.editor ? m_hooks.editor() : nullptr;
}

bool EditCommands::canPaste(const QTextEdit& editor) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A clipboard format the editor reads is enough, even when it holds no text.
    return data != nullptr && !editor.isReadOnly() &&
           !PasteFormatDialog::formatsOf(*data).isEmpty();
}

void EditCommands::pasteSpecial() {
    QTextEdit* target = editor();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (target == nullptr || data == nullptr || PasteFormatDialog::formatsOf(*data).isEmpty())
        return;
    PasteFormatDialog dialog(*data, m_hooks.dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PasteFormatDialog::paste(*target, *data, dialog.chosenFormat());
    m_hooks.markModified();
    m_hooks.focusEditor();
}
