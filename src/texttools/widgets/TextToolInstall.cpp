#include "texttools/widgets/TextToolInstall.h"

#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"

#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"
#include "texttools/widgets/TextToolCommands.h"

#include <QTextEdit>

#include <memory>

namespace {

using EditorCommand = std::function<void(QTextEdit*)>;

struct Installer {
    TextToolSetHandler setHandler;
    std::shared_ptr<TextToolHooks> hooks;

    // The command runs on the editor, then the editor gets the focus and the command states
    // are refreshed. With `alwaysModified` the document is marked modified even when nothing
    // was selected (the line commands do so).
    void add(const char* name, EditorCommand command, bool alwaysModified = false) const {
        setHandler(QLatin1String(name), [hooks = hooks, command, alwaysModified] {
            QTextEdit* editor = hooks->editor ? hooks->editor() : nullptr;
            if (!editor)
                return;
            command(editor);
            if (alwaysModified && hooks->markModified)
                hooks->markModified();
            if (hooks->focusEditor)
                hooks->focusEditor();
        });
    }
};

} // namespace

void installTextToolCommands(const TextToolSetHandler& setHandler, QWidget* window,
                             TextToolHooks hooks) {
    using namespace TextToolCommands;
    auto* dialog = new TChangeCaseDlg(window);
    const Installer installer{setHandler, std::make_shared<TextToolHooks>(std::move(hooks))};

    installer.add("editChangeCase", [dialog](QTextEdit* e) { changeCase(e, dialog); });
    installer.add("ToolsJoinLines", joinLines, true);
    installer.add("ToolsReformatLines", reformatLines, true);
    installer.add("ToolsRemoveBlankLines", removeBlankLines, true);
    installer.add("ToolsTrimAll", trimAll);
    installer.add("ToolsTrimLeft", trimLeft);
    installer.add("ToolsTrimRight", trimRight);
    installer.add("ToolsReverse", reverse);
    // The key is read on every use, so a changed setting takes effect at once.
    installer.add("ToolsEncrypt", [](QTextEdit* e) { encrypt(e, ScrambleKeySetting()); });
    installer.add("ToolsDecrypt", [](QTextEdit* e) { decrypt(e, ScrambleKeySetting()); });
    installer.add("ToolsSort", sort);
    installer.add("ToolsEval", evaluate);
}

void installTextToolCommands(MainWindowShell& shell, QWidget* window,
                             std::function<QTextEdit*()> editor) {
    CommandTable& table = shell.commands();
    installTextToolCommands(
        [&table](const QString& name, std::function<void()> handler) {
            table.setHandler(name, std::move(handler));
        },
        window,
        {std::move(editor), [&shell] { shell.markModified(); }, [&shell] { shell.FocusEditor(); }});
}
