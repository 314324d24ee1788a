/*
 * Builds the main window around the document session it owns and passes the session's signals on
 * to the window and the shell. The order is fixed: the regions come first because the shell takes
 * references to them, then the shell because the context refers to its commands, then the
 * connections that use the shell. Teardown removes the views before the session they display.
 */
#include "TfrmBrindle.h"

#include "document/Workspace.h"
#include "document/widgets/THETreeView.h"
#include "editing/widgets/RichEditor.h"
#include "platform/StartFolder.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/WindowContext.h"

#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The page has no parent until addTab() takes it over. Without margins or spacing its content
// fills it to the edges.
QWidget* makeTabSheet(const QString& objectName) {
    auto* sheet = new QWidget;
    sheet->setObjectName(objectName);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return sheet;
}

} // namespace

// Members are built in the order of their declaration, so the dialog prompter exists before the
// session that may get it. A prompter passed in is used by reference and must outlive the window.
TfrmBrindle::TfrmBrindle(Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), m_dialogPrompter(this),
      m_session(prompter ? *prompter : m_dialogPrompter, *this) {
    setObjectName(QStringLiteral("frmBrindle"));
    setWindowTitle(QStringLiteral("Varnel"));
    // Set before buildRegions(), which divides the window's width between the panes.
    resize(829, 565);
    // The file dialogs start by the document, else where the last one ended, else at home.
    m_dialogPrompter.setFileDialogHooks(
        {[this] { return StartFolder::forDocument(m_session.documentPath()); },
         &StartFolder::remember});
    buildRegions();
    m_shell = std::make_unique<MainWindowShell>(
        MainWindowShell::Regions{*this, *m_sbar, m_session, *m_editor, *m_tvBrowser});
    m_context = std::make_unique<WindowContext>(
        WindowContext{*this, m_session, m_session.prompter(), m_shell->commands(), *m_shell});
    followSession();
}

// Called last in the constructor: the handlers use m_shell without testing it.
void TfrmBrindle::followSession() {
    connect(&m_session, &DocumentSession::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_session, &DocumentSession::focusEditorRequested, this,
            [this] { m_shell->focusEditor(); });
    connect(&m_session, &DocumentSession::commandStatesChanged, this,
            [this] { m_shell->updateCommandStates(); });
}

// Members are destroyed before the base class deletes its child widgets. Left to that, the tree
// view and the editor would outlive the model and the text page they point to.
TfrmBrindle::~TfrmBrindle() {
    // A window destroyed without closing still leaves no workspace behind.
    if (!m_closed)
        Workspace::RemoveWorkspaceRoot(m_session);
    // The views go before the session whose tree and text page they show.
    delete takeCentralWidget();
}

void TfrmBrindle::buildRegions() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setChildrenCollapsible(false);

    m_tvBrowser = new THETreeView(m_splitter);
    m_tvBrowser->setObjectName(QStringLiteral("tvBrowser"));
    m_tvBrowser->setHeaderHidden(true);
    m_tvBrowser->setModel(&m_session.tree());
    m_tvBrowser->setMinimumWidth(kTreePaneWidth);
    m_tvBrowser->setAccessibleName(tr("Articles"));
    m_tvBrowser->setAccessibleDescription(
        tr("The tree of the document's articles; choose one to show its pages"));

    m_pcMain = new QTabWidget(m_splitter);
    m_pcMain->setObjectName(QStringLiteral("pcMain"));
    m_pcMain->setAccessibleName(tr("Pages"));
    m_tsEditor = makeTabSheet(QStringLiteral("tsEditor"));
    m_tsMatrix = makeTabSheet(QStringLiteral("tsMatrix"));
    m_tsImage = makeTabSheet(QStringLiteral("tsImage"));
    m_pcMain->addTab(m_tsEditor, tr("Editor"));
    m_pcMain->addTab(m_tsMatrix, tr("&Matrix"));
    m_pcMain->addTab(m_tsImage, tr("&Image"));

    m_editor = new RichEditor(m_tsEditor);
    m_editor->setDocument(&m_session.textPage());
    m_editor->setAccessibleName(tr("Text"));
    m_editor->setAccessibleDescription(tr("The text page of the chosen article"));
    m_tsEditor->layout()->addWidget(m_editor);
    SetEditorMargins();
    // The second editor serves the exports and is never shown.
    m_reExport = new QTextEdit(m_tsEditor);
    m_reExport->setObjectName(QStringLiteral("reExport"));
    m_reExport->hide();

    // The order gives the tree index 0 and the pages index 1, which the stretch factors rely on:
    // extra width goes to the pages alone. With the starting width of 829 the split is 220 and
    // 609.
    m_splitter->addWidget(m_tvBrowser);
    m_splitter->addWidget(m_pcMain);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreePaneWidth, width() - kTreePaneWidth});
    setCentralWidget(m_splitter);

    m_sbar = new QStatusBar(this);
    m_sbar->setObjectName(QStringLiteral("sbar"));
    setStatusBar(m_sbar);
}

void TfrmBrindle::SetEditorMargins() {
    constexpr int kSideMargin = 6;
    m_editor->setSideMargins(kSideMargin, kSideMargin);
}

void TfrmBrindle::restoreTreePane() {
    m_tvBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // A splitter 900 wide asks for 220 and 680. One narrower than the tree pane asks for 0, not a
    // negative size, for the pages.
    m_splitter->setSizes({kTreePaneWidth, std::max(0, m_splitter->width() - kTreePaneWidth)});
}

// The first resizes can come before the shell exists, so it is tested; a hidden window skips the
// position update as well.
void TfrmBrindle::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SetEditorMargins();
    // A new width wraps the page's lines anew: the caret's line number follows.
    if (m_shell && isVisible())
        m_shell->editorSelectionChange();
}
