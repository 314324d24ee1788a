#pragma once

#include <QString>

// Who a running program is: enough to tell later, from another process, whether that program
// is still running. A process id alone can be given again to a new process, so its start time
// goes with it.
struct ProcessIdentity {
    QString user;
    QString host;
    qint64 processId = 0;
    // The process's start time in clock ticks after boot; 0 when unknown.
    quint64 startTicks = 0;

    // This process.
    static ProcessIdentity current();
    // True when this identity names a process on this host (same host name).
    bool isOnThisHost() const;
    // True when the process named by this identity still runs on this host: the id is in use
    // and, when both start times are known, by the same process. Only meaningful on this host.
    bool isRunning() const;
};
