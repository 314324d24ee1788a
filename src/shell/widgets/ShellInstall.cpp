/*
 * Routes the FileExit and HelpAbout commands to the window's methods, then installs help and the
 * recent documents; the handlers refer to the window, so it must outlive them.
 */
#include "ShellInstall.h"

#include "shell/widgets/CommandTable.h"
#include "shell/widgets/HelpInstall.h"
#include "shell/widgets/RecentMenu.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

void installShell(WindowContext& context) {
    TfrmBrindle& window = context.window;
    context.commands.setHandler(QStringLiteral("FileExit"), [&window] { window.FileExit(); });
    context.commands.setHandler(QStringLiteral("HelpAbout"), [&window] { window.HelpAbout(); });
    installHelp(context);
    RecentMenu::install(context);
}
