#pragma once

#include <QFont>
#include <QList>

#include <thread>

// Work the first window will wait for, started on a second processor while the window is built:
// the font list (the first text measured reads every installed font's description), the
// fallback fonts of the fonts the first frame shows (a family that is not installed, such as
// "Arial", is matched against every installed font) and the image format plug-ins (the first
// picture read from a file loads all of them, and Qt's own widgets read a few). All of it is
// shared by every thread and guarded by Qt, so the window's thread later finds it ready instead
// of doing the work itself. (Each thread still loads the fonts themselves: Qt keeps those per
// thread.)
class StartupWarmUp {
public:
    // Needs the application object to exist.
    explicit StartupWarmUp(QList<QFont> fonts);
    // Waits for the work: it must not outlive the application object.
    ~StartupWarmUp();

    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread m_worker;
};
