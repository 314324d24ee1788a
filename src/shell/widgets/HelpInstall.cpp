/*
 * Turns the disabled contents item that MainMenu builds into a working command that opens one
 * shared help window.
 */
#include "HelpInstall.h"

#include "shell/widgets/HelpWindow.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QAction>
#include <QPointer>

void installHelp(WindowContext& context) {
    auto* contents = context.window.findChild<QAction*>(QStringLiteral("HelpContents"));
    if (!contents)
        return;
    contents->setShortcut(QKeySequence::HelpContents);
    contents->setProperty("varnelPending", false);
    contents->setEnabled(true);
    TfrmBrindle& window = context.window;
    QObject::connect(contents, &QAction::triggered, &window, [&window] {
        // The lookup uses the object name set by the HelpWindow constructor. Closing the window
        // only hides it, so the next trigger brings back the same one.
        auto* help = window.findChild<HelpWindow*>(QStringLiteral("frmHelp"));
        if (!help)
            help = new HelpWindow(&window);
        help->show();
        help->raise();
        help->activateWindow();
    });
}
