/*
 * Runs a spell check over a range of the editor's document and ties it to the dialog, the editor
 * and the window through hooks. Both commands reduce their work to a start and a length for run(),
 * which returns when the check has ended. Events are handled during the run, so stopRunning() can
 * be called meanwhile; it sets a flag that the run reads through its stopRequested hook.
 */
#include "SpellCheckCommands.h"

#include "editing/widgets/RichEditor.h"
#include "platform/Prompter.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/SpellingService.h"
#include "spelling/widgets/TfrmSpell.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTextCursor>

namespace {

// The checker, waiting with the hourglass while the lists are still being read.
SpellChecker& checkerOf(SpellingService& spelling) {
    if (!spelling.isLoading())
        return spelling.checker();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Fetched between the two cursor calls because this is where the wait happens; each override
    // needs its own restore, or the hourglass would stay.
    SpellChecker& checker = spelling.checker();
    QApplication::restoreOverrideCursor();
    return checker;
}

void call(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace

SpellCheckCommands::SpellCheckCommands(Window window) : m_window(std::move(window)) {}

void SpellCheckCommands::ToolsSpellCheckExecute() {
    RichEditor* editor = m_window.editor ? m_window.editor() : nullptr;
    if (!editor)
        return;
    call(m_window.focusEditor);
    // Qt counts the final paragraph separator as a character: a page holding "abc" has 4, so 3 are
    // checked, and an empty page gives 0.
    run(*editor, 0, editor->document()->characterCount() - 1);
}

void SpellCheckCommands::ToolsSpellSelectionExecute() {
    RichEditor* editor = m_window.editor ? m_window.editor() : nullptr;
    if (!editor)
        return;
    call(m_window.focusEditor);
    const QTextCursor selection = editor->textCursor();
    if (!selection.hasSelection())
        return;
    // selectionStart() is the smaller position whichever way the text was selected, so the length
    // is positive here.
    run(*editor, selection.selectionStart(), selection.selectionEnd() - selection.selectionStart());
}

bool SpellCheckCommands::stopRunning() {
    if (!m_running)
        return false;
    m_stopRequested = true;
    return true;
}

void SpellCheckCommands::run(RichEditor& editor, int start, int length) {
    // Puts the flag back on whichever return is taken below.
    const QScopedValueRollback running(m_running, true);
    // A stop asked for in an earlier run would otherwise end this one too.
    m_stopRequested = false;
    SpellChecker& checker = checkerOf(m_window.spelling);
    TfrmSpell dialog(checker, m_window.prompter, m_window.dialogParent);

    SpellCheckRun::Hooks hooks;
    // The hooks hold the dialog by reference, so it is declared before the run that calls them and
    // is destroyed after it.
    hooks.ask = [this, &dialog](const SpellStop& stop) {
        const SpellDecision decision = dialog.ask(stop);
        call(m_window.focusEditor);
        return decision;
    };
    hooks.highlight = [this, &editor](int at, int count) {
        call(m_window.focusEditor);
        editor.setSelection(at, count);
        editor.ensureCursorVisible();
    };
    hooks.progress = [this](int percent) {
        if (m_window.setProgress)
            m_window.setProgress(percent);
        QApplication::processEvents();
    };
    hooks.markModified = m_window.markModified;
    hooks.stopRequested = [this] { return m_stopRequested; };

    SpellCheckRun spellCheck(checker, *editor.document(), std::move(hooks));
    switch (spellCheck.checkRange(start, length)) {
    case SpellCheckRun::Outcome::NothingToCheck:
        return;
    case SpellCheckRun::Outcome::Failed:
        m_window.prompter.error(spellCheck.error());
        return;
    case SpellCheckRun::Outcome::Stopped:
        // Cancel, or the window closing: the person knows the check did not go through.
        call(m_window.editorChanged);
        call(m_window.resetProgress);
        return;
    case SpellCheckRun::Outcome::Finished:
        call(m_window.editorChanged);
        call(m_window.resetProgress);
        m_window.prompter.information(SpellCheckRun::completeMessage());
        return;
    }
}
