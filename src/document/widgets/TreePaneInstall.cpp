#include "TreePaneInstall.h"

#include "document/DocumentSession.h"
#include "document/widgets/THETreeView.h"
#include "document/widgets/TreePane.h"
#include "editing/RtfFile.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QDir>

void installTreePane(WindowContext& context) {
    auto* view = qobject_cast<THETreeView*>(context.window.tvBrowser());
    if (!view)
        return;
    DocumentSession& session = context.session;
    CommandTable& table = context.commands;

    TreePane::WindowHooks hooks;
    hooks.writeTextPage = [&session](int nodeId) {
        if (QDir().mkpath(session.workDir()))
            RtfFile::save(session.nodeFilePath(nodeId, QStringLiteral(".rtf")), session.textPage());
    };
    hooks.clearEditor = [&context] {
        if (QTextEdit* editor = context.editor.editor())
            editor->clear();
    };
    // Loading a node's pages is what the pane's click handler does.
    hooks.switchNode = [view](QStandardItem* node) { view->runClick(node); };
    hooks.runCommand = [&table](const QString& name) { table.run(name); };

    auto* pane = new TreePane(session, view, std::move(hooks), context.editor.dialogParent());
    pane->setObjectName(QStringLiteral("treePane"));
    for (const QString& name : TreePane::commandNames())
        table.setHandler(name, pane->handler(name));
}
