// The one place where the subsystems plug into the main window. Each subsystem offers an
// install function in its own widgets folder and adds one call below.
#include "MainWindowParts.h"

#include "TfrmBrindle.h"

void installMainWindowParts(TfrmBrindle& window) {
    (void)window;
}

std::unique_ptr<TfrmBrindle> createMainWindow(const QStringList& arguments, Prompter* prompter) {
    auto window = std::make_unique<TfrmBrindle>(prompter);
    installMainWindowParts(*window);
    window->FormCreate(arguments);
    return window;
}
