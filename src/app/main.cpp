// The notebook program: splash, main window, message loop.
#include "app/MainWindowParts.h"
#include "document/widgets/TreePane.h"
#include "platform/ProcessTimeZone.h"
#include "platform/QuitSignals.h"
#include "platform/SignalCleanup.h"
#include "platform/StartupHeap.h"
#include "shell/CommandLine.h"
#include "shell/StartupWarmUp.h"
#include "shell/widgets/FirstPaint.h"
#include "shell/widgets/LazyStandardIcons.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/TfrmSplash.h"
#include "shell/widgets/WindowPicture.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

void nameTheApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Halcyra"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halcyra.Varnel"));
}

// --help and --version print their text without a display.
int printInformation(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    nameTheApplication();
    CommandLine::installTranslations(app);
    return CommandLine::printInformation(app);
}

// A document named on the command line that cannot even be tried (missing, a folder) is
// reported in the shown window; the window opens with an empty document.
void reportUnopenableDocument(TfrmBrindle& window, const QStringList& documents) {
    if (documents.isEmpty())
        return;
    const QString problem = CommandLine::documentProblem(documents.first());
    if (!problem.isEmpty())
        QTimer::singleShot(0, &window, [&window, problem] { window.prompter().warning(problem); });
}

// With --self-test each window reports on standard output when it has first been painted, as
// "painted NAME NANOSECONDS" on the system clock (the start-up benchmark reads it).
void reportFirstPaint(QWidget& window, const char* name) {
    FirstPaint::then(window, [name] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("painted %s %lld\n", name,
                    static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char** argv) {
    StartupHeap::prepare();
    pinProcessTimeZone();
    SignalCleanup::install();
    if (CommandLine::asksForInformation(argc, argv))
        return printInformation(argc, argv);
    QApplication app(argc, argv);
    // Fonts and image plug-ins, on the second processor.
    const StartupWarmUp warmUp(
        {QApplication::font(), TreePane::treeFont(), StatusBar::panelFont()});
    nameTheApplication();
    LazyStandardIcons::install();
    // The installed icon of the launcher entry (none in a build tree).
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.halcyra.Varnel")));
    CommandLine::installTranslations(app);
    const CommandLine::Options options = CommandLine::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "varnel: %s\n", qUtf8Printable(options.error));
        return 2;
    }
    // Before the window: a signal while it starts waits until the window can close.
    QuitSignals* quitSignals = QuitSignals::install(&app);

    std::unique_ptr<TfrmBrindle> window;
    {
        TfrmSplash splash;
        if (options.selfTest)
            reportFirstPaint(splash, "splash");
        splash.show();
        QApplication::processEvents();
        QApplication::processEvents();
        window = createMainWindow(options.documents);
    }
    window->closeOnQuitSignals(quitSignals);
    // The smoke test ends once the window has been painted: a start-up that shows the window.
    if (options.selfTest) {
        reportFirstPaint(*window, "main");
        FirstPaint::then(*window, [&window] { window->close(); });
    }
    // The manual's pictures of the main window and its dialogs, made by the build.
    if (!options.screenshot.isEmpty()) {
        const WindowPicture::Request request{options.screenshot, options.screenshotCommand,
                                             options.screenshotTyped};
        FirstPaint::then(*window, [&window, request] {
            WindowPicture::take(*window, request, [&window](bool written, const QString& error) {
                if (written) {
                    window->close();
                } else {
                    std::fprintf(stderr, "varnel: %s\n", qUtf8Printable(error));
                    QCoreApplication::exit(1);
                }
            });
        });
    }
    window->show();
    reportUnopenableDocument(*window, options.documents);
    return QApplication::exec();
}
