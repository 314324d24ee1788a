#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C) reach the event loop as quitRequested()
// instead of ending the process at once, so the window closes through its own path. The handler
// only writes the signal's number into a pipe that the event loop watches. A second such signal
// while the first waits ends the process at once by that signal's default action.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers (replacing SignalCleanup's for these signals); once per process.
    // Null when the pipe cannot be made, and the handlers stay as they were. A signal the
    // program was started with ignored stays ignored.
    static QuitSignals* install(QObject* parent);
    ~QuitSignals() override;

Q_SIGNALS:
    void quitRequested(int signalNumber);

private:
    explicit QuitSignals(QObject* parent);
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
