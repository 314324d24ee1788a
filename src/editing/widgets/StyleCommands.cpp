/*
 * Moves paragraph styles between the style store, the style box and the text in the editor. A pick
 * in the box runs styleBoxActivated(), which applies the stored style, calls markModified() and
 * returns the focus; the other way round, ShowCurrentStyle() reads the style at the caret and
 * selects the stored name that matches it. The editor is fetched when a command runs and may be
 * null, in which case no text is touched.
 */
#include "StyleCommands.h"

#include "editing/ParagraphStyle.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/TParaFormatDlg.h"
#include "editing/widgets/TfrmAdvFormat.h"
#include "editing/widgets/TfrmStyleManager.h"
#include "shell/widgets/WindowContext.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString kNormal = QStringLiteral("Normal");
} // namespace

StyleCommands::StyleCommands(QComboBox& styleBox, Prompter& prompter, EditorContext& editor,
                             StyleStore store, QObject* parent)
    : QObject(parent), m_styleBox(&styleBox), m_prompter(prompter), m_editor(editor),
      m_store(std::move(store)) {
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex(), so showing
    // the style at the caret does not apply it to the text.
    connect(&styleBox, &QComboBox::activated, this, &StyleCommands::styleBoxActivated);
}

void StyleCommands::fillStyleBox() {
    if (m_styleBox == nullptr)
        return;
    m_styleBox->clear();
    m_styleBox->addItems(m_store.ReadStyleNames());
    m_styleBox->setCurrentIndex(-1);
}

void StyleCommands::ApplyStyle(const QString& name) {
    RichEditor* editor = m_editor.editor();
    if (editor == nullptr)
        return;
    QTextCursor cursor = editor->textCursor();
    ParagraphStyles::ApplyStyle(cursor, m_store.style(name));
    editor->setTextCursor(cursor); // a caret carries the style as its typing format
}

void StyleCommands::styleBoxActivated(int index) {
    if (index >= 0) {
        ApplyStyle(m_styleBox->itemText(index));
        m_editor.markModified();
    }
    m_editor.focusEditor();
}

void StyleCommands::ShowCurrentStyle() {
    RichEditor* editor = m_editor.editor();
    if (editor == nullptr || m_styleBox == nullptr || editor->textCursor().isNull())
        return; // the editor is being refilled
    const QString match = m_store.matchingStyle(ParagraphStyles::current(editor->textCursor()));
    m_styleBox->setCurrentIndex(
        match.isEmpty() ? -1 : m_styleBox->findText(match, Qt::MatchFixedString));
}

void StyleCommands::applyNormalStyle(QTextDocument& page) {
    // The empty page starts in the style; undoing must not take it away again.
    const bool undo = page.isUndoRedoEnabled();
    // Switching undo off also empties the page's undo stack, so this suits a page that has no
    // steps worth keeping.
    page.setUndoRedoEnabled(false);
    QTextCursor start(&page);
    ParagraphStyles::ApplyStyle(start, m_store.style(kNormal));
    page.setUndoRedoEnabled(undo);
}

void StyleCommands::FormatStyleManagerExecute() {
    RichEditor* editor = m_editor.editor();
    const auto readCurrent = [editor] {
        return editor != nullptr ? ParagraphStyles::current(editor->textCursor())
                                 : ParagraphStyle();
    };
    TfrmStyleManager dialog(m_store, m_prompter, readCurrent, m_editor.dialogParent());
    dialog.exec();
    fillStyleBox();
    ShowCurrentStyle();
}

void StyleCommands::FormatParaExecute() {
    RichEditor* editor = m_editor.editor();
    if (editor == nullptr)
        return;
    QTextCursor cursor = editor->textCursor();
    TParaFormatDlg::edit(cursor, m_editor.dialogParent());
}

void StyleCommands::FormatTextExecute() {
    RichEditor* editor = m_editor.editor();
    if (editor == nullptr)
        return;
    QTextCursor cursor = editor->textCursor();
    // The cursor is a copy. For a caret the new typing format lives in that copy, so it must be
    // handed back to the editor.
    if (TfrmAdvFormat::edit(cursor, &m_prompter, m_editor.dialogParent()))
        editor->setTextCursor(cursor);
}
