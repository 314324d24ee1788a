#include "DocumentParts.h"

#include "NodePageViews.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/LegacyImport.h"
#include "document/NodePages.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

constexpr int kTreePaneWidth = 220;

TreeFile::PaneGeometry paneGeometry(TfrmBrindle& window) {
    QTreeView* pane = window.tvBrowser();
    const QPoint origin = pane->mapTo(&window, QPoint(0, 0));
    return {origin.x(), origin.y(), pane->width(), pane->height()};
}

void showPageBackground(TfrmBrindle& window, const QColor& color) {
    QTextEdit* editor = window.editor();
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base,
                     color.isValid() ? color : window.palette().color(QPalette::Base));
    editor->setPalette(palette);
}

void restoreTreePane(TfrmBrindle& window) {
    window.tvBrowser()->setContextMenuPolicy(Qt::NoContextMenu);
    QSplitter* splitter = window.Splitter1();
    const int total = splitter->width();
    splitter->setSizes({kTreePaneWidth, std::max(0, total - kTreePaneWidth)});
}

using Commands = QList<QPair<QString, std::function<void()>>>;

// Gives the commands their handlers in the window's command table; false when the table is not
// there yet.
bool setCommandHandlers(TfrmBrindle& window, const Commands& commands) {
    auto* table = window.findChild<CommandTable*>();
    if (!table)
        return false;
    for (const auto& [name, run] : commands)
        table->setHandler(name, run);
    return true;
}

// The related-articles panel follows the loaded node's property file.
bool connectStatusPanels(TfrmBrindle& window, NodePages& pages) {
    auto* status = window.findChild<StatusBar*>();
    if (!status)
        return false;
    QObject::connect(&pages, &NodePages::propertyFileChanged, status,
                     &StatusBar::setRelatedIndicatorEnabled);
    return true;
}

} // namespace

void installDocumentParts(TfrmBrindle& window) {
    DocumentSession& session = window.session();
    auto* pages = new NodePages(session, &window);
    pages->setObjectName(QStringLiteral("nodePages"));
    auto* documentFile = new DocumentFile(session, *pages, &window);
    documentFile->setObjectName(QStringLiteral("documentFile"));
    auto legacy = std::make_shared<LegacyImport>(session, *documentFile);

    window.tsMatrix()->layout()->addWidget(new TMatrixPageView(session, *pages, window.tsMatrix()));
    window.tsImage()->layout()->addWidget(new TImagePageView(session, *pages, window.tsImage()));

    QTreeView* tree = window.tvBrowser();
    QObject::connect(tree, &QTreeView::clicked, pages, [pages, &session](const QModelIndex& index) {
        pages->SwitchNode(session.tree().itemFromIndex(index));
    });
    QObject::connect(pages, &NodePages::selectNodeRequested, tree,
                     [tree, &session](QStandardItem* node) {
                         tree->setCurrentIndex(session.tree().indexFromItem(node));
                     });
    QObject::connect(pages, &NodePages::pageBackgroundChanged, &window,
                     [&window](const QColor& color) { showPageBackground(window, color); });
    // While the pages belong to no node, nothing can be typed that would not be kept.
    QObject::connect(&session, &DocumentSession::currentNodeChanged, window.editor(),
                     [editor = window.editor()](int id) {
                         editor->setReadOnly(id == DocumentSession::kNoCurrentNode);
                     });
    QObject::connect(pages, &NodePages::nodeSwitched, &window,
                     [&window] { window.pcMain()->setCurrentWidget(window.tsEditor()); });
    QObject::connect(documentFile, &DocumentFile::documentOpened, &window,
                     [&window] { restoreTreePane(window); });
    // A save reloads the text page; the caret goes back where it was.
    auto caret = std::make_shared<int>(0);
    QObject::connect(documentFile, &DocumentFile::saveStarted, &window,
                     [&window, caret] { *caret = window.editor()->textCursor().position(); });
    QObject::connect(documentFile, &DocumentFile::saveFinished, &window, [&window, caret] {
        window.pcMain()->setCurrentWidget(window.tsEditor());
        QTextCursor cursor = window.editor()->textCursor();
        cursor.setPosition(std::min(*caret, window.editor()->document()->characterCount() - 1));
        window.editor()->setTextCursor(cursor);
    });

    documentFile->treePaneGeometry = [&window] { return paneGeometry(window); };
    documentFile->addRecentDocument = [&window](const QString& path) {
        window.recentDocuments().add(path);
    };
    window.hooks().openDocument = [documentFile](const QString& path) {
        documentFile->OpenDocument(path);
    };
    window.hooks().fileSave = [documentFile] { documentFile->FileSave(); };

    const Commands commands = {
        {QStringLiteral("FileNew"), [documentFile] { documentFile->FileNew(); }},
        {QStringLiteral("FileOpen"), [documentFile] { documentFile->FileOpen(); }},
        {QStringLiteral("FileSave"), [documentFile] { documentFile->FileSave(); }},
        {QStringLiteral("FileSaveAs"), [documentFile] { documentFile->FileSaveAs(); }},
        {QStringLiteral("fileImportCog"), [legacy] { legacy->fileImportCog(); }},
    };
    const bool handled = setCommandHandlers(window, commands);
    const bool panels = connectStatusPanels(window, *pages);
    if (handled && panels)
        return;
    // The command table and status bar may be installed after this part: finish once the
    // window has been built.
    QPointer<TfrmBrindle> guard(&window);
    QTimer::singleShot(0, &window, [guard, commands, pages, handled, panels] {
        if (!guard)
            return;
        if (!handled)
            setCommandHandlers(*guard, commands);
        if (!panels)
            connectStatusPanels(*guard, *pages);
    });
}
