#include "CommandStates.h"

#include "document/DocumentSession.h"
#include "editing/widgets/EditCommands.h"
#include "editing/widgets/EditorAccess.h"
#include "editing/widgets/FormatCommands.h"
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
#include <QTextEdit>
#include <QToolBar>

namespace {

bool nodeSelected(QAbstractItemView* tree) {
    return tree != nullptr && tree->selectionModel() != nullptr &&
           tree->selectionModel()->hasSelection();
}

} // namespace

CommandStates::CommandStates(ShellParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {}

void CommandStates::UpdateCommandStates() {
    if (!m_parts.window.isVisible())
        return;
    applyDocumentStates();
    if (QTextEdit* editor = m_parts.editor ? m_parts.editor() : nullptr) {
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        applyEditorStates(*editor);
    }
    m_parts.status.setSaveIndicatorEnabled(m_parts.session.isModified());
    m_parts.window.update();
}

void CommandStates::applyDocumentStates() {
    CommandTable& table = m_parts.table;
    const bool hasFile = !m_parts.session.documentPath().isEmpty();
    const bool hasNode = nodeSelected(m_parts.tree ? m_parts.tree() : nullptr);
    for (const char* name : {"ExportNode2", "FilePrint", "FileProperties", "TreePrint",
                             "ImportDocument", "ImportDirTree", "ToolsSpellSelection"})
        table.setCommandEnabled(QString::fromLatin1(name), hasFile);
    table.setCommandEnabled(QStringLiteral("ExportDocument"), hasFile && hasNode);
    table.setCommandEnabled(QStringLiteral("FileSave"), m_parts.session.isModified());
    for (const char* name :
         {"TreeDeleteNode", "TreeChangeIcon", "treeRenameNode", "TreeSortNode", "TreeCopyLink"})
        table.setCommandEnabled(QString::fromLatin1(name), hasNode);
}

void CommandStates::applyEditorStates(QTextEdit& editor) {
    CommandTable& table = m_parts.table;
    const SelectionFormat format = FormatCommands::readSelection(editor);

    if (QFontComboBox* fonts = m_parts.toolBars.cboFonts()) {
        const QSignalBlocker block(fonts);
        fonts->setCurrentFont(QFont(format.fontName));
    }
    if (QSpinBox* size = m_parts.toolBars.seFontSize()) {
        const QSignalBlocker block(size);
        size->setValue(format.pointSize);
    }

    table.setCommandChecked(QStringLiteral("FormatBold"), format.bold);
    table.setCommandChecked(QStringLiteral("FormatItalic"), format.italic);
    table.setCommandChecked(QStringLiteral("FormatUnderline"), format.underline);
    table.setCommandChecked(QStringLiteral("FormatAlignLeft"), format.alignment == Qt::AlignLeft);
    table.setCommandChecked(QStringLiteral("FormatAlignRight"), format.alignment == Qt::AlignRight);
    table.setCommandChecked(QStringLiteral("FormatAlignCenter"),
                            format.alignment == Qt::AlignHCenter);
    table.setCommandChecked(QStringLiteral("FormatAlignFull"),
                            format.alignment == Qt::AlignJustify);
    table.setCommandChecked(QStringLiteral("formatHidden"), format.hidden);
    table.setCommandChecked(QStringLiteral("FormatDisabled"), format.disabled);
    table.setCommandChecked(QStringLiteral("formatProtected"), format.protect);

    table.setCommandEnabled(QStringLiteral("EditPaste1"), EditCommands::canPaste(editor));
    const bool hasText = !editor.textCursor().selectedText().isEmpty();
    for (const char* name :
         {"EditCopy1", "EditCut1", "EditDelete1", "editChangeCase", "ToolsJoinLines",
          "ToolsEncrypt", "ToolsDecrypt", "ToolsReformatLines", "ToolsRemoveBlankLines",
          "ToolsReverse", "ToolsSort", "ToolsTrimLeft", "ToolsTrimRight", "ToolsTrimAll"})
        table.setCommandEnabled(QString::fromLatin1(name), hasText);
    if (QAction* thesaurus = m_parts.toolBars.btnWW())
        thesaurus->setEnabled(hasText && !thesaurus->property("varnelPending").toBool());

    table.setCommandEnabled(QStringLiteral("EditUndo1"), EditorAccess::canUndo(editor));
    table.setCommandEnabled(QStringLiteral("EditRedo"), EditorAccess::canRedo(editor));
    table.setCommandChecked(QStringLiteral("ToolsWordWrap"),
                            editor.lineWrapMode() != QTextEdit::NoWrap);
    table.setCommandChecked(QStringLiteral("ToolsWordSelection"),
                            EditorAccess::autoWordSelection(editor));
}

void CommandStates::setControlsEnabled(bool enabled) {
    if (QAbstractItemView* tree = m_parts.tree ? m_parts.tree() : nullptr)
        tree->setEnabled(enabled);
    if (QTextEdit* editor = m_parts.editor ? m_parts.editor() : nullptr)
        editor->setEnabled(enabled);
    for (QToolBar* toolBar : m_parts.toolBars.all())
        toolBar->setEnabled(enabled);
    if (QToolBar* zoom = m_parts.toolBars.toolBar(QStringLiteral("tbZoom")))
        zoom->setEnabled(enabled);
}

void CommandStates::SetBusy(bool on) {
    if (on && !m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!on && m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = on;
    m_parts.status.setSimpleText(on ? QStringLiteral("Working....") : QString());
    setControlsEnabled(!on);
    m_parts.status.setGaugeEnabled(on);
    QApplication::processEvents();
    if (!on)
        m_parts.window.update();
    UpdateCommandStates();
}
