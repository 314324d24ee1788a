#include "texttools/widgets/TextToolInstall.h"

#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"
#include "texttools/TextCommands.h"
#include "texttools/widgets/TChangeCaseDlg.h"
#include "texttools/widgets/TextToolCommands.h"

#include <QCoreApplication>
#include <QStatusBar>

namespace {

constexpr int kEvaluateMessageMs = 8000;

using EditorCommand = std::function<void(QTextEdit*)>;

struct Installer {
    CommandTable& commands;
    EditorContext& editor;

    // The command runs on the editor, then the editor gets the focus and the command states
    // are refreshed. With `alwaysModified` the document is marked modified even when nothing
    // was selected (the line commands do so).
    void add(const char* name, EditorCommand command, bool alwaysModified = false) const {
        EditorContext& context = editor;
        commands.setHandler(QLatin1String(name), [&context, command, alwaysModified] {
            RichEditor* target = context.editor();
            if (!target)
                return;
            command(target);
            if (alwaysModified)
                context.markModified();
            context.focusEditor();
        });
    }
};

} // namespace

void installTextTools(WindowContext& context) {
    using namespace TextToolCommands;
    auto* dialog = new TChangeCaseDlg(context.editor.dialogParent());
    const Installer installer{context.commands, context.editor};

    installer.add("editChangeCase", [dialog](QTextEdit* e) { changeCase(e, dialog); });
    installer.add("ToolsJoinLines", joinLines, true);
    installer.add("ToolsReformatLines", reformatLines, true);
    installer.add("ToolsRemoveBlankLines", removeBlankLines, true);
    installer.add("ToolsTrimAll", trimAll);
    installer.add("ToolsTrimLeft", trimLeft);
    installer.add("ToolsTrimRight", trimRight);
    installer.add("ToolsReverse", reverse);
    // The key is read on every use, so a changed setting takes effect at once.
    installer.add("ToolsEncrypt",
                  [](QTextEdit* e) { encrypt(e, TextCommands::ScrambleKeySetting()); });
    installer.add("ToolsDecrypt",
                  [](QTextEdit* e) { decrypt(e, TextCommands::ScrambleKeySetting()); });
    installer.add("ToolsSort", sort);
    // Evaluate keeps a selection it cannot read and says why in the status bar.
    installer.add("ToolsEval", [&context](QTextEdit* e) {
        QString why;
        if (!evaluateOrSayWhy(e, &why) && !why.isEmpty())
            context.window.shell().statusBar().bar().showMessage(
                QCoreApplication::translate("TextToolInstall",
                                            "Evaluate: %1. The selection is kept.")
                    .arg(why),
                kEvaluateMessageMs);
    });
}
