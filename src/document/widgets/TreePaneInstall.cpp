#include "TreePaneInstall.h"

#include "document/DocumentSession.h"
#include "document/widgets/THETreeView.h"
#include "document/widgets/TreePane.h"
#include "editing/RtfFile.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QDir>
#include <QTextEdit>

void installTreePane(TfrmBrindle& window) {
    auto* view = qobject_cast<THETreeView*>(window.tvBrowser());
    if (!view)
        return;
    DocumentSession& session = window.session();
    auto* table = window.findChild<CommandTable*>();

    TreePane::WindowHooks hooks;
    hooks.writeTextPage = [&session](int nodeId) {
        if (QDir().mkpath(session.workDir()))
            RtfFile::save(session.nodeFilePath(nodeId, QStringLiteral(".rtf")), session.textPage());
    };
    hooks.clearEditor = [&window] { window.editor()->clear(); };
    // Loading a node's pages is what the pane's click handler does.
    hooks.switchNode = [view](QStandardItem* node) { view->runClick(node); };
    if (table)
        hooks.runCommand = [table](const QString& name) { table->run(name); };

    auto* pane = new TreePane(session, view, std::move(hooks), &window);
    pane->setObjectName(QStringLiteral("treePane"));
    if (!table)
        return;
    for (const QString& name : TreePane::commandNames())
        table->setHandler(name, pane->handler(name));
}
