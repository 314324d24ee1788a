/*
 * Carries a quit signal out of handler context and into the Qt event loop. install() makes the
 * pipe, then the object whose notifier reads it, and the handlers last, so a reader exists before
 * a handler can write. onQuitSignal() counts the signal and writes one byte; readPipe() clears the
 * count and emits. Pipe and counter are process-wide because a signal handler is given no object.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// Signals written into the pipe and not yet read by the event loop.
std::atomic<int> g_waiting{0};

void endByDefaultAction(int signalNumber) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    // The signal is blocked while its handler runs, so the raised one stays pending and ends the
    // process once the handler returns.
    raise(signalNumber);
}

void onQuitSignal(int signalNumber) {
    // A program that does not answer the first request ends at the second.
    if (g_waiting.fetch_add(1) > 0) {
        endByDefaultAction(signalNumber);
        return;
    }
    const char byte = char(signalNumber);
    // write() may change errno, which the interrupted code may be about to test.
    const int savedErrno = errno;
    if (write(g_pipe[1], &byte, 1) != 1)
        endByDefaultAction(signalNumber);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

QuitSignals::~QuitSignals() {
    // The handlers stay (they would find no reader): the default action comes back.
    for (int signalNumber : kQuitSignals) {
        struct sigaction previous {};
        // Resets only a signal that still has this handler; one left ignored or taken over since
        // keeps its setting.
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == onQuitSignal)
            signal(signalNumber, SIG_DFL);
    }
}

QuitSignals* QuitSignals::install(QObject* parent) {
    // Non-blocking, so a full pipe cannot hang the handler and readPipe() stops once the pipe is
    // empty.
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return nullptr;
    }
    auto* instance = new QuitSignals(parent);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kQuitSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (int signalNumber : kQuitSignals) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signalNumber, &action, nullptr);
    }
    return instance;
}

void QuitSignals::readPipe() {
    char byte = 0;
    while (read(g_pipe[0], &byte, 1) == 1) {
        g_waiting.store(0);
        Q_EMIT quitRequested(int(static_cast<unsigned char>(byte)));
    }
}
