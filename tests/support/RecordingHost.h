#pragma once

#include "platform/Host.h"

#include <QStringList>

// A host that remembers what the core asked of the window, for tests to check.
class RecordingHost : public Host {
public:
    void setBusy(bool busy) override {
        busyChanges.append(busy);
        isBusy = busy;
    }
    void setCaption(const QString& text) override { caption = text; }
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    void setProgress(int percent) override { progress.append(percent); }
    void processEvents() override { ++eventPumps; }
    void focusEditor() override { ++focusRequests; }
    void repaint() override { ++repaints; }

    bool isBusy = false;
    QList<bool> busyChanges;
    QString caption;
    QStringList statusTexts;
    QList<int> progress;
    int eventPumps = 0;
    int focusRequests = 0;
    int repaints = 0;
};
