#pragma once

#include "platform/Host.h"

#include <QStringList>

// A host that remembers what the core asked of the window, for tests to check; what the window
// only follows is recorded from the session's signals (SessionRecorder).
class RecordingHost : public Host {
public:
    void setBusy(bool busy) override {
        busyChanges.append(busy);
        isBusy = busy;
    }
    void setProgress(int percent) override { progress.append(percent); }
    void processEvents() override { ++eventPumps; }

    bool isBusy = false;
    QList<bool> busyChanges;
    QList<int> progress;
    int eventPumps = 0;
};
