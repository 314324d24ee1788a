#include "ShellInstall.h"

#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ToolBars.h"

#include <QLayout>
#include <QToolBar>
#include <QTreeView>

namespace {

constexpr char kShellName[] = "shell";

} // namespace

MainWindowShell& installShell(TfrmBrindle& window) {
    auto* shell = new MainWindowShell(MainWindowShell::Setup{
        window, *window.sbar(), window.session(), window.prompter(),
        [&window] { return window.editor(); },
        [&window] { return static_cast<QAbstractItemView*>(window.tvBrowser()); }});
    shell->setObjectName(QString::fromLatin1(kShellName));
    shell->attachEditor(*window.editor());
    shell->attachTree(*window.tvBrowser());

    CommandTable& table = shell->commands();
    table.setHandler(QStringLiteral("FileExit"), [&window] { window.FileExit(); });
    table.setHandler(QStringLiteral("HelpAbout"), [&window] { window.HelpAbout(); });

    TfrmBrindle::Hooks& hooks = window.hooks();
    hooks.setBusy = [shell](bool on) { shell->SetBusy(on); };
    hooks.updateCommandStates = [shell] { shell->UpdateCommandStates(); };
    hooks.focusEditor = [shell] { shell->FocusEditor(); };
    hooks.setProgress = [shell](int percent) { shell->statusBar().setGaugePercent(percent); };
    return *shell;
}

MainWindowShell* shellOf(const QObject& window) {
    return window.findChild<MainWindowShell*>(QString::fromLatin1(kShellName),
                                              Qt::FindDirectChildrenOnly);
}
