/*
 * Gives the window's own commands their handlers, ties changed preferences to the appearance, and
 * then calls the installers for help, recent documents and the view. The handlers capture
 * references to the window and the table, so both must outlive any run of them.
 */
#include "ShellInstall.h"

#include "shell/widgets/Appearance.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/HelpInstall.h"
#include "shell/widgets/PreferencesDialog.h"
#include "shell/widgets/RecentMenu.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/ViewInstall.h"
#include "shell/widgets/WindowContext.h"

void installShell(WindowContext& context) {
    TfrmBrindle& window = context.window;
    context.commands.setHandler(QStringLiteral("FileExit"), [&window] { window.FileExit(); });
    context.commands.setHandler(QStringLiteral("HelpAbout"), [&window] { window.HelpAbout(); });
    CommandTable& commands = context.commands;
    QWidget* parent = context.editor.dialogParent();
    context.commands.setHandler(QStringLiteral("OptionsPreferences"), [&window, &commands, parent] {
        // A new dialog for each run reads the settings as they are then; exec blocks until it
        // closes.
        PreferencesDialog dialog(window, commands, parent);
        dialog.exec();
    });
    QObject::connect(&window, &TfrmBrindle::preferencesChanged, &window,
                     [&window] { Appearance::apply(window, window.settings().pageColours); });
    installHelp(context);
    RecentMenu::install(context);
    installView(context);
}
