#include "reference/widgets/ReferenceInstall.h"

#include "reference/widgets/ReferenceCommands.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"

#include <QAction>

#include <memory>

namespace {

// After a command that changed the document: mark it modified, then focus the editor.
void finish(const ReferenceHooks& hooks, bool changed) {
    if (changed && hooks.markModified)
        hooks.markModified();
    if (hooks.focusEditor)
        hooks.focusEditor();
}

} // namespace

void installReferenceTools(const ReferenceSetHandler& setHandler, QAction* btnWW,
                           ReferenceHooks hooks) {
    auto h = std::make_shared<ReferenceHooks>(std::move(hooks));
    auto editor = [h] { return h->editor ? h->editor() : nullptr; };

    setHandler(QStringLiteral("ToolsNameLookup"), [h, editor] {
        ReferenceCommands::nameLookup(h->window, *h->prompter, editor());
        finish(*h, false);
    });
    setHandler(QStringLiteral("ToolsLingua"), [h, editor] {
        finish(*h, ReferenceCommands::lingua(h->window, *h->prompter, editor()));
    });
    setHandler(QStringLiteral("ToolsSearchTool"),
               [h] { ReferenceCommands::searchTool(h->window, h->setBusy); });
    setHandler(QStringLiteral("ToolsCalc"), [h, editor] {
        double fallback = 0;
        double& value = h->calculatorValue ? h->calculatorValue() : fallback;
        finish(*h, ReferenceCommands::calculator(h->window, editor(), value));
    });
    if (btnWW) {
        btnWW->setProperty("varnelPending", false);
        QObject::connect(btnWW, &QAction::triggered, btnWW, [h, editor] {
            finish(*h, ReferenceCommands::thesaurus(h->window, *h->prompter, editor(),
                                                    h->thesaurusLibrary));
        });
    }
}

void installReferenceTools(MainWindowShell& shell, TfrmBrindle& window) {
    CommandTable& table = shell.commands();
    ReferenceHooks hooks;
    hooks.window = &window;
    hooks.prompter = &window.prompter();
    hooks.editor = [&window] { return window.editor(); };
    hooks.markModified = [&shell] { shell.markModified(); };
    hooks.focusEditor = [&shell] { shell.FocusEditor(); };
    hooks.setBusy = [&shell](bool on) { shell.SetBusy(on); };
    hooks.calculatorValue = [&window]() -> double& { return window.settings().calculatorValue; };
    installReferenceTools(
        [&table](const QString& name, std::function<void()> handler) {
            table.setHandler(name, std::move(handler));
        },
        shell.toolBars().btnWW(), std::move(hooks));
}
