// The notebook's window in a process of its own, for the tests that end it by a signal. With the
// argument "modified" its first page holds unsaved text. It prints its workspace root and
// "ready" once it runs, and exits with the event loop's code.
#include "shell/widgets/MainWindowParts.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto window = createMainWindow({});
    if (QApplication::arguments().contains(QStringLiteral("modified"))) {
        window->session().textPage().setPlainText(QStringLiteral("unsaved words"));
        window->session().setModified(true);
    }
    window->closeOnQuitSignals();
    window->show();
    QTimer::singleShot(0, [&window] {
        std::printf("%s\nready\n", qPrintable(window->session().workspaceRoot()));
        std::fflush(stdout);
    });
    return QApplication::exec();
}
