// The notebook program: splash, main window, message loop.
#include "platform/ProcessTimeZone.h"
#include "platform/QuitSignals.h"
#include "platform/SignalCleanup.h"
#include "shell/widgets/MainWindowParts.h"
#include "shell/widgets/TfrmBrindle.h"
#include "shell/widgets/TfrmSplash.h"

#include <QApplication>
#include <QTimer>

namespace {

const QString kSelfTest = QStringLiteral("--self-test");

// The arguments after the program name that are not options: the first names a document.
QStringList documentArguments(const QStringList& arguments) {
    QStringList result;
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1String("--")))
            result.append(argument);
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    pinProcessTimeZone();
    SignalCleanup::install();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halcyra"));
    QApplication::setApplicationName(QStringLiteral("Varnel"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    // Before the window: a signal while it starts waits until the window can close.
    QuitSignals* quitSignals = QuitSignals::install(&app);

    std::unique_ptr<TfrmBrindle> window;
    {
        TfrmSplash splash;
        splash.show();
        QApplication::processEvents();
        QApplication::processEvents();
        window = createMainWindow(documentArguments(QApplication::arguments()));
    }
    window->closeOnQuitSignals(quitSignals);
    window->show();
    if (QApplication::arguments().contains(kSelfTest))
        QTimer::singleShot(0, window.get(), &QWidget::close);
    return QApplication::exec();
}
