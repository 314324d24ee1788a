/*
 * Runs Find, Find Next and Replace on the text page, started either from the command table or from
 * the buttons of two dialogs. Both routes end in findNext, replaceOne or replaceAll, which ask the
 * EditorContext for the editor on each call and do nothing without an editor or a search text. The
 * dialogs hold the search text and options; m_last points at the dialog of the latest search, so
 * that Find Next can repeat it with what that dialog contains now.
 */
#include "SearchCommands.h"

#include "editing/widgets/RichEditor.h"
#include "platform/Prompter.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/WindowContext.h"

#include <QLineEdit>

SearchCommands::SearchCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                               QObject* parent)
    : QObject(parent), m_editor(editor), m_prompter(prompter) {
    table.setHandler(QStringLiteral("SearchFind"), [this] { SearchFind(); });
    table.setHandler(QStringLiteral("SearchFindNext"), [this] { SearchFindNext(); });
    table.setHandler(QStringLiteral("SearchReplace"), [this] { SearchReplace(); });
}

// Returns the kept dialog of this kind, or makes and connects it. The reference to the QPointer
// lets one body serve both members, and a dialog destroyed in the meantime reads as null and is
// made again.
FindReplaceDialog* SearchCommands::dialogOf(FindReplaceDialog::Kind kind) {
    const bool find = kind == FindReplaceDialog::Kind::Find;
    QPointer<FindReplaceDialog>& dialog = find ? m_find : m_replace;
    if (dialog)
        return dialog;
    dialog = new FindReplaceDialog(kind, m_editor.dialogParent());
    // A dialog made while the other exists starts with the other's search text.
    if (FindReplaceDialog* other = find ? m_replace.data() : m_find.data())
        dialog->setSearchText(other->searchText());
    // The lambdas capture the raw pointer, which holds because the dialog is also the sender: once
    // it is gone, its signals are too.
    FindReplaceDialog* made = dialog;
    connect(made, &FindReplaceDialog::findNextRequested, this, [this, made] { findNext(*made); });
    connect(made, &FindReplaceDialog::replaceRequested, this, [this, made] { replaceOne(*made); });
    connect(made, &FindReplaceDialog::replaceAllRequested, this,
            [this, made] { replaceAll(*made); });
    return made;
}

void SearchCommands::open(FindReplaceDialog& dialog) {
    if (RichEditor* editor = m_editor.editor()) {
        const QString selected = editor->selectedPlainText();
        // Without a selection the dialog keeps its earlier search text.
        if (!selected.isEmpty())
            dialog.setSearchText(selected);
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.findEdit()->setFocus();
}

void SearchCommands::SearchFind() {
    open(*dialogOf(FindReplaceDialog::Kind::Find));
}

void SearchCommands::SearchReplace() {
    open(*dialogOf(FindReplaceDialog::Kind::Replace));
}

void SearchCommands::SearchFindNext() {
    // m_last is null before the first search and after its dialog was destroyed.
    if (m_last && !m_last->searchText().isEmpty())
        findNext(*m_last);
}

QRect SearchCommands::selectionArea() const {
    RichEditor* editor = m_editor.editor();
    if (!editor)
        return {};
    QTextCursor start = editor->textCursor();
    QTextCursor end = start;
    // setPosition without KeepAnchor drops the selection, so each copy becomes a bare caret at one
    // end of it.
    start.setPosition(start.selectionStart());
    end.setPosition(end.selectionEnd());
    const QRect local = editor->cursorRect(start).united(editor->cursorRect(end));
    return QRect(editor->viewport()->mapToGlobal(local.topLeft()), local.size());
}

void SearchCommands::notFound(const QString& text) {
    m_prompter.warning(tr("Text %1 not found.").arg(text));
}

bool SearchCommands::findNext(FindReplaceDialog& dialog) {
    RichEditor* editor = m_editor.editor();
    const QString text = dialog.searchText();
    if (!editor || text.isEmpty())
        return false;
    const TextSearch::Options options = dialog.options();
    const QTextCursor current = editor->textCursor();
    // Starting behind the selection keeps the last match from being found again: with 10 to 13
    // selected, a search down starts at 13 and a search up at 10.
    const int from = options.down ? current.selectionEnd() : current.selectionStart();
    const QTextCursor found = TextSearch::find(*editor->document(), text, from, options);
    // Set before the result is known, so a search that found nothing can be repeated as well.
    m_last = &dialog;
    if (found.isNull()) {
        notFound(text);
        return false;
    }
    editor->setTextCursor(found);
    editor->ensureCursorVisible();
    dialog.moveOff(selectionArea());
    return true;
}

void SearchCommands::replaceOne(FindReplaceDialog& dialog) {
    RichEditor* editor = m_editor.editor();
    if (!editor || dialog.searchText().isEmpty())
        return;
    // The selection is replaced if it matches the search text; otherwise this press just moves to
    // the next match. The page counts as modified when replaceSelection reports success.
    if (TextSearch::selectionMatches(editor->selectedPlainText(), dialog.searchText(),
                                     dialog.options()) &&
        editor->replaceSelection(dialog.replacementText()))
        m_editor.markModified();
    findNext(dialog);
}

void SearchCommands::replaceAll(FindReplaceDialog& dialog) {
    RichEditor* editor = m_editor.editor();
    const QString text = dialog.searchText();
    if (!editor || text.isEmpty())
        return;
    m_last = &dialog;
    const TextSearch::ReplaceAllResult result =
        TextSearch::replaceAll(*editor->document(), text, dialog.replacementText(),
                               editor->selectionStart(), dialog.options());
    if (result.replaced == 0) {
        notFound(text);
        return;
    }
    // Selects the last replacement by start and length: 20 to 25 becomes start 20, length 5.
    editor->setSelection(result.lastStart, result.lastEnd - result.lastStart);
    editor->ensureCursorVisible();
    m_editor.markModified();
    dialog.moveOff(selectionArea());
}
