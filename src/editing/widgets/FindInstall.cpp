/*
 * Connects the search commands and the node links to a window. The link commands turn a node's
 * caption and id into link text, for the clipboard or for the page. A left click on a link in the
 * editor goes the other way: it is followed inside the pages, handed to the system, or reported in
 * the status bar when it fails.
 */
#include "FindInstall.h"

#include "document/DocumentSession.h"
#include "document/NodeLinks.h"
#include "document/NodePages.h"
#include "document/widgets/TfrmSelect.h"
#include "editing/widgets/RichEditor.h"
#include "editing/widgets/SearchCommands.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTreeView>
#include <QUrl>

namespace {

// In milliseconds, as showMessage takes it.
constexpr int kStatusMessageTime = 8000;

// Null when the tree has no current node; copyLink then leaves the clipboard untouched.
QStandardItem* selectedNode(WindowContext& context) {
    const QModelIndex index = context.window.tvBrowser()->currentIndex();
    return index.isValid() ? context.session.tree().itemFromIndex(index) : nullptr;
}

void copyLink(WindowContext& context) {
    if (QStandardItem* node = selectedNode(context))
        QGuiApplication::clipboard()->setText(
            NodeLinks::linkFor(NodeTreeModel::caption(node), NodeTreeModel::nodeId(node)));
}

void insertLink(WindowContext& context) {
    RichEditor* editor = context.editor.editor();
    if (!editor)
        return;
    TfrmSelect picker(context.session.tree(), context.editor.dialogParent());
    if (picker.exec() != QDialog::Accepted || picker.selectedCaption().isEmpty())
        return;
    // The page is marked only when the editor accepted the text; the focus returns to it either
    // way.
    if (editor->replaceSelection(
            NodeLinks::linkFor(picker.selectedCaption(), picker.selectedNodeId())))
        context.editor.markModified();
    context.editor.focusEditor();
}

void followLink(WindowContext& context, NodePages& pages, const QString& address) {
    const NodeLinks::FollowResult result = NodeLinks::follow(pages, address);
    if (result == NodeLinks::FollowResult::OutsideLink) {
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
        return;
    }
    // An empty text means there is nothing to report.
    const QString failure = NodeLinks::failureText(result, address);
    if (!failure.isEmpty())
        context.window.shell().statusBar().bar().showMessage(failure, kStatusMessageTime);
}

} // namespace

SearchCommands& installFindAndLinks(WindowContext& context, NodePages& pages) {
    auto* search =
        new SearchCommands(context.commands, context.editor, context.prompter, &context.window);
    search->setObjectName(QStringLiteral("searchCommands"));
    // The handlers hold context by reference, and the click handler below holds pages too, so both
    // must outlive them.
    context.commands.setHandler(QStringLiteral("TreeCopyLink"), [&context] { copyLink(context); });
    context.commands.setHandler(QStringLiteral("InsertLink"), [&context] { insertLink(context); });
    // With search as the receiver, the connection ends when that object is deleted.
    if (RichEditor* editor = context.editor.editor())
        QObject::connect(editor, &RichEditor::linkClicked, search,
                         [&context, &pages](const QString& address, Qt::MouseButton button) {
                             if (button == Qt::LeftButton)
                                 followLink(context, pages, address);
                         });
    return *search;
}
