/*
 * Builds the document side of the main window and wires it together. installDocumentParts creates
 * the page and file objects, puts the matrix and image views into their tabs, and connects tree,
 * editor, tabs and status bar through signals. It then hands the window its open and save steps,
 * sets up recovery and automatic saving, and binds the file commands. The parts must exist before
 * the lambdas that capture their pointers are made, and those lambdas run long after the function
 * has returned.
 */
#include "DocumentParts.h"

#include "AutoSave.h"
#include "NodePageViews.h"
#include "RecoveryInstall.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/LegacyImport.h"
#include "document/NodePages.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QLayout>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeView>

#include <memory>

namespace {

// Works on a copy of the editor's palette and sets it back, so the other palette roles keep their
// colours.
void showPageBackground(TfrmBrindle& window, const QColor& color) {
    RichEditor* editor = window.editor();
    QPalette palette = editor->palette();
    // Without a colour of its own the page is white paper, whatever the desktop's palette.
    palette.setColor(QPalette::Base, color.isValid() ? color : editor->paperColor());
    editor->setPalette(palette);
}

// The tree pane's click loads the node's pages; the pages show in the window.
void connectPages(TfrmBrindle& window, DocumentSession& session, NodePages& pages) {
    // Clicks go from the tree to NodePages, and requests to select a node come back the other way.
    QTreeView* tree = window.tvBrowser();
    QObject::connect(tree, &QTreeView::clicked, &pages,
                     [&pages, &session](const QModelIndex& index) {
                         pages.SwitchNode(session.tree().itemFromIndex(index));
                     });
    QObject::connect(&pages, &NodePages::selectNodeRequested, tree,
                     [tree, &session](QStandardItem* node) {
                         const QModelIndex index = session.tree().indexFromItem(node);
                         // Moving the current index does not emit clicked, so a selection asked
                         // for by the pages does not call SwitchNode again.
                         tree->setCurrentIndex(index);
                         tree->scrollTo(index); // opens the branches above the node too
                     });
    QObject::connect(&pages, &NodePages::pageBackgroundChanged, &window,
                     [&window](const QColor& color) { showPageBackground(window, color); });
    // While the pages belong to no node, nothing can be typed that would not be kept.
    QObject::connect(&session, &DocumentSession::currentNodeChanged, window.editor(),
                     [editor = window.editor()](int id) {
                         // Runs on each change of the current node, so the editor becomes writable
                         // again as soon as a node is set.
                         editor->setReadOnly(id == DocumentSession::kNoCurrentNode);
                     });
    QObject::connect(&pages, &NodePages::nodeSwitched, &window,
                     [&window] { window.pcMain()->setCurrentWidget(window.tsEditor()); });
    // The related-articles panel follows the loaded node's property file.
    QObject::connect(&pages, &NodePages::propertyFileChanged, &window.shell().statusBar(),
                     &StatusBar::setRelatedIndicatorEnabled);
}

// The connections use the window as context, so they end with it and the captured reference is not
// used afterwards.
void connectDocumentFile(TfrmBrindle& window, DocumentFile& documentFile) {
    QObject::connect(&documentFile, &DocumentFile::documentOpened, &window,
                     [&window] { window.restoreTreePane(); });
    QObject::connect(&documentFile, &DocumentFile::documentFileUsed, &window,
                     [&window](const QString& path) { window.recentDocuments().add(path); });
    // A save reloads the text page; the caret goes back where it was.
    auto caret = std::make_shared<int>(0);
    // Both lambdas hold the same shared integer: this one stores the position, the one for
    // saveFinished reads it.
    QObject::connect(&documentFile, &DocumentFile::saveStarted, &window,
                     [&window, caret] { *caret = window.editor()->textCursor().position(); });
    // Takes no notice of the signal's result, so the caret is put back after a failed save too.
    QObject::connect(&documentFile, &DocumentFile::saveFinished, &window, [&window, caret] {
        window.pcMain()->setCurrentWidget(window.tsEditor());
        QTextCursor cursor = window.editor()->textCursor();
        // The reloaded text may be shorter. characterCount includes the closing paragraph mark, so
        // the last valid position is one less: a caret at 120 in a page with a count of 100 goes
        // to 99, and an empty page gives 0.
        cursor.setPosition(std::min(*caret, window.editor()->document()->characterCount() - 1));
        window.editor()->setTextCursor(cursor);
    });
}

} // namespace

// LegacyImport has no parent here; the shared pointer captured by the fileImportCog handler keeps
// it alive once this function returns.
NodePages& installDocumentParts(WindowContext& context) {
    TfrmBrindle& window = context.window;
    DocumentSession& session = context.session;
    auto* pages = new NodePages(session, &window);
    pages->setObjectName(QStringLiteral("nodePages"));
    auto* documentFile = new DocumentFile(session, *pages, &window);
    documentFile->setObjectName(QStringLiteral("documentFile"));
    auto legacy = std::make_shared<LegacyImport>(session, *documentFile);

    window.tsMatrix()->layout()->addWidget(new TMatrixPageView(session, *pages, window.tsMatrix()));
    window.tsImage()->layout()->addWidget(new TImagePageView(session, *pages, window.tsImage()));
    connectPages(window, session, *pages);
    connectDocumentFile(window, *documentFile);

    // A reference, so the assignments below change the window's own steps and not a copy.
    TfrmBrindle::StartAndClose& steps = window.startAndClose();
    steps.openDocument = [documentFile](const QString& path) { documentFile->OpenDocument(path); };
    steps.fileSave = [documentFile] { documentFile->FileSave(); };
    installRecovery(context, *pages, *documentFile);
    // The window is the parent, so AutoSave is deleted with it. The callback lets a save that
    // falls due during long work be put off by kRetryMs.
    auto* autoSave = new AutoSave(
        session, *documentFile, window.shell().statusBar(), [&window] { return window.isBusy(); },
        &window);
    autoSave->setObjectName(QStringLiteral("autoSave"));
    // The interval is 0, which means off, until preferencesChanged is first emitted; a setting of
    // 5 then gives 300,000 ms. Each later emission starts the running interval afresh, even when
    // the minutes are unchanged.
    QObject::connect(&window, &TfrmBrindle::preferencesChanged, autoSave, [autoSave, &window] {
        autoSave->setIntervalMinutes(window.settings().autoSaveMinutes);
    });

    CommandTable& commands = context.commands;
    // The handlers capture the pointer by value, so they do not depend on this function's locals.
    commands.setHandler(QStringLiteral("FileNew"), [documentFile] { documentFile->FileNew(); });
    commands.setHandler(QStringLiteral("FileOpen"), [documentFile] { documentFile->FileOpen(); });
    commands.setHandler(QStringLiteral("FileSave"), [documentFile] { documentFile->FileSave(); });
    commands.setHandler(QStringLiteral("FileSaveAs"),
                        [documentFile] { documentFile->FileSaveAs(); });
    commands.setHandler(QStringLiteral("fileImportCog"), [legacy] { legacy->fileImportCog(); });
    return *pages;
}
