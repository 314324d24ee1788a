/*
 * Builds the controls around the window's panes and routes signals between them. The constructor
 * makes the command table first, because the menus and tool bars are built from it, and later the
 * command states and editor status, which reach all the controls through ShellParts. From then on,
 * changes in the document, editor and tree lead to the command states or the editor status, while
 * the move and save clicks of the status bar run commands of the table.
 */
#include "MainWindowShell.h"

#include "document/DocumentSession.h"
#include "editing/widgets/RichEditor.h"
#include "shell/KeySettings.h"
#include "shell/widgets/CommandStates.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/EditorStatus.h"
#include "shell/widgets/MainMenu.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/ToolBars.h"
#include "shell/widgets/ZoomBox.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

MainWindowShell::MainWindowShell(Regions regions) : m_regions(regions) {
    QMainWindow& window = m_regions.window;
    m_table = new CommandTable(&window);
    m_table->applyShortcuts(KeySettings::keySet(), KeySettings::customKeys());
    MainMenu::build(window, *m_table);
    m_popEditor = MainMenu::buildEditorMenu(window, *m_table);
    m_toolBars = new ToolBars(window, *m_table);
    m_status = new StatusBar(m_regions.sbar);

    const ShellParts parts{window,    m_regions.session, *m_table,      *m_toolBars,
                           *m_status, m_regions.editor,  m_regions.tree};
    // These two come before the connections below, because updateCommandStates and the editor
    // handlers dereference them. EditorStatus receives the CommandStates and, as the later member,
    // is destroyed first.
    m_states = std::make_unique<CommandStates>(parts);
    m_editorStatus = std::make_unique<EditorStatus>(parts, *m_states);
    m_table->setBeforeCommand([this] { updateCommandStates(); });

    m_toolBars->cboZoom()->setZoomTarget(
        [this](int percent) { m_regions.editor.setZoomPercent(percent); });
    connect(&m_regions.session.history(), &StructureHistory::stateChanged, this,
            &MainWindowShell::updateCommandStates);
    connect(&m_regions.session, &DocumentSession::modifiedChanged, this, [this](bool modified) {
        m_status->setSaveIndicatorEnabled(modified);
        updateCommandStates();
    });
    connectStatusBar();
    attachEditor();
    attachTree();
    // The tool-bar pop-up also opens over the free part of the tool-bar area.
    window.installEventFilter(this);
}

// Defined here, where CommandStates and EditorStatus are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
MainWindowShell::~MainWindowShell() = default;

void MainWindowShell::connectStatusBar() {
    connect(m_status, &StatusBar::moveUpClicked, this,
            [this] { m_table->run(QStringLiteral("TreeMoveUp")); });
    connect(m_status, &StatusBar::moveDownClicked, this,
            [this] { m_table->run(QStringLiteral("TreeMoveDown")); });
    connect(m_status, &StatusBar::saveClicked, this,
            [this] { m_table->run(QStringLiteral("FileSave")); });
    connect(m_status, &StatusBar::relatedClicked, this, &MainWindowShell::relatedArticlesRequested);
}

void MainWindowShell::updateCommandStates() {
    m_states->updateCommandStates();
}

void MainWindowShell::setBusy(bool on) {
    m_states->setBusy(on);
}

bool MainWindowShell::isBusy() const {
    return m_states->isBusy();
}

void MainWindowShell::editorChange() {
    m_editorStatus->editorChange();
}

void MainWindowShell::editorSelectionChange() {
    m_editorStatus->editorSelectionChange();
}

void MainWindowShell::focusEditor() {
    RichEditor& editor = m_regions.editor;
    // A hidden or disabled editor is not given the focus, but the command states are refreshed
    // either way.
    if (editor.isVisible() && editor.isEnabled())
        editor.setFocus();
    updateCommandStates();
}

void MainWindowShell::markModified() {
    m_regions.session.setModified(true);
    editorChange();
}

QWidget* MainWindowShell::dialogParent() const {
    return &m_regions.window;
}

// The editor's change and selection handlers, `popEditor`, and its start-up options (word wrap
// on, tabs typed into the text).
void MainWindowShell::attachEditor() {
    RichEditor& editor = m_regions.editor;
    editor.setLineWrapMode(QTextEdit::WidgetWidth);
    editor.setTabChangesFocus(false);
    editor.setAutoWordSelection(false);
    connect(&editor, &QTextEdit::textChanged, this, &MainWindowShell::editorChange);
    connect(&editor, &QTextEdit::cursorPositionChanged, this,
            &MainWindowShell::editorSelectionChange);
    // Moving a bare cursor changes no selection, so this signal alone would miss it. One action
    // can send both signals, and the handler then runs twice.
    connect(&editor, &QTextEdit::selectionChanged, this, &MainWindowShell::editorSelectionChange);
    connect(&editor, &RichEditor::undoStateChanged, this, &MainWindowShell::updateCommandStates);
    MainMenu::attachEditorMenu(editor, *m_popEditor);
}

// A new selection in the tree pane updates the position text and the command states.
void MainWindowShell::attachTree() {
    const auto refresh = [this] {
        m_status->setPositionText(m_editorStatus->positionText());
        updateCommandStates();
    };
    // A view has no selection model until it is given a model, so the tree's model must be set
    // before the shell is built. A model set later brings a new selection model, which this
    // connection does not follow.
    if (m_regions.tree.selectionModel() != nullptr)
        connect(m_regions.tree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
                refresh);
}

bool MainWindowShell::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_regions.window || event->type() != QEvent::ContextMenu)
        return false;
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    // An event that a child ignored travels up to the window with its position mapped to the
    // window. childAt then finds that child and the filter leaves the event alone; only a spot
    // with no child opens the tool-bar pop-up.
    QWidget* under = m_regions.window.childAt(menuEvent->pos());
    if (under != nullptr && under != &m_regions.window)
        return false;
    m_toolBars->popTools()->popup(menuEvent->globalPos());
    return true;
}
