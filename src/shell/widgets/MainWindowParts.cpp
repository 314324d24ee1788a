// The one place where the subsystems plug into the main window. Each subsystem offers an
// install function in its own widgets folder and adds one call below.
#include "MainWindowParts.h"

#include "ShellInstall.h"
#include "TfrmBrindle.h"

#include "document/widgets/DocumentParts.h"
#include "document/widgets/TreePaneInstall.h"
#include "reference/widgets/ReferenceInstall.h"
#include "texttools/widgets/TextToolInstall.h"

void installMainWindowParts(TfrmBrindle& window) {
    // The shell first: the other parts connect their commands to its table.
    MainWindowShell& shell = installShell(window);
    installTreePane(window);
    installTextToolCommands(shell, &window, [&window] { return window.editor(); });
    installReferenceTools(shell, window);
    // The document parts answer the tree pane's clicks and the file commands.
    installDocumentParts(window);
}

// Hands the finished window to the caller, who owns it. The prompter is passed on to the window's
// constructor.
std::unique_ptr<TfrmBrindle> createMainWindow(const QStringList& arguments, Prompter* prompter) {
    auto window = std::make_unique<TfrmBrindle>(prompter);
    installMainWindowParts(*window);
    // Comes after the parts are installed, so their actions and connections are already in place
    // when the arguments are handled.
    window->FormCreate(arguments);
    return window;
}
