#include "SignalCleanup.h"

#include "platform/DirectoryRemoval.h"

#include <QFile>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <vector>

namespace SignalCleanup {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGPIPE};

// A watched folder. The handler cannot allocate, so paths live in fixed slots: a slot is taken
// (`taken`), filled, then published (`ready`); the handler reads only published slots.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[PATH_MAX] = {};
};

constexpr int kSlots = 8;
Slot g_slots[kSlots];

QByteArray nativePath(const QString& folder) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return QFile::encodeName(path);
}

void onFatalSignal(int signalNumber) {
    for (Slot& slot : g_slots) {
        if (slot.ready.load(std::memory_order_acquire))
            DirectoryRemoval::removeTree(slot.path);
    }
    // End the process by the same signal: its default action, delivered once the handler returns
    // (the signal is blocked while the handler runs).
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    raise(signalNumber);
}

} // namespace

void install(OnAbort onAbort) {
    std::vector<int> signals(std::begin(kSignals), std::end(kSignals));
    if (onAbort == OnAbort::RemoveFolders)
        signals.push_back(SIGABRT);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : signals)
        sigaddset(&action.sa_mask, signalNumber); // one cleanup at a time
    for (int signalNumber : signals) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signalNumber, &action, nullptr);
    }
}

bool removeOnFatalSignal(const QString& folder) {
    const QByteArray path = nativePath(folder);
    if (path.isEmpty() || path.size() >= PATH_MAX || path == "/")
        return false;
    for (Slot& slot : g_slots) {
        bool expected = false;
        if (!slot.taken.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(slot.path, path.constData(), size_t(path.size()) + 1);
        slot.ready.store(true, std::memory_order_release);
        return true;
    }
    return false;
}

void forgetFolder(const QString& folder) {
    const QByteArray path = nativePath(folder);
    for (Slot& slot : g_slots) {
        if (slot.ready.load(std::memory_order_acquire) && path == slot.path) {
            slot.ready.store(false, std::memory_order_release);
            slot.taken.store(false, std::memory_order_release);
            return;
        }
    }
}

} // namespace SignalCleanup
