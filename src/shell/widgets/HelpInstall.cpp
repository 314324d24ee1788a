/*
 * Wires three Help actions, found by object name under the main window, to what they open: two
 * pass an address to a replaceable opener function, the third shows the help window. The actions
 * must exist before installHelp runs, since a name that is not found is skipped silently.
 */
#include "HelpInstall.h"

#include "shell/widgets/HelpWindow.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/WindowContext.h"

#include <QAction>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace {

std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

void bindOnlineItem(TfrmBrindle& window, const QString& name, const QString& address) {
    auto* item = window.findChild<QAction*>(name);
    if (!item)
        return;
    item->setProperty("varnelPending", false);
    item->setProperty("varnelUrl", address);
    item->setStatusTip(address);
    item->setEnabled(true);
    // The opener is fetched when the item is triggered, so one set later through setUrlOpener also
    // serves items bound earlier.
    QObject::connect(item, &QAction::triggered, &window, [address] { urlOpener()(QUrl(address)); });
}

} // namespace

void HelpInstall::setUrlOpener(std::function<bool(const QUrl&)> opener) {
    urlOpener() = std::move(opener);
}

void installHelp(WindowContext& context) {
    TfrmBrindle& window = context.window;
    bindOnlineItem(window, QStringLiteral("HelpOrvalle"),
                   QString::fromLatin1(HelpInstall::kMakerUrl));
    bindOnlineItem(window, QStringLiteral("HelpWordWeb"),
                   QString::fromLatin1(HelpInstall::kThesaurusUrl));
    auto* contents = window.findChild<QAction*>(QStringLiteral("HelpContents"));
    if (!contents)
        return;
    contents->setShortcut(QKeySequence::HelpContents);
    contents->setProperty("varnelPending", false);
    contents->setEnabled(true);
    QObject::connect(contents, &QAction::triggered, &window, [&window] {
        // The object name given in HelpWindow's constructor finds the window again; closing it
        // only hides it, so the same one is reused.
        auto* help = window.findChild<HelpWindow*>(QStringLiteral("frmHelp"));
        if (!help)
            help = new HelpWindow(&window);
        help->show();
        help->raise();
        help->activateWindow();
    });
}
