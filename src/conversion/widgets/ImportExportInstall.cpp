#include "ImportExportInstall.h"

#include "TfrmExportNodes.h"
#include "TfrmImportDir.h"

#include "conversion/FolderTree.h"
#include "conversion/PageFiles.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/NodeTreeModel.h"
#include "document/TreeCommands.h"
#include "platform/Host.h"
#include "platform/Prompter.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>

namespace {

// The node a directory command starts from: the selected one, else the tree's top item.
QStandardItem* startNode(WindowContext& context) {
    NodeTreeModel& tree = context.session.tree();
    if (QStandardItem* selected = tree.itemFromIndex(context.window.tvBrowser()->currentIndex()))
        return selected;
    // Reached when nothing is selected; a tree without rows gives null here.
    return tree.item(0);
}

// The busy state of a directory command with its progress: the gauge and the status bar follow
// the run, and a Stop button (or Escape) in the status bar ends it between two items.
class BusyRun {
public:
    // Setting up here and undoing in the destructor lets the commands return at any point, such as
    // after Cancel in the dialog, without leaving the host busy.
    explicit BusyRun(WindowContext& context)
        : m_context(context), m_status(context.window.shell().statusBar()) {
        m_context.session.host().setBusy(true);
        // The lambda uses this object; the sender is its own member, so the connection ends with
        // it.
        QObject::connect(&run, &FolderTree::TransferRun::progress, &m_status,
                         [this](int, const QString& text) { m_status.setExportProgress(text); });
    }
    ~BusyRun() {
        // Null when offerStop() was not called, which delete accepts. Otherwise deleting the
        // button also takes it out of the status bar.
        delete m_stop;
        m_status.setExportProgress(QString());
        m_context.session.host().setProgress(-1);
        m_context.session.host().setBusy(false);
    }

    // Shows the Stop button for the work that follows.
    void offerStop() {
        m_stop = new QPushButton(QCoreApplication::translate("ImportExportInstall", "Stop"));
        m_stop->setObjectName(QStringLiteral("btnStopTransfer"));
        m_stop->setShortcut(Qt::Key_Escape);
        QObject::connect(m_stop, &QPushButton::clicked, &run, &FolderTree::TransferRun::cancel);
        m_status.bar().addPermanentWidget(m_stop);
    }

    FolderTree::TransferRun run;

private:
    WindowContext& m_context;
    StatusBar& m_status;
    QPushButton* m_stop = nullptr;
};

void exportNode(WindowContext& context, NodePages& pages) {
    BusyRun busy(context);
    TfrmExportNodes dialog(context.editor.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.exportFolder();
    if (folder.isEmpty())
        return;
    // The shown page goes out as it is now.
    pages.StoreCurrentPages();
    // Offered only now, since there is no transfer to stop before the dialog is accepted.
    busy.offerStop();
    const FolderTree::ExportSummary summary = FolderTree::ExportNodeTree(
        context.session, dialog.exportType(), folder, startNode(context), &busy.run);
    // The folder is filled in last, so a %1 or %2 within its path is not taken for a placeholder.
    // With 2 failures in 40 nodes the text starts "2 of 40 nodes".
    if (summary.failures > 0)
        context.prompter.warning(
            QCoreApplication::translate("ImportExportInstall",
                                        "%1 of %2 nodes could not be written to %3.")
                .arg(summary.failures)
                .arg(summary.nodes)
                .arg(folder));
}

// The ids of `top` and every node below it; of the whole tree when `top` is null.
QSet<int> branchIds(const DocumentSession& session, const QStandardItem* top) {
    QSet<int> ids;
    session.tree().forEachNode([&](QStandardItem* node) {
        if (!top || TreeOps::isInSubtree(node, top))
            ids.insert(NodeTreeModel::nodeId(node));
    });
    return ids;
}

// The page shown may have been given a file of the import: it is shown anew.
void showImportedPage(DocumentSession& session, NodePages& pages,
                      const FolderTree::ImportSummary& summary) {
    const int shown = session.currentNodeId();
    if (!summary.changedPages.contains(shown))
        return;
    // Without this step the node to select would already be the current one; clearing it first
    // makes the selection a change of node.
    session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    pages.SelectNodeById(shown);
}

void importDirectory(WindowContext& context, NodePages& pages) {
    QStandardItem* target = startNode(context);
    TfrmImportDir dialog(context.editor.dialogParent());
    // While the dialog waits for the user, nothing is working yet.
    if (dialog.exec() != QDialog::Accepted || dialog.importOptions().folder.isEmpty())
        return;
    FolderTree::ImportSummary summary;
    {
        BusyRun busy(context);
        pages.StoreCurrentPages();
        busy.offerStop();
        // One step of the structure history; the pages of folder nodes the import fills
        // come back on Undo too.
        StructureChange change(
            context.session, QCoreApplication::translate("ImportExportInstall", "Import Directory"),
            branchIds(context.session, target));
        QString error;
        if (!FolderTree::ImportDirTree(context.session, dialog.importOptions(), target, &summary,
                                       &busy.run, &error))
            context.prompter.error(error);
        change.commit();
        if (summary.nodes > 0 || summary.files > 0)
            context.session.setModified(true);
        showImportedPage(context.session, pages, summary);
    }
    const QString path = context.session.documentPath();
    const QString into =
        path.isEmpty() ? QCoreApplication::translate("ImportExportInstall", "the new document")
                       : QFileInfo(path).fileName();
    const QString text = FolderTree::importSummaryText(summary, into);
    if (summary.failures > 0)
        context.prompter.warning(text);
    else
        context.prompter.information(text);
}

void importDocument(WindowContext& context) {
    // With no current node there is no page to receive the file, so not even the file dialog
    // opens.
    if (context.session.currentNodeId() == DocumentSession::kNoCurrentNode)
        return;
    const QString path = context.prompter.openFileName(
        QCoreApplication::translate("ImportExportInstall", "Import Document"), QString(),
        PageFiles::importFilter());
    if (path.isEmpty())
        return;
    QString error;
    if (!PageFiles::importPage(path, context.session.textPage(), &error)) {
        context.prompter.error(error);
        return;
    }
    context.editor.markModified();
    context.editor.focusEditor();
}

void exportDocument(WindowContext& context) {
    const QString path = context.prompter.saveFileName(
        QCoreApplication::translate("ImportExportInstall", "Export Document"), QString(),
        PageFiles::exportFilter(), QStringLiteral("rtf"));
    if (path.isEmpty())
        return;
    QString error;
    if (!PageFiles::exportPage(context.session.textPage(), path, &error))
        context.prompter.error(error);
}

} // namespace

void installImportExport(WindowContext& context, NodePages& pages) {
    CommandTable& commands = context.commands;
    // The handlers keep references to context and pages, so both must live as long as the command
    // table can call them.
    commands.setHandler(QStringLiteral("ImportDocument"), [&context] { importDocument(context); });
    commands.setHandler(QStringLiteral("ExportDocument"), [&context] { exportDocument(context); });
    commands.setHandler(QStringLiteral("ExportNode2"),
                        [&context, &pages] { exportNode(context, pages); });
    commands.setHandler(QStringLiteral("ImportDirTree"),
                        [&context, &pages] { importDirectory(context, pages); });
}
