#include "MainWindowShell.h"

#include "document/DocumentSession.h"
#include "editing/widgets/EditCommands.h"
#include "editing/widgets/EditorAccess.h"
#include "editing/widgets/FormatCommands.h"
#include "editing/widgets/RichEditor.h"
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
#include <QTextEdit>
#include <QToolBar>

MainWindowShell::MainWindowShell(Setup setup) : QObject(&setup.window), m_setup(std::move(setup)) {
    QMainWindow& window = m_setup.window;
    m_table = new CommandTable(&window);
    MainMenu::build(window, *m_table);
    m_popEditor = MainMenu::buildEditorMenu(window, *m_table);
    m_toolBars = new ToolBars(window, *m_table);
    m_status = new StatusBar(m_setup.sbar);

    const ShellParts parts{window,    m_setup.session, *m_table,    *m_toolBars,
                           *m_status, m_setup.editor,  m_setup.tree};
    m_states = std::make_unique<CommandStates>(parts);
    m_editorStatus = std::make_unique<EditorStatus>(parts, *m_states);
    m_table->setBeforeCommand([this] { UpdateCommandStates(); });

    m_edit = std::make_unique<EditCommands>(
        *m_table, EditCommands::Hooks{m_setup.editor, [this] { markModified(); },
                                      [this] { FocusEditor(); }, &window});
    m_format = std::make_unique<FormatCommands>(
        *m_table, FormatCommands::Hooks{m_setup.editor, &m_setup.prompter,
                                        [this] { markModified(); }, [this] { FocusEditor(); }});
    m_format->connectBoxes(*m_toolBars->cboFonts(), *m_toolBars->seFontSize());

    m_toolBars->cboZoom()->setZoomTarget([this](int percent) {
        if (QTextEdit* editor = m_setup.editor())
            EditorAccess::setZoomPercent(*editor, percent);
    });
    connect(&m_setup.session, &DocumentSession::modifiedChanged, this, [this](bool modified) {
        m_status->setSaveIndicatorEnabled(modified);
        UpdateCommandStates();
    });
    connectStatusBar();
    // The tool-bar pop-up also opens over the free part of the tool-bar area.
    window.installEventFilter(this);
}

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

void MainWindowShell::UpdateCommandStates() {
    m_states->UpdateCommandStates();
}

void MainWindowShell::SetBusy(bool on) {
    m_states->SetBusy(on);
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

void MainWindowShell::FocusEditor() {
    QTextEdit* editor = m_setup.editor();
    if (editor != nullptr && editor->isVisible() && editor->isEnabled())
        editor->setFocus();
    UpdateCommandStates();
}

void MainWindowShell::markModified() {
    m_setup.session.setModified(true);
    editorChange();
}

void MainWindowShell::attachEditor(QTextEdit& editor) {
    editor.setLineWrapMode(QTextEdit::WidgetWidth);
    editor.setTabChangesFocus(false);
    EditorAccess::setAutoWordSelection(editor, false);
    connect(&editor, &QTextEdit::textChanged, this, &MainWindowShell::editorChange,
            Qt::UniqueConnection);
    connect(&editor, &QTextEdit::cursorPositionChanged, this,
            &MainWindowShell::editorSelectionChange, Qt::UniqueConnection);
    connect(&editor, &QTextEdit::selectionChanged, this, &MainWindowShell::editorSelectionChange,
            Qt::UniqueConnection);
    if (auto* page = qobject_cast<RichEditor*>(&editor))
        connect(page, &RichEditor::undoStateChanged, this, &MainWindowShell::UpdateCommandStates,
                Qt::UniqueConnection);
    MainMenu::attachEditorMenu(editor, *m_popEditor);
    m_format->attachEditor(editor);
}

void MainWindowShell::attachTree(QAbstractItemView& tree) {
    const auto refresh = [this] {
        m_status->setPositionText(m_editorStatus->positionText());
        UpdateCommandStates();
    };
    if (tree.selectionModel() != nullptr)
        connect(tree.selectionModel(), &QItemSelectionModel::selectionChanged, this, refresh);
}

void MainWindowShell::restoreSettings(QSettings& settings) {
    m_toolBars->restoreSettings(settings);
}

void MainWindowShell::saveSettings(QSettings& settings) const {
    m_toolBars->saveSettings(settings);
}

bool MainWindowShell::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_setup.window || event->type() != QEvent::ContextMenu)
        return false;
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    QWidget* under = m_setup.window.childAt(menuEvent->pos());
    if (under != nullptr && under != &m_setup.window)
        return false;
    m_toolBars->popTools()->popup(menuEvent->globalPos());
    return true;
}
