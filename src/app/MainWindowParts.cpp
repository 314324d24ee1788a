// The one place where the parts join the main window: each part offers an install function in
// its own widgets folder that receives the window's context, and adds one call below.
#include "MainWindowParts.h"

#include "shell/widgets/ShellInstall.h"
#include "shell/widgets/TfrmBrindle.h"

#include "conversion/widgets/ImportExportInstall.h"
#include "document/widgets/DocumentParts.h"
#include "document/widgets/TreePaneInstall.h"
#include "editing/widgets/EditingInstall.h"
#include "editing/widgets/FindInstall.h"
#include "editing/widgets/InsertCommands.h"
#include "editing/widgets/PropertiesInstall.h"
#include "editing/widgets/StyleInstall.h"
#include "manuscript/widgets/ManuscriptInstall.h"
#include "printing/widgets/PrintingInstall.h"
#include "reference/widgets/ReferenceInstall.h"
#include "spelling/widgets/SpellingInstall.h"
#include "stories/widgets/StoriesInstall.h"
#include "texttools/widgets/TextToolInstall.h"

// The order follows what the calls hand on. installEditing returns the FormatCommands that
// installInsertions takes, and installDocumentParts returns the NodePages that the style, find,
// properties, import/export and manuscript installs take. A part that needs either of them has to
// be added below the call that supplies it.
void installMainWindowParts(TfrmBrindle& window) {
    WindowContext& context = window.context();
    installShell(context);
    FormatCommands& format = installEditing(context);
    installInsertions(context, format);
    installTreePane(context);
    installTextTools(context);
    installReferenceTools(context);
    NodePages& pages = installDocumentParts(context);
    installStyles(context, pages);
    installFindAndLinks(context, pages);
    installProperties(context, pages);
    installImportExport(context, pages);
    installStories(context);
    installSpelling(context);
    installManuscript(context, pages);
    installPrinting(context);
}

// The parts go in before FormCreate runs, because installMainWindowParts expects a window that has
// not started. The caller owns the returned window, and a null `prompter` is passed on as it is.
std::unique_ptr<TfrmBrindle> createMainWindow(const QStringList& arguments, Prompter* prompter) {
    auto window = std::make_unique<TfrmBrindle>(prompter);
    installMainWindowParts(*window);
    window->FormCreate(arguments);
    return window;
}
