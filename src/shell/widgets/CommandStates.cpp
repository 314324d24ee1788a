/*
 * Derives what the commands and controls show from the document session, the tree and the editor.
 * A refresh gathers a fresh Situation, tests the needs of the table's rows against it, then reads
 * the format at the selection for the toggles and the font boxes. The busy switch turns the
 * controls off or on as a group and ends with the same refresh. Nothing gathered is kept between
 * refreshes, so a change in the document shows only after the next one.
 */
#include "CommandStates.h"

#include "document/DocumentSession.h"
#include "editing/widgets/EditCommands.h"
#include "editing/widgets/FormatCommands.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/ToolBars.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFontComboBox>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>

// What the enable rules of the commands look at.
struct CommandStates::Situation {
    bool hasFile = false;
    bool hasNode = false;
    bool modified = false;
    bool hasSelection = false;
    bool canUndo = false;
    bool canRedo = false;
    bool canPaste = false;
};

CommandStates::CommandStates(ShellParts parts, QObject* parent) : QObject(parent), m_parts(parts) {}

void CommandStates::updateCommandStates() {
    if (!m_parts.window.isVisible())
        return;
    m_parts.editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_parts.editor.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    applyEnableRules();
    applyToggles();
    showFontOfSelection();
    m_parts.status.setSaveIndicatorEnabled(m_parts.session.isModified());
    m_parts.window.update();
}

CommandStates::Situation CommandStates::currentSituation() const {
    const QItemSelectionModel* selection = m_parts.tree.selectionModel();
    const RichEditor& editor = m_parts.editor;
    Situation now;
    // A document has a file once its path is set; one without a path can still be modified, so the
    // two flags are separate.
    now.hasFile = !m_parts.session.documentPath().isEmpty();
    // A view without a model has no selection model; that counts as no node selected.
    now.hasNode = selection != nullptr && selection->hasSelection();
    now.modified = m_parts.session.isModified();
    now.hasSelection = !editor.textCursor().selectedText().isEmpty();
    // Undo and Redo walk the page's edits and the structure changes together.
    StructureHistory& history = m_parts.session.history();
    now.canUndo = history.nextUndo(editor.canUndo()) != StructureHistory::Next::Nothing;
    now.canRedo = history.nextRedo(editor.canRedo()) != StructureHistory::Next::Nothing;
    now.canPaste = EditCommands::canPaste(editor);
    return now;
}

// With no default case, a compiler that checks enum switches can point out a new Needs value.
// Until it gets a case, the false at the end keeps its commands disabled.
bool CommandStates::isMet(Needs needs, const Situation& now) {
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::DocumentFile:
        return now.hasFile;
    case Needs::Node:
        return now.hasNode;
    case Needs::DocumentFileAndNode:
        return now.hasFile && now.hasNode;
    case Needs::Modification:
        return now.modified;
    case Needs::Selection:
        return now.hasSelection;
    case Needs::Undo:
        return now.canUndo;
    case Needs::Redo:
        return now.canRedo;
    case Needs::Paste:
        return now.canPaste;
    }
    return false;
}

void CommandStates::applyEnableRules() {
    const Situation now = currentSituation();
    for (const CommandRow& row : CommandTable::rows()) {
        // Rows that need nothing are skipped and keep the state setHandler gave them. For the
        // others, setCommandEnabled still refuses a command without a handler, even when its need
        // is met.
        if (row.needs != Needs::Nothing)
            m_parts.table.setCommandEnabled(QString::fromLatin1(row.name), isMet(row.needs, now));
    }
    // The thesaurus button is no command of the table, but follows the selection as they do.
    if (QAction* thesaurus = m_parts.toolBars.btnWW())
        thesaurus->setEnabled(now.hasSelection && !thesaurus->property("varnelPending").toBool());
}

// The toggles show the format of the selection and the editor's options.
void CommandStates::applyToggles() {
    CommandTable& table = m_parts.table;
    const RichEditor& editor = m_parts.editor;
    const TextFormatting::CharacterAttributes format = FormatCommands::readSelection(editor);
    const Qt::Alignment alignment = FormatCommands::readAlignment(editor);
    // The four alignments are compared with one value, so at most one is checked: centred text
    // gives false, false, true, false in the order of these rows.
    const struct {
        const char* name;
        bool checked;
    } toggles[] = {
        {"FormatBold", format.bold},
        {"FormatItalic", format.italic},
        {"FormatUnderline", format.underline},
        {"FormatAlignLeft", alignment == Qt::AlignLeft},
        {"FormatAlignRight", alignment == Qt::AlignRight},
        {"FormatAlignCenter", alignment == Qt::AlignHCenter},
        {"FormatAlignFull", alignment == Qt::AlignJustify},
        {"formatHidden", format.hidden},
        {"FormatDisabled", format.disabled},
        {"formatProtected", format.protect},
        {"ToolsWordWrap", editor.lineWrapMode() != QTextEdit::NoWrap},
        {"ToolsWordSelection", editor.autoWordSelection()},
    };
    for (const auto& toggle : toggles)
        table.setCommandChecked(QString::fromLatin1(toggle.name), toggle.checked);
}

void CommandStates::showFontOfSelection() {
    const TextFormatting::CharacterAttributes format =
        FormatCommands::readSelection(m_parts.editor);
    if (QFontComboBox* fonts = m_parts.toolBars.cboFonts()) {
        // Without the blocker, setting the box would signal a font change, and whatever listens
        // would take this refresh for the user's choice.
        const QSignalBlocker block(fonts);
        fonts->setCurrentFont(QFont(format.fontName));
    }
    if (QSpinBox* size = m_parts.toolBars.seFontSize()) {
        const QSignalBlocker block(size);
        size->setValue(format.pointSize);
    }
}

void CommandStates::setControlsEnabled(bool enabled) {
    m_parts.tree.setEnabled(enabled);
    m_parts.editor.setEnabled(enabled);
    for (QToolBar* toolBar : m_parts.toolBars.all())
        toolBar->setEnabled(enabled);
    if (QToolBar* zoom = m_parts.toolBars.toolBar(QStringLiteral("tbZoom")))
        zoom->setEnabled(enabled);
}

void CommandStates::setBusy(bool on) {
    // Qt keeps override cursors on a stack, so one is pushed or popped only when the state
    // changes: on, on, off pushes once and pops once, and an off without an on pops nothing.
    if (on && !m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!on && m_busy)
        QApplication::restoreOverrideCursor();
    // Set before processEvents below, so that a handler run from there already sees the new state.
    m_busy = on;
    m_parts.status.setSimpleText(on ? tr("Working....") : QString());
    setControlsEnabled(!on);
    m_parts.status.setGaugeEnabled(on);
    // The busy state is painted before the work starts; a window not shown yet (a document opened
    // at start-up) has nothing to paint.
    if (m_parts.window.isVisible()) {
        // This delivers waiting input and timers as well as paints, so other handlers can run
        // before setBusy returns.
        QApplication::processEvents();
        if (!on)
            m_parts.window.update();
    }
    updateCommandStates();
}
