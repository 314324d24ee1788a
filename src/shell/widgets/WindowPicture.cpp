#include "WindowPicture.h"

#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace WindowPicture {

namespace {

constexpr int kLookEveryMs = 50;
constexpr int kGiveUpMs = 20000;
// What a pane shows (the results of a search) needs a moment after the Return.
constexpr int kPaneSettlesMs = 700;

bool save(QWidget& widget, const QString& path, QString* error) {
    if (widget.grab().save(path, "PNG"))
        return true;
    if (error)
        *error = QCoreApplication::translate("WindowPicture", "cannot write %1").arg(path);
    return false;
}

// Into the control that has the focus in the window (also when the window is not active).
void type(QWidget& window, const QString& text) {
    QWidget* target = window.focusWidget();
    if (!target)
        return;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
}

// One picture under way: watches for the dialog of the command, and ends once.
struct Run {
    QPointer<TfrmBrindle> window;
    Request request;
    std::function<void(bool, const QString&)> done;
    bool ended = false;
    QTimer* watch = nullptr;

    void end(bool written, const QString& error) {
        if (ended)
            return;
        ended = true;
        if (watch)
            watch->stop();
        // From the event loop, after the command has returned.
        QTimer::singleShot(0, [done = done, written, error] { done(written, error); });
    }
};

} // namespace

void take(TfrmBrindle& window, const Request& request,
          std::function<void(bool written, const QString& error)> done) {
    auto run = std::make_shared<Run>(Run{&window, request, std::move(done)});
    if (request.command.isEmpty()) {
        QString error;
        const bool written = save(window, request.path, &error);
        run->end(written, error);
        return;
    }
    QAction* command = window.shell().commands().action(request.command);
    if (!command) {
        run->end(
            false,
            QCoreApplication::translate("WindowPicture", "no command %1").arg(request.command));
        return;
    }
    // A modal dialog runs its own event loop inside the command: the watch finds it there.
    run->watch = new QTimer(&window);
    run->watch->setInterval(kLookEveryMs);
    QObject::connect(run->watch, &QTimer::timeout, &window, [run] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == run->window)
            return;
        QString error;
        const bool written = save(*modal, run->request.path, &error);
        run->end(written, error);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    run->watch->start();
    QTimer::singleShot(kGiveUpMs, &window, [run] {
        run->end(false, QCoreApplication::translate("WindowPicture", "%1 showed nothing")
                            .arg(run->request.command));
    });
    QTimer::singleShot(0, &window, [run] {
        if (!run->window)
            return;
        run->window->shell().commands().run(run->request.command);
        if (run->ended)
            return;
        // No dialog: the command showed a pane in the window.
        run->watch->stop();
        if (!run->request.typed.isEmpty())
            type(*run->window, run->request.typed);
        QTimer::singleShot(kPaneSettlesMs, run->window, [run] {
            QString error;
            const bool written = save(*run->window, run->request.path, &error);
            run->end(written, error);
        });
    });
}

} // namespace WindowPicture
