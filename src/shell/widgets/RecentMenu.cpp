/*
 * Fills the File menu's list of recent documents and opens the one chosen. The window's stored
 * list is the single source: the sub-menu is rebuilt from it before each showing, and the parent
 * entry is enabled or disabled to match whether it is empty. A chosen path is checked for
 * existence, then passed through openChosenDocument() to the window's DocumentFile object.
 */
#include "RecentMenu.h"

#include "document/DocumentFile.h"
#include "shell/CommandLine.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace RecentMenu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RecentMenu", text);
}

// "Recen&t" opens its list only when there is something in it.
void followList(WindowContext& context) {
    if (auto* recent = context.window.findChild<QAction*>(QStringLiteral("mnuRecent")))
        recent->setEnabled(!context.window.recentDocuments().paths().isEmpty());
}

// Clearing the menu deletes its old actions and their connections, so repeated rebuilds do not
// pile up handlers.
void rebuild(QMenu& menu, WindowContext& context) {
    menu.clear();
    const QStringList paths = context.window.recentDocuments().paths();
    for (int i = 0; i < paths.size(); ++i) {
        // The handler keeps its own copy of the path, because the list may have changed by the
        // time the entry is chosen. The index is used just for the caption and name: index 0
        // becomes mnuRecent1.
        const QString path = paths.at(i);
        QAction* entry =
            menu.addAction(RecentDocuments::menuCaption(i, QDir::toNativeSeparators(path)));
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        QObject::connect(entry, &QAction::triggered, &context.window, [&context, path] {
            // A missing file is dropped from the list before the message appears. The menu still
            // holds the old entry until its next rebuild, but the parent entry is updated at once.
            if (!QFileInfo(path).isFile()) {
                context.window.recentDocuments().remove(path);
                followList(context);
                context.prompter.warning(tr("The document \"%1\" no longer exists. It has been "
                                            "removed from the list of recent documents.")
                                             .arg(QDir::toNativeSeparators(path)));
                return;
            }
            openChosenDocument(context, path);
        });
    }
    menu.addSeparator();
    QAction* clear = menu.addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    clear->setEnabled(!paths.isEmpty());
    QObject::connect(clear, &QAction::triggered, &context.window, [&context] {
        context.window.recentDocuments().clear();
        followList(context);
    });
}

} // namespace

// Returns false after a warning when the path has a problem, and also when the window has no
// object named documentFile. Otherwise the result is that of openRecentDocument().
bool openChosenDocument(WindowContext& context, const QString& path) {
    if (const QString problem = CommandLine::documentProblem(path); !problem.isEmpty()) {
        context.prompter.warning(problem);
        return false;
    }
    auto* documentFile = context.window.findChild<DocumentFile*>(QStringLiteral("documentFile"));
    return documentFile && documentFile->openRecentDocument(path);
}

void install(WindowContext& context) {
    auto* recent = context.window.findChild<QAction*>(QStringLiteral("mnuRecent"));
    if (!recent)
        return;
    auto* menu = new QMenu(&context.window);
    menu->setObjectName(QStringLiteral("mnuRecentList"));
    recent->setMenu(menu);
    recent->setProperty("varnelPending", false);
    // Both lambdas keep a reference to the context, so it must live as long as the menus can open.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, &context] { rebuild(*menu, context); });
    // A disabled entry cannot open its sub-menu, so rebuilding there could not enable it again.
    // Opening the File menu therefore rechecks the list.
    if (auto* file = context.window.findChild<QMenu*>(QStringLiteral("mnuFile")))
        QObject::connect(file, &QMenu::aboutToShow, recent, [&context] { followList(context); });
    // Built once now too, so the entries can be reached before the menu first opens.
    rebuild(*menu, context);
    followList(context);
}

} // namespace RecentMenu
