/*
 * Sets up the tree pane on the window's tree browser and routes the tree commands to it, the named
 * ones through the pane's own handlers. If the browser is not a THETreeView, nothing is installed.
 */
#include "TreePaneInstall.h"

#include "document/widgets/THETreeView.h"
#include "document/widgets/TreePane.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

void installTreePane(WindowContext& context) {
    auto* view = qobject_cast<THETreeView*>(context.window.tvBrowser());
    if (!view)
        return;

    auto* pane =
        new TreePane(context.session, view, &context.commands, context.editor.dialogParent());
    pane->setObjectName(QStringLiteral("treePane"));
    for (const QString& name : TreePane::commandNames())
        context.commands.setHandler(name, pane->handler(name));
    // Split and merge work on the page shown, at the editor's caret.
    context.commands.setHandler(QStringLiteral("TreeSplitNode"), [&context, pane] {
        // The lambda holds the context by reference, so the context must outlive this handler.
        // Without an editor the split position is 0.
        const RichEditor* editor = context.editor.editor();
        pane->commands().splitNode(pane->selectedNode(),
                                   editor ? editor->textCursor().position() : 0);
    });
    context.commands.setHandler(QStringLiteral("TreeMergeNext"),
                                [pane] { pane->commands().mergeWithNext(pane->selectedNode()); });
}
