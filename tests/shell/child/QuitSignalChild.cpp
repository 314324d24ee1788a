// The notebook's window in a process of its own, for the tests that end it by a signal. With the
// argument "modified" its first page holds unsaved text; with "question" a question of the
// prompter is open, with "about" the About box (shown in the busy state). It prints its workspace
// root and "ready" once it runs (with the dialog open), and exits with the event loop's code.
#include "app/MainWindowParts.h"
#include "platform/QuitSignals.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitSignals* quitSignals = QuitSignals::install(&app);
    auto window = createMainWindow({});
    if (QApplication::arguments().contains(QStringLiteral("modified"))) {
        window->session().textPage().setPlainText(QStringLiteral("unsaved words"));
        window->session().setModified(true);
    }
    window->closeOnQuitSignals(quitSignals);
    window->show();
    const QStringList arguments = QApplication::arguments();
    const bool withDialog = arguments.contains(QStringLiteral("question")) ||
                            arguments.contains(QStringLiteral("about"));
    auto* ready = new QTimer(&app);
    ready->setInterval(20);
    QObject::connect(ready, &QTimer::timeout, [&window, ready, withDialog] {
        if (withDialog && !QApplication::activeModalWidget())
            return;
        ready->stop();
        std::printf("%s\nready\n", qPrintable(window->session().workspaceRoot()));
        std::fflush(stdout);
    });
    ready->start();
    QTimer::singleShot(0, [&window, arguments] {
        if (arguments.contains(QStringLiteral("question")))
            window->prompter().confirm(QStringLiteral("Go on?"));
        else if (arguments.contains(QStringLiteral("about")))
            window->HelpAbout();
    });
    return QApplication::exec();
}
